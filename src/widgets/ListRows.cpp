#include "widgets/ListRows.h"

bool ListRows::rightAligned(int) const
{
    return false;
}

bool ListRows::sortable(int) const
{
    return false;
}

QString ListRows::tickName(int) const
{
    return {};
}

int ListRows::compare(int, int, int) const
{
    return 0;
}
