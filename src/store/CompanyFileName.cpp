#include "store/CompanyFileName.h"

#include "store/XmlElement.h"

#include <optional>

namespace {

// The first character of the name that XML cannot hold, else its first control character.
std::optional<char32_t> refusedCharacter(const QString &name)
{
    if (const QList<char32_t> unwritable = XmlElement::unwritableCharacters(name); !unwritable.isEmpty())
        return unwritable.front();
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return char32_t(c.unicode());
    }
    return std::nullopt;
}

} // namespace

namespace CompanyFileName {

QString refusal(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("No company file name was given.");
    // A character the settings file cannot hold would make it unreadable, and a
    // control character one it holds (a tab, a line break) names a file nobody
    // could tell from another; looked at first, so that no message below
    // repeats such a character.
    if (const std::optional<char32_t> refused = refusedCharacter(name))
        return QStringLiteral("The company file name holds the character U+%1, which a company file name cannot "
                              "hold. Choose a name without control characters.")
            .arg(QString::number(uint(*refused), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("The company file name \"%1\" holds a folder part; a company is one file inside the "
                              "company folder.")
            .arg(name);
    if (const qsizetype bytes = name.toUtf8().size(); bytes > maximumBytes)
        return QStringLiteral("The company file name is %1 bytes long; a file name can hold at most %2 bytes. "
                              "Choose a shorter name.")
            .arg(bytes)
            .arg(maximumBytes);
    return {};
}

} // namespace CompanyFileName
