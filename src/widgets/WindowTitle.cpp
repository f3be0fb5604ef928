#include "widgets/WindowTitle.h"

#include <QTextBoundaryFinder>

namespace {

// The file name's last four characters are its ".dat".
constexpr int extensionLength = 4;

// The text without its last `count` user-perceived characters; empty when it has no more.
QString withoutLastCharacters(const QString &text, int count)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.toEnd();
    for (int i = 0; i < count; ++i) {
        if (boundaries.toPreviousBoundary() <= 0)
            return QString();
    }
    return text.left(boundaries.position());
}

} // namespace

namespace WindowTitle {

QString forCompany(const QString &companyFileName)
{
    return QStringLiteral("Brindleway | Selected Account: ") + withoutLastCharacters(companyFileName, extensionLength);
}

} // namespace WindowTitle
