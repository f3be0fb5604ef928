#include "checks/CheckPreview.h"

#include "checks/CheckFace.h"
#include "checks/CheckMeasures.h"
#include "checks/CheckTables.h"
#include "checks/CheckTemplate.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "print/PageGroup.h"
#include "store/CompanyConnections.h"
#include "store/SQLiteError.h"

PageScene makeCheckPreview(const Check &check, const CheckPrintData &data)
{
    using CheckMeasures::previewHeight, CheckMeasures::previewWidth;
    PageScene scene(QSizeF(previewWidth, previewHeight));
    if (!data.problem().isEmpty())
        return scene;
    auto &face = scene.make<PageGroup>();
    face.identifier = QStringLiteral("Check");
    face.frame = QRectF(0, 0, previewWidth, previewHeight);
    CheckTemplate views;
    prepareCheckTemplate(views, data.layoutTable);
    drawCheck(face, views, checkTemplateFields(views), check, data, BandGeometry{previewHeight, previewWidth, 0, 0},
              false);
    return scene;
}

std::optional<PageScene> makeCompanyCheckPreview(const Check &check)
{
    try {
        const CheckTables tables = CheckTables::read(*CompanyConnections::current(), CompanyConnections::folder());
        return makeCheckPreview(check, tables.printData());
    } catch (const SQLiteError &error) {
        Console::print(QStringLiteral("The check preview could not be drawn: ") + error.describe());
        return std::nullopt;
    }
}

Check sampleCheck()
{
    Check check;
    check.checkNumber = 1000;
    check.payee = QStringLiteral("Payee Name");
    check.serialNumber = 1;
    check.amount = 100.0;
    check.date = Clock::now();
    check.createdDate = check.date;
    check.payeeName = QStringLiteral("Jordan Sample");
    check.address1 = QStringLiteral("1000 Somewhere Rd");
    check.address2 = QStringLiteral("Somewhere, NY 90000");
    check.address3 = QStringLiteral("United States");
    return check;
}
