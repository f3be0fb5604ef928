#include "checks/windows/CheckLayoutController.h"

#include "CheckWindowFixtures.h"
#include "checks/CheckLayoutStore.h"
#include "checks/CheckPages.h"
#include "checks/windows/AccountSetUpController.h"
#include "checks/windows/CheckScenes.h"
#include "platform/Notifications.h"
#include "print/SheetPrinter.h"
#include "support/CheckCompany.h"
#include "support/PdfFiles.h"

#include "platform/NumberText.h"
#include "print/PageBox.h"
#include "print/PageLabel.h"
#include "print/PageView.h"
#include "support/RowName.h"
#include "support/TestEnvironment.h"
#include <QPdfWriter>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>

namespace {

enum LayoutCell : int { FontStyle = 5, LineSize = 7, PosX = 8, PosY = 9, PosXEnd = 10, PosYEnd = 11 };
constexpr int payeeRow = 18;
constexpr int signatureLineRow = 20;

class CheckLayoutControllerTest : public ::testing::Test
{
protected:
    CheckLayoutControllerTest() { registerCheckScenes(); }

    static void pick(CheckLayoutController &designer, const char *item)
    {
        auto *picker = designer.findChild<QComboBox *>(QStringLiteral("itemPicker"));
        picker->setCurrentIndex(picker->findText(QLatin1String(item)));
    }

    // Chooses the entry of the window's picker named `outlet` with the arrow keys, as a user does from the keyboard.
    static void choose(CheckLayoutController &designer, const char *outlet, const QString &entry)
    {
        auto *picker = designer.findChild<QComboBox *>(QLatin1String(outlet));
        ASSERT_NE(picker, nullptr) << outlet;
        const int target = picker->findText(entry);
        ASSERT_GE(target, 0) << entry.toStdString();
        picker->setFocus();
        for (int presses = 0; picker->currentIndex() != target && presses < picker->count(); ++presses)
            QTest::keyClick(picker, picker->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(picker->currentText(), entry);
    }

    static const PageLabel &previewPayee(const CheckLayoutController &designer)
    {
        return *designer.preview()->scene().find<PageLabel>(QStringLiteral("Payee Name"));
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
        std::vector<PageScene> pages;
        pages.push_back(makeThreeCheckPage(PrintInfo::letter(), check, nullptr, nullptr, data));
        const double payeeLeft = pages.front().find<PageLabel>(QStringLiteral("Payee Name"))->left();
        QPdfWriter writer(testOutputPath(fileName));
        writer.setPageSize(QPageSize(QPageSize::Letter));
        SheetPrinter::print(writer, PrintInfo::of(writer), std::move(pages));
        renderPdfPages(testOutputPath(fileName));
        return payeeLeft;
    }

    RecordedAlerts alerts;
    CapturedConsole console;
    CheckCompany company;
    Check check = company.paycheck(company.savePaycheck());
    DataTable stored = CheckLayoutStore::load(company.db());
};

} // namespace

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
    EXPECT_EQ(saved.cell(payeeRow, PosXEnd).text(), "6.7"); // the payee keeps its 5.2 inches
    DataTable expected = stored;
    expected.setCell(payeeRow, PosX, 1.5);
    expected.setCell(payeeRow, PosXEnd, 6.7);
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

    PostCounter updates{Notifications::updateAll};
    alerts.answer(0); // Cancel
    clickOutlet<QPushButton>(designer, QStringLiteral("closeButton"));
    EXPECT_TRUE(designer.isVisible());
    EXPECT_EQ(updates.count, 0);
    alerts.answer(1); // Don't Save
    clickOutlet<QPushButton>(designer, QStringLiteral("closeButton"));
    EXPECT_FALSE(designer.isVisible());
    EXPECT_EQ(updates.count, 1); // the designer closed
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

struct StepperCase {
    const char *name;
    const char *outlet;
    int column;
    int opposite;          // the payee's opposite edge
    int key;               // the arrow key pressed on the stepper
    double inches;         // how far one press moves the stepped edge
    double oppositeInches; // and the opposite one: as far for a Left or Top, which move the payee whole; not at all
                           // for a Right or Bottom, which stretch it
};

class CheckLayoutStepperTest : public CheckLayoutControllerTest, public ::testing::WithParamInterface<StepperCase>
{ };

TEST_P(CheckLayoutStepperTest, OneStepMovesTheSteppedEdgeASixteenthOfAnInchAndRedraws)
{
    const StepperCase step = GetParam();
    CheckLayoutController designer;
    designer.show();
    pick(designer, "Payee Name");
    auto *stepper = designer.findChild<QDoubleSpinBox *>(QLatin1String(step.outlet));
    ASSERT_NE(stepper, nullptr);
    QTest::keyClick(stepper, Qt::Key(step.key));

    DataTable expected = stored;
    for (const auto &[column, inches] : {std::pair{step.column, step.inches}, {step.opposite, step.oppositeInches}}) {
        const double moved = designer.layout().cell(payeeRow, column).text().toDouble();
        EXPECT_NEAR(moved, stored.cell(payeeRow, column).text().toDouble() + inches, 1e-9) << column;
        expected.setCell(payeeRow, column, moved);
    }
    const double after = designer.layout().cell(payeeRow, step.column).text().toDouble();
    const QString field = QString::fromLatin1(step.outlet).replace(QStringLiteral("Stepper"), QStringLiteral("Field"));
    EXPECT_EQ(designer.findChild<QLineEdit *>(field)->text(), NumberText::shortest(after));
    // The preview is 96 points an inch and 336 high, y upwards; it places the payee by its left and top edges.
    const int near = std::min(step.column, step.opposite);
    const PageLabel &payee = previewPayee(designer);
    EXPECT_NEAR(near == PosX ? payee.left() : 336 - payee.top(),
                designer.layout().cell(payeeRow, near).text().toDouble() * 96, 1e-6);
    // Nothing else changed.
    EXPECT_EQ(designer.layout().array, expected.array);
}

INSTANTIATE_TEST_SUITE_P(
    Steppers, CheckLayoutStepperTest,
    ::testing::Values(StepperCase{"RightwardsUp", "xPositionStepper", PosX, PosXEnd, Qt::Key_Up, 0.0625, 0.0625},
                      StepperCase{"LeftwardsDown", "xPositionStepper", PosX, PosXEnd, Qt::Key_Down, -0.0625, -0.0625},
                      StepperCase{"UpwardsUp", "yPositionStepper", PosY, PosYEnd, Qt::Key_Up, 0.0625, 0.0625},
                      StepperCase{"DownwardsDown", "yPositionStepper", PosY, PosYEnd, Qt::Key_Down, -0.0625, -0.0625},
                      StepperCase{"RightEndUpWidens", "xEndPositionStepper", PosXEnd, PosX, Qt::Key_Up, 0.0625, 0},
                      StepperCase{"BottomEndDownShortens", "yEndPositionStepper", PosYEnd, PosY, Qt::Key_Down, -0.0625,
                                  0}),
    RowName());

TEST_F(CheckLayoutControllerTest, TheStylePickerStoresTheStyleCodeAndRedrawsTheItem)
{
    CheckLayoutController designer;
    designer.show();
    pick(designer, "Payee Name");
    choose(designer, "fontStylePicker", QStringLiteral("Italics"));
    EXPECT_EQ(designer.layout().cell(payeeRow, FontStyle).text(), "2");
    EXPECT_TRUE(previewPayee(designer).font.italic());
    choose(designer, "fontStylePicker", QStringLiteral("Bold"));
    EXPECT_EQ(designer.layout().cell(payeeRow, FontStyle).text(), "1");
    EXPECT_TRUE(previewPayee(designer).font.bold());
    EXPECT_FALSE(previewPayee(designer).font.italic());

    // Picking another item and coming back shows the stored style.
    pick(designer, "Amount");
    pick(designer, "Payee Name");
    EXPECT_EQ(designer.findChild<QComboBox *>(QStringLiteral("fontStylePicker"))->currentText(), "Bold");
}

TEST_F(CheckLayoutControllerTest, TheLineThicknessPickerStoresPointsAndRedrawsTheLine)
{
    CheckLayoutController designer;
    designer.show();
    pick(designer, "Signature Line");
    choose(designer, "lineSizePopup", QStringLiteral("4"));
    EXPECT_EQ(designer.layout().cell(signatureLineRow, LineSize).text(), "4");
    // Line thicknesses are not scaled to the preview.
    EXPECT_EQ(designer.preview()->scene().find<PageBox>(QStringLiteral("Signature Line"))->height(), 4);
    pick(designer, "Amount");
    pick(designer, "Signature Line");
    EXPECT_EQ(designer.findChild<QComboBox *>(QStringLiteral("lineSizePopup"))->currentText(), "4");
}

TEST_F(CheckLayoutControllerTest, ThePickedItemIsTintedAndAPickedLineDrawnInTheTintsColour)
{
    const QColor red = QColor::fromRgbF(0.91796875F, 0.25F, 0.203125F);
    const auto tintOver = [](const CheckLayoutController &designer, const QString &name) -> const PageBox * {
        for (const PageItem *item : designer.preview()->scene().root().allItems()) {
            if (item->identifier == name && item->kind() == PageItem::Kind::Box)
                return static_cast<const PageBox *>(item);
        }
        return nullptr;
    };
    CheckLayoutController designer;
    designer.show();
    pick(designer, "Payee Name");
    const PageBox *tint = tintOver(designer, QStringLiteral("Payee Name"));
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->frame, previewPayee(designer).frame);
    EXPECT_EQ(tint->fillColor.rgb(), red.rgb());
    EXPECT_LT(tint->fillColor.alphaF(), 1);

    pick(designer, "Signature Line");
    EXPECT_EQ(tintOver(designer, QStringLiteral("Payee Name")), nullptr);
    const auto *line = designer.preview()->scene().find<PageBox>(QStringLiteral("Signature Line"));
    EXPECT_EQ(line->fillColor, red);
    EXPECT_EQ(designer.preview()->scene().find<PageBox>(QStringLiteral("Memo Line"))->fillColor, QColor(Qt::black));
    // The tint takes a drag of the item as the item itself would: 96 points move it an inch.
    pick(designer, "Payee Name");
    const QRectF frame = previewPayee(designer).frame;
    const QPoint grab
        = QPointF(frame.center().x(), designer.preview()->scene().height() - frame.center().y()).toPoint();
    QTest::mousePress(designer.preview(), Qt::LeftButton, {}, grab);
    QTest::mouseRelease(designer.preview(), Qt::LeftButton, {}, grab + QPoint(96, 0));
    EXPECT_NEAR(designer.layout().cell(payeeRow, PosX).text().toDouble(),
                stored.cell(payeeRow, PosX).text().toDouble() + 1, 1e-9);
}

// Where the user takes the payee, in inches from the check's top-left corner, and how.
enum class Taken { Dragged, TypedLeftAndTop, TypedRightAndBottom };

struct PlacementCase {
    const char *name;
    Taken how;
    double x; // where the dragged left and top edges, or the typed edges, are taken
    double y;
    bool keptAtTheFarEdges; // ends at the check's right and bottom edges; else starts at its left and top edges,
                            // or, stretched, ends at its own
};

class CheckLayoutPlacementTest : public CheckLayoutControllerTest, public ::testing::WithParamInterface<PlacementCase>
{
protected:
    // What the four position fields show: Left, Top, Right, Bottom.
    static QStringList shownEdges(const CheckLayoutController &designer)
    {
        QStringList shown;
        for (const char *outlet : {"xPositionField", "yPositionField", "xEndPositionField", "yEndPositionField"})
            shown.append(designer.findChild<QLineEdit *>(QLatin1String(outlet))->text());
        return shown;
    }
};

TEST_P(CheckLayoutPlacementTest, ThePayeeStaysWhollyOnTheCheckAndPrintsThere)
{
    const PlacementCase place = GetParam();
    CheckLayoutController designer;
    designer.show();
    pick(designer, "Payee Name");
    const QRectF frame = previewPayee(designer).frame;
    const auto storedAt = [this](int column) { return stored.cell(payeeRow, column).text().toDouble(); };
    const QSizeF size(storedAt(PosXEnd) - storedAt(PosX), storedAt(PosYEnd) - storedAt(PosY));
    switch (place.how) {
    case Taken::Dragged: {
        const QPoint grab = QPointF(frame.center().x(), 336 - frame.center().y()).toPoint();
        QTest::mousePress(designer.preview(), Qt::LeftButton, {}, grab);
        const QPointF by = QPointF(place.x - storedAt(PosX), place.y - storedAt(PosY)) * 96;
        QTest::mouseRelease(designer.preview(), Qt::LeftButton, {}, grab + by.toPoint());
        break;
    }
    case Taken::TypedLeftAndTop:
        typeInto(designer, QStringLiteral("xPositionField"), NumberText::shortest(place.x));
        typeInto(designer, QStringLiteral("yPositionField"), NumberText::shortest(place.y));
        break;
    case Taken::TypedRightAndBottom:
        typeInto(designer, QStringLiteral("xEndPositionField"), NumberText::shortest(place.x));
        typeInto(designer, QStringLiteral("yEndPositionField"), NumberText::shortest(place.y));
        break;
    }

    // Moved, the payee keeps its size and stops wholly on the check: the preview is 816 by 336 points, 96 an inch,
    // and the stored item is larger than the drawn name. Stretched, it keeps its left and top edges and ends
    // between them and the check's edges.
    const QPointF checksEnd(8.5, 3.5);
    QPointF start;
    QPointF end;
    if (place.how == Taken::TypedRightAndBottom) {
        start = QPointF(storedAt(PosX), storedAt(PosY));
        end = place.keptAtTheFarEdges ? checksEnd : start;
    } else {
        const QPointF reach(std::max(size.width(), frame.width() / 96), std::max(size.height(), frame.height() / 96));
        start = place.keptAtTheFarEdges ? checksEnd - reach : QPointF();
        end = start + QPointF(size.width(), size.height());
    }
    const auto at = [&designer](int column) { return designer.layout().cell(payeeRow, column).text().toDouble(); };
    EXPECT_NEAR(at(PosX), start.x(), 1e-6);
    EXPECT_NEAR(at(PosY), start.y(), 1e-6);
    EXPECT_NEAR(at(PosXEnd), end.x(), 1e-6);
    EXPECT_NEAR(at(PosYEnd), end.y(), 1e-6);
    EXPECT_LE(at(PosXEnd), 8.5);
    EXPECT_LE(at(PosYEnd), 3.5);
    const PageLabel &payee = previewPayee(designer);
    EXPECT_GE(payee.left(), -1e-6);
    EXPECT_LE(payee.right(), 816 + 1e-6);
    EXPECT_GE(payee.bottom(), -1e-6);
    EXPECT_LE(payee.top(), 336 + 1e-6);
    QStringList cells;
    for (int column : {PosX, PosY, PosXEnd, PosYEnd})
        cells.append(NumberText::shortest(at(column)));
    EXPECT_EQ(shownEdges(designer), cells);

    clickOutlet<QPushButton>(designer, QStringLiteral("saveButton"));
    EXPECT_EQ(CheckLayoutStore::load(company.db()).array[payeeRow], designer.layout().array[payeeRow]);
    // Printed 72 points an inch, on the first check of the sheet.
    const std::string file = testNameOf(place.name);
    const double printedLeft = printedPayeeLeft(QStringLiteral("layout-kept-%1.pdf").arg(QLatin1String(file.c_str())));
    EXPECT_LE(printedLeft + frame.width() * 72 / 96, 612 + 1e-6);
    EXPECT_GE(printedLeft, -1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Places, CheckLayoutPlacementTest,
    ::testing::Values(PlacementCase{"DraggedPastTheBottomRightCorner", Taken::Dragged, 9.725, 3.82, true},
                      PlacementCase{"TypedPastTheBottomRightCorner", Taken::TypedLeftAndTop, 9.725, 3.82, true},
                      PlacementCase{"TypedRightAndBottomPastTheCorner", Taken::TypedRightAndBottom, 9.725, 3.82, true},
                      PlacementCase{"DraggedPastTheTopLeftCorner", Taken::Dragged, -1.0, -0.5, false},
                      PlacementCase{"TypedPastTheTopLeftCorner", Taken::TypedLeftAndTop, -1.0, -0.5, false},
                      PlacementCase{"TypedRightAndBottomBeforeItsStart", Taken::TypedRightAndBottom, 0.5, 0.1, false}),
    RowName());
