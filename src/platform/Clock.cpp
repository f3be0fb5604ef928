/*
 * Answers with the pinned moment while it is valid and with the system time otherwise; reset
 * stores an invalid one.
 */
#include "platform/Clock.h"

namespace {

QDateTime &pinned()
{
    static QDateTime moment;
    return moment;
}

} // namespace

QDateTime Clock::now()
{
    return pinned().isValid() ? pinned() : QDateTime::currentDateTime();
}

void Clock::set(const QDateTime &moment)
{
    pinned() = moment;
}

void Clock::reset()
{
    pinned() = QDateTime();
}
