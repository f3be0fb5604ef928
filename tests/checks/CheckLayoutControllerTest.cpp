#include "checks/CheckLayoutController.h"

#include "CheckCompany.h"
#include "CheckWindowFixtures.h"
#include "checks/AccountSetUpController.h"
#include "checks/CheckLayoutStore.h"
#include "checks/CheckPages.h"
#include "checks/CheckScenes.h"
#include "print/SheetPrinter.h"
#include "support/PdfFiles.h"

#include <QPdfWriter>
#include "print/PageLabel.h"
#include "print/PageView.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QPushButton>

namespace {

enum LayoutCell : int { PosX = 8 };
constexpr int payeeRow = 18;

class CheckLayoutControllerTest : public ::testing::Test
{
protected:
    CheckLayoutControllerTest() { registerCheckScenes(); }

    static void pick(CheckLayoutController &designer, const char *item)
    {
        auto *picker = designer.findChild<QComboBox *>(QStringLiteral("itemPicker"));
        picker->setCurrentIndex(picker->findText(QLatin1String(item)));
    }

    static double payeeLeft(const CheckLayoutController &designer)
    {
        return designer.preview()->scene().find<PageLabel>(QStringLiteral("Payee Name"))->left();
    }

    // Prints the check with the stored layout to the file; returns where its payee stands on the page.
    double printedPayeeLeft(const QString &fileName) const
    {
        const DataTable layout = company.layoutTable();
        const DataTable bank = company.companyTable();
        const CheckPrintData data{layout, bank, company.folder()};
        const PageScene page = makeThreeCheckPage(PrintInfo::letter(), check, nullptr, nullptr, data);
        QPdfWriter writer(testOutputPath(fileName));
        writer.setPageSize(QPageSize(QPageSize::Letter));
        SheetPrinter::print(writer, PrintInfo::of(writer), {&page});
        renderPdfPages(testOutputPath(fileName));
        return page.find<PageLabel>(QStringLiteral("Payee Name"))->left();
    }

    RecordedAlerts alerts;
    CapturedConsole console;
    CheckCompany company;
    Check check = company.paycheck(company.savePaycheck());
    DataTable stored = CheckLayoutStore::load(company.db());
};

}  // namespace

TEST_F(CheckLayoutControllerTest, FromTheSetupPageThePayeeMovedAndSavedChangesOnlyItsRow)
{
    const double printedBefore = printedPayeeLeft(QStringLiteral("layout-before.pdf"));
    AccountSetUpController page;
    page.show();
    DrivenWindows windows;
    double movedLeft = 0;
    windows.drive([&](QDialog &window) {
        auto &designer = dynamic_cast<CheckLayoutController &>(window);
        pick(designer, "Payee Name");
        typeInto(designer, QStringLiteral("xPositionField"), QStringLiteral("1.5"));
        movedLeft = payeeLeft(designer);
        clickOutlet<QPushButton>(designer, QStringLiteral("saveButton"));
    });
    clickOutlet<QPushButton>(page, QStringLiteral("checkLayoutButton"));
    EXPECT_EQ(windows.identifiers(), QStringList{"Id_Window_LayoutSetup"});
    EXPECT_EQ(alerts.messages(), QStringList{"Changes Saved"});
    EXPECT_DOUBLE_EQ(movedLeft, 1.5 * 96);

    const DataTable saved = CheckLayoutStore::load(company.db());
    EXPECT_EQ(saved.cell(payeeRow, PosX).text(), "1.5");
    DataTable expected = stored;
    expected.setCell(payeeRow, PosX, 1.5);
    EXPECT_EQ(saved.array, expected.array);
    // On the printed check, 72 points an inch.
    const double oldX = stored.cell(payeeRow, PosX).text().toDouble();
    EXPECT_NEAR(printedPayeeLeft(QStringLiteral("layout-after.pdf")) - printedBefore, (1.5 - oldX) * 72, 1e-6);
}

TEST_F(CheckLayoutControllerTest, ClosingWithChangesAsksAndAFailedSaveKeepsThem)
{
    CheckLayoutController designer;
    designer.show();
    pick(designer, "Payee Name");
    typeInto(designer, QStringLiteral("xPositionField"), QStringLiteral("2"));
    company.db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON T200 WHEN NEW.ID = 20 "
                                        "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    clickOutlet<QPushButton>(designer, QStringLiteral("saveButton"));
    EXPECT_EQ(alerts.messages(), QStringList{"The layout could not be saved"});
    EXPECT_EQ(CheckLayoutStore::load(company.db()).array, stored.array);
    EXPECT_EQ(designer.layout().cell(payeeRow, PosX).text(), "2.0");

    alerts.answer(0);  // Cancel
    clickOutlet<QPushButton>(designer, QStringLiteral("closeButton"));
    EXPECT_TRUE(designer.isVisible());
    alerts.answer(1);  // Don't Save
    clickOutlet<QPushButton>(designer, QStringLiteral("closeButton"));
    EXPECT_FALSE(designer.isVisible());
    EXPECT_EQ(alerts.messages().last(), "Are you sure you want to close without saving?");
}

TEST_F(CheckLayoutControllerTest, RestoreDefaultsBringsBackTheTemplateAndKeepsTheVoucherRows)
{
    company.db().execute(QStringLiteral("UPDATE T200 SET PosX = 5 WHERE ID IN (18, 30, 38)"));
    CheckLayoutController designer;
    designer.show();
    // The picker offers the 30 items of the check face, not the voucher's.
    auto *picker = designer.findChild<QComboBox *>(QStringLiteral("itemPicker"));
    EXPECT_EQ(picker->count(), 30);
    EXPECT_EQ(picker->findText(QStringLiteral("Stub Memo")), -1);
    EXPECT_GE(picker->findText(QStringLiteral("Company Name2")), 0);
    clickOutlet<QPushButton>(designer, QStringLiteral("restoreButton"));
    EXPECT_NE(designer.layout().cell(payeeRow, PosX).text(), "5.0");
    EXPECT_EQ(designer.layout().cell(30, PosX).text(), "5.0");
    EXPECT_NE(designer.layout().cell(38, PosX).text(), "5.0");
    EXPECT_EQ(designer.layout().rowCount(), 39);
    // Nothing is written before Save.
    EXPECT_EQ(CheckLayoutStore::load(company.db()).cell(payeeRow, PosX).text(), "5.0");
}
