#include "print/PrintFonts.h"

#include "platform/Bundle.h"
#include "platform/Console.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QSet>

#include <cmath>

namespace {

constexpr qreal defaultPointSize = 12.0;

// Families the forms and checks ask for that fontconfig maps to a metric twin.
struct Twin {
    const char *family;
    const char *twin;
};
constexpr Twin metricTwins[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

bool resolvesToTwin(const QString &family)
{
    for (const Twin &entry : metricTwins) {
        if (family.compare(QLatin1String(entry.family), Qt::CaseInsensitive) != 0)
            continue;
        return QFontInfo(QFont(family)).family().compare(QLatin1String(entry.twin), Qt::CaseInsensitive) == 0;
    }
    return false;
}

// Reports a missing family the first time it is asked for.
void reportMissing(const QString &family)
{
    static QSet<QString> reported;
    const QString key = family.toLower();
    if (reported.contains(key))
        return;
    reported.insert(key);
    Console::print(
        QStringLiteral("Font not found: %1; printing in %2").arg(family, QLatin1String(PrintFonts::fallbackFamily)));
}

// The name to draw the family by: the installed spelling (families are matched
// without regard to case), the asked name of a metric twin; empty when missing.
QString lookUpFamily(const QString &family)
{
    if (family.isEmpty())
        return {};
    const QStringList families = QFontDatabase::families();
    for (const QString &installed : families) {
        if (installed.compare(family, Qt::CaseInsensitive) == 0)
            return installed;
    }
    return resolvesToTwin(family) ? family : QString();
}

// lookUpFamily, once per family asked for: the installed fonts do not change
// while the program runs, and a page asks for its few families label by label.
QString drawnFamily(const QString &family)
{
    PrintFonts::registerApplicationFonts();
    static QHash<QString, QString> drawn;
    const auto known = drawn.constFind(family);
    if (known != drawn.constEnd())
        return *known;
    return *drawn.insert(family, lookUpFamily(family));
}

} // namespace

namespace PrintFonts {

void registerApplicationFonts()
{
    static const bool registered = [] {
        const QDir folder(Bundle::resourcePath(QStringLiteral("fonts")));
        const QStringList files = folder.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
        for (const QString &file : files) {
            if (QFontDatabase::addApplicationFont(folder.filePath(file)) < 0)
                Console::print(QStringLiteral("Cannot register the font file ") + folder.filePath(file));
        }
        return true;
    }();
    (void)registered;
}

bool hasFamily(const QString &family)
{
    return !drawnFamily(family).isEmpty();
}

QFont font(const QString &family, qreal pointSize, FontTraitSet traits)
{
    QString drawn = drawnFamily(family);
    if (drawn.isEmpty()) {
        reportMissing(family);
        drawn = QLatin1String(fallbackFamily);
    }
    QFont result(drawn);
    result.setPointSizeF(std::isfinite(pointSize) && pointSize > 0 ? pointSize : defaultPointSize);
    result.setHintingPreference(QFont::PreferNoHinting);
    return withTraits(result, traits);
}

} // namespace PrintFonts
