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

void Form941Signer::save() const
{
    UserDefaults::setValue(nameKey, name);
    UserDefaults::setValue(titleKey, title);
    UserDefaults::setValue(phoneKey, phone);
}
