#include "forms/941/Form941Signer.h"

#include "platform/UserDefaults.h"

namespace {

const QString nameKey = QStringLiteral("Form941SignerName");
const QString titleKey = QStringLiteral("Form941SignerTitle");
const QString phoneKey = QStringLiteral("Form941SignerPhone");

} // namespace

Form941Signer Form941Signer::load()
{
    return {UserDefaults::stringValue(nameKey), UserDefaults::stringValue(titleKey),
            UserDefaults::stringValue(phoneKey)};
}

std::optional<UnwrittenFile> Form941Signer::save() const
{
    return UserDefaults::saveValues({{nameKey, name}, {titleKey, title}, {phoneKey, phone}});
}
