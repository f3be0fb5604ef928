// Form940Pages: the four printed pages of Form 940: our page art with the window's lines, the employer and the paid preparer over it.
#pragma once

#include "print/PageScene.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <vector>

struct PrintInfo;

// What the printing takes from the window, as it shows it.
struct Form940PrintData {
    QHash<QString, QString> lines; // the line and letter fields' texts by outlet name
    QSet<QString> marks;           // the outlet names of the check boxes that are on
    QString companyName, ein, tradeName, address1, address2, city, state, zipCode; // T101
    QHash<QString, QString>
        preparer; // the settings "PName", "FName", "Address", "City", "State", "PTIN", "EIN", "Phone", "Zip"
};

namespace Form940Pages {

// The page art files, in the resources' "forms" folder.
inline constexpr const char *artFiles[] = {"forms/940.png", "forms/9402.png", "forms/9403.png", "forms/9404.png"};

// Four sheets, one form page each; the company's EIN must have nine digits.
std::vector<PageScene> make(const Form940PrintData &form, const PrintInfo &info);

} // namespace Form940Pages
