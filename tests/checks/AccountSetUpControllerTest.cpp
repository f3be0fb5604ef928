#include "checks/windows/AccountSetUpController.h"

#include "CheckWindowFixtures.h"
#include "checks/AlignmentPage.h"
#include "checks/CheckPreview.h"
#include "platform/Bundle.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "print/PageImage.h"
#include "print/PageLabel.h"
#include "store/CompanyConnections.h"
#include "support/CheckCompany.h"
#include "support/PdfFiles.h"
#include "support/PrintToPdf.h"
#include "support/TestEnvironment.h"
#include "widgets/UnsavedEdits.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

class AccountSetUpTest : public ::testing::Test
{
protected:
    AccountSetUpTest() { page.show(); }

    QString field(const char *outlet) const { return page.findChild<QLineEdit *>(QLatin1String(outlet))->text(); }
    bool marked(const char *outlet) const
    {
        return page.findChild<QLineEdit *>(QLatin1String(outlet))->styleSheet().contains(QStringLiteral("background"));
    }
    QString stored(T100::Column column) const { return company.companyTable().cell(0, column).text(); }
    void save() { clickOutlet<QPushButton>(page, QStringLiteral("updateButton")); }

    RecordedAlerts alerts;
    CapturedConsole console;
    CheckCompany company;
    AccountSetUpController page;
};

} // namespace

TEST_F(AccountSetUpTest, ACheckNumberOfLettersIsRefusedAndNothingIsWritten)
{
    typeInto(page, QStringLiteral("bankNameField"), QStringLiteral("Other Bank"));
    typeInto(page, QStringLiteral("currentCheckNumberField"), QStringLiteral("abc"));
    save();
    EXPECT_EQ(alerts.messages(), QStringList{"The check setup cannot be saved"});
    EXPECT_TRUE(marked("currentCheckNumberField"));
    EXPECT_EQ(stored(T100::BankName), "First Harbor Bank");
}

TEST_F(AccountSetUpTest, ASmallFixKeepsTheCheckNumberThePaycheckWindowAdvancedSince)
{
    EXPECT_EQ(field("currentCheckNumberField"), stored(T100::CurrentCheckNo));
    // A paycheck is saved while the page waits in the main window.
    company.setCompany(T100::CurrentCheckNo, 1207);
    page.hide();
    page.show();
    EXPECT_EQ(field("currentCheckNumberField"), "1207");
    company.setCompany(T100::CurrentCheckNo, 1208);
    typeInto(page, QStringLiteral("bankNameField"), QStringLiteral("Farmer's \"Bank\""));
    save();
    EXPECT_EQ(alerts.messages(), QStringList{"Updated"});
    EXPECT_EQ(stored(T100::CurrentCheckNo), "1208");
    EXPECT_EQ(stored(T100::BankName), "Farmer's \"Bank\"");

    typeInto(page, QStringLiteral("currentCheckNumberField"), QStringLiteral("2000"));
    save();
    EXPECT_EQ(stored(T100::CurrentCheckNo), "2000");
}

TEST_F(AccountSetUpTest, ALogoPathThatNamesNothingIsMarkedAndAFolderCannotBeChosen)
{
    page.findChild<QLineEdit *>(QStringLiteral("logoImagePathField"))->setText(QStringLiteral("/no/such/logo.png"));
    save();
    EXPECT_EQ(alerts.messages(), QStringList{"The logo path entered does not exist"});
    EXPECT_TRUE(marked("logoImagePathField"));
    EXPECT_FALSE(marked("signatureField"));

    const QString storedLogo = stored(T100::Logo);
    AnsweringChooser chooser(company.folder());
    clickOutlet<QPushButton>(page, QStringLiteral("logoButton"));
    EXPECT_EQ(alerts.messages().last(), "The image cannot be used");
    EXPECT_EQ(field("logoImagePathField"), "/no/such/logo.png");
    EXPECT_EQ(stored(T100::Logo), storedLogo);
}

TEST_F(AccountSetUpTest, AChosenLogoIsCopiedOnSaveAndTheFoldersOwnLogoIsKept)
{
    const QString logo = company.folder() + QStringLiteral("/logo");
    const QByteArray before = [&] {
        QFile file(logo);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(before.isEmpty());
    {
        AnsweringChooser chooser(logo);
        clickOutlet<QPushButton>(page, QStringLiteral("logoButton"));
        EXPECT_EQ(chooser.lastOptions().title, "Choose your logo image");
    }
    save();
    EXPECT_EQ(alerts.messages(), QStringList{"Updated"});
    QFile kept(logo);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);
    EXPECT_EQ(stored(T100::Logo), logo);

    alerts.answer(1); // Delete
    clickOutlet<QPushButton>(page, QStringLiteral("deleteLogoButton"));
    save();
    EXPECT_FALSE(QFile::exists(logo));
    EXPECT_EQ(stored(T100::Logo), "");
}

TEST_F(AccountSetUpTest, TheHeadingFollowsACompanySwitch)
{
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(),
              CheckSetup::heading(CompanyConnections::fileName()));
    const QString previous = CompanyConnections::fileName();
    CompanyConnections::select({CompanyConnections::folder(), QStringLiteral("Company.dat")});
    QFile::copy(company.folder() + QLatin1Char('/') + previous, CompanyConnections::path());
    NotificationCenter::defaultCenter().post(Notifications::refresh);
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), "Check/Account Setup (Company.)");
}

TEST_F(AccountSetUpTest, LeavingThePagePostsUpdateCheckTableAndThenUpdateAll)
{
    QObject receiver;
    QStringList posted;
    for (const char *name : {Notifications::updateCheckTable, Notifications::updateAll})
        NotificationCenter::defaultCenter().observe(name, &receiver,
                                                    [&posted, name](const QVariant &) { posted.append(name); });
    page.hide();
    EXPECT_EQ(posted, (QStringList{"update check table", "update all"}));
}

TEST_F(AccountSetUpTest, TheMicrFieldsKeepOnlyMicrCharactersAndThePreviewFollows)
{
    auto *routing = page.findChild<QLineEdit *>(QStringLiteral("routingNumberField"));
    routing->clear();
    QTest::keyClicks(routing, QStringLiteral("12-34x"));
    EXPECT_EQ(routing->text(), "1234");
    typeInto(page, QStringLiteral("bankAccountField"), QStringLiteral("A b"));
    EXPECT_EQ(field("bankAccountField"), "A b");
    EXPECT_TRUE(page.findChild<QLabel *>(QStringLiteral("previewLabel"))->text().contains(QStringLiteral("a1234aA b")));
}

TEST_F(AccountSetUpTest, TheAlignmentPagePrintsLandscapeWithTheCheckBandAt612By252)
{
    const PrintInfo landscape{QSizeF(792, 612), QRectF(0, 0, 792, 612)};
    const PageScene scene = makeAlignmentPage(landscape);
    const auto *image = scene.find<PageImage>(QStringLiteral("Alignment"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->frame.size(), QSizeF(612, 252));
    EXPECT_EQ(image->top(), 612);
    EXPECT_FALSE(image->image.isNull());

    PrintToPdf pdf(testOutputPath(QStringLiteral("check-alignment.pdf")));
    clickOutlet<QPushButton>(page, QStringLiteral("printAligmentButton"));
    EXPECT_EQ(pdfPageCount(pdf.path()), 1);
    EXPECT_EQ(pdfPageSize(pdf.path()), QSizeF(792, 612));
    renderPdfPages(pdf.path());
}

TEST_F(AccountSetUpTest, ChangesNotSavedAreAskedAboutBeforeThePageGivesWay)
{
    const QString question = QStringLiteral("Are you sure you want to close without saving?");
    EXPECT_TRUE(UnsavedEdits::mayLeave(page)); // nothing changed: no question
    EXPECT_TRUE(alerts.messages().isEmpty());

    typeInto(page, QStringLiteral("bankNameField"), QStringLiteral("Other Bank"));
    alerts.answer(0); // Cancel
    EXPECT_FALSE(UnsavedEdits::mayLeave(page));
    EXPECT_EQ(alerts.messages(), QStringList{question});
    EXPECT_EQ(field("bankNameField"), "Other Bank");

    alerts.answer(1); // Don't Save
    EXPECT_TRUE(UnsavedEdits::mayLeave(page));
    page.hide();
    page.show();
    EXPECT_EQ(field("bankNameField"), "First Harbor Bank");
    alerts.clear();
    EXPECT_TRUE(UnsavedEdits::mayLeave(page)); // what was read again is not an edit
    EXPECT_TRUE(alerts.messages().isEmpty());

    // A stepper's arrow and the check position count as changes; a save leaves nothing to ask about.
    QTest::keyClick(page.findChild<QDoubleSpinBox *>(QStringLiteral("offsetLeftStepper")), Qt::Key_Up);
    EXPECT_FALSE(UnsavedEdits::mayLeave(page));
    alerts.clear();
    save();
    EXPECT_EQ(alerts.messages(), QStringList{"Updated"});
    alerts.clear();
    EXPECT_TRUE(UnsavedEdits::mayLeave(page));
    auto *position = page.findChild<QComboBox *>(QStringLiteral("checkPositionPopUp"));
    position->setFocus();
    QTest::keyClick(position, Qt::Key_Down);
    alerts.answer(0);
    EXPECT_FALSE(UnsavedEdits::mayLeave(page));
}

TEST_F(AccountSetUpTest, TheMicrPreviewShowsTheSpacingOfThePrintedLine)
{
    for (const char *route : {"", "1"}) {
        auto *routeField = page.findChild<QLineEdit *>(QStringLiteral("checkRouteField"));
        routeField->selectAll();
        QTest::keyClick(routeField, Qt::Key_Backspace);
        QTest::keyClicks(routeField, QLatin1String(route));
        save();
        Check check = sampleCheck();
        check.checkNumber = field("currentCheckNumberField").toLongLong();
        const DataTable layout = company.layoutTable();
        const DataTable bank = company.companyTable();
        const PageScene printed = makeCheckPreview(check, CheckPrintData{layout, bank, company.folder()});
        const auto *routing = printed.find<PageLabel>(QStringLiteral("MicrLabel"));
        const auto *number = printed.find<PageLabel>(QStringLiteral("MicrLabel2"));
        ASSERT_TRUE(routing && number);
        // The preview scene is 96 points an inch: a MICR character is 12 points wide.
        const int blanks = int(std::lround((routing->left() - number->right()) / 12));
        EXPECT_EQ(blanks, *route ? 2 : 1) << route;
        EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("previewLabel"))->text(),
                  number->text + QString(blanks, QLatin1Char(' ')) + routing->text)
            << route;
    }
}

TEST(AlignmentPictureTest, TheDashedCentreLinesStayClearOfTheInstructions)
{
    const QImage picture(Bundle::resourcePath(QStringLiteral("zalignment.png")));
    ASSERT_FALSE(picture.isNull());
    // The centre lines are grey with a touch of blue (Qt::gray); the text is black on white, its edges neutral grey.
    const auto isLine = [&picture](int x, int y) {
        const QColor colour = picture.pixelColor(x, y);
        return colour.blue() > colour.red() + 1;
    };
    const auto isText = [&picture](int x, int y) { return picture.pixelColor(x, y).red() < 100; };
    const int reachX = 30; // pixels, 150 an inch
    const int reachY = 8;
    int linePixels = 0;
    int crossings = 0;
    for (int y = reachY; y < picture.height() - reachY; ++y) {
        for (int x = reachX; x < picture.width() - reachX; ++x) {
            if (!isLine(x, y))
                continue;
            ++linePixels;
            bool nearText = false;
            for (int dy = -reachY; dy <= reachY && !nearText; ++dy) {
                for (int dx = -reachX; dx <= reachX && !nearText; ++dx)
                    nearText = isText(x + dx, y + dy);
            }
            crossings += nearText ? 1 : 0;
        }
    }
    EXPECT_GT(linePixels, 1000); // both lines are drawn
    EXPECT_EQ(crossings, 0);
}

TEST_F(AccountSetUpTest, TheFiveSteppersShowTheirWholeValue)
{
    page.resize(page.sizeHint());
    for (const char *outlet :
         {"offsetLeftStepper", "offsetRigthStepper", "offsetTopStepper", "offsetDownStepper", "checkMarginStepper"}) {
        auto *stepper = page.findChild<QDoubleSpinBox *>(QLatin1String(outlet));
        ASSERT_NE(stepper, nullptr) << outlet;
        stepper->setValue(stepper->minimum()); // "-10.00", the widest value
        QCoreApplication::processEvents();
        const auto *shown = stepper->findChild<QLineEdit *>();
        ASSERT_NE(shown, nullptr) << outlet;
        EXPECT_GE(shown->contentsRect().width(), shown->fontMetrics().horizontalAdvance(stepper->text())) << outlet;
    }
}
