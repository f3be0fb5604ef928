#include "store/CompanyFileName.h"

#include "store/XmlElement.h"

namespace CompanyFileName {

QString refusal(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("No company file name was given.");
    // The name goes into the settings file, which could then no longer be read;
    // looked at first, so that no message below repeats such a character.
    if (const QList<char32_t> unwritable = XmlElement::unwritableCharacters(name); !unwritable.isEmpty())
        return QStringLiteral("The company file name holds the character U+%1, which the settings cannot store. "
                              "Choose a name without control characters.")
            .arg(QString::number(uint(unwritable.front()), 16).toUpper().rightJustified(4, QLatin1Char('0')));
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
