#include "forms/w2/W2Pages.h"
#include "forms/w2/PrintSelectionW2.h"
#include "print/PageLabel.h"
#include "print/PrintInfo.h"
#include "support/CoreTestEnvironment.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

W2Boxes sampleBoxes()
{
    W2Boxes boxes;
    boxes.fields = {{"SocialSecurity", "111-11-1111"},
                    {"ntb_WAGES", "1234.5"},
                    {"ntb_FITW", "0"},
                    {"ntb_SoSW", "-5"},
                    {"CompanyName", "Acme Tools"},
                    {"Other141Txt", "Uniforms and more"},
                    {"Other141", "0"},
                    {"Other142Txt", "AB"},
                    {"Other143Txt", "CD"},
                    {"Other143", "-3"}};
    boxes.retirementPlan = true;
    return boxes;
}

std::vector<const PageLabel *> labels(const PageScene &scene)
{
    std::vector<const PageLabel *> found;
    for (PageItem *item : scene.root().allItems()) {
        if (auto *label = dynamic_cast<const PageLabel *>(item))
            found.push_back(label);
    }
    return found;
}

const PageLabel *labelWith(const PageScene &scene, const QString &text)
{
    for (const PageLabel *label : labels(scene)) {
        if (label->text == text)
            return label;
    }
    return nullptr;
}

} // namespace

TEST(W2PagesTest, PreprintedShiftMovesEveryValueAndBlankPaperIgnoresIt)
{
    PrintSelectionW2 unshifted;
    PrintSelectionW2 shifted;
    shifted.HTOffDir = QStringLiteral("Left");
    shifted.HTValue = QStringLiteral("0.5");
    shifted.VTOffDir = QStringLiteral("Up");
    shifted.VTValue = QStringLiteral("0.25");
    const std::vector<QPointF> plain = W2Pages::valuePositions(true, unshifted);
    const std::vector<QPointF> moved = W2Pages::valuePositions(true, shifted);
    const std::vector<QPointF> blank = W2Pages::valuePositions(false, shifted);
    ASSERT_EQ(plain.size(), 70u);
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_NEAR(moved[i].x() - plain[i].x(), -36.0, 0.001) << i;
        EXPECT_NEAR(moved[i].y() - plain[i].y(), 18.0, 0.001) << i;
        EXPECT_EQ(blank[i], plain[i]) << i;
    }
    // "Right" by a negative amount moves left; no number moves nothing.
    shifted.HTOffDir = QStringLiteral("Right");
    shifted.HTValue = QStringLiteral("-0.5");
    EXPECT_NEAR(W2Pages::valuePositions(true, shifted)[17].x() - plain[17].x(), -36.0, 0.001);
    shifted.HTValue = QStringLiteral("inf");
    EXPECT_EQ(W2Pages::valuePositions(true, shifted)[17].x(), plain[17].x());
}

TEST(W2PagesTest, AmountsAboveZeroOnlyAndBoxFourteenLines)
{
    PrintSelectionW2 options;
    options.PaperType = QStringLiteral("Preprinted");
    const PageScene sheet = W2Pages::make(sampleBoxes(), options, PrintInfo::letter());
    EXPECT_NE(labelWith(sheet, QStringLiteral("1234.50")), nullptr);
    EXPECT_EQ(labelWith(sheet, QStringLiteral("-5.00")), nullptr);
    // Box 14 holds sixteen characters of the 12-point value font.
    EXPECT_NE(labelWith(sheet, QStringLiteral("Uniforms an 0.00")), nullptr);
    EXPECT_NE(labelWith(sheet, QStringLiteral("AB ")), nullptr);
    EXPECT_NE(labelWith(sheet, QStringLiteral("CD -3.00")), nullptr);
    // The retirement plan's mark in the middle of its check box, between the box's first two corners.
    const PageLabel *mark = labelWith(sheet, QStringLiteral("x"));
    ASSERT_NE(mark, nullptr);
    const std::vector<QPointF> at = W2Pages::valuePositions(true, options);
    const QPointF middle = (at[40] + at[41]) / 2;
    EXPECT_NEAR(mark->frame.center().x(), middle.x(), 0.01);
    EXPECT_NEAR(mark->frame.center().y(), middle.y(), 0.01);
    // The SSN 123.73 points right of box a's point, at x 152.69 without shift.
    const PageLabel *ssn = labelWith(sheet, QStringLiteral("111-11-1111"));
    ASSERT_NE(ssn, nullptr);
    EXPECT_NEAR(ssn->left(), 152.69, 0.01);
    EXPECT_EQ(labelWith(sheet, QStringLiteral("Copy B-To Be Filed With Employee's FEDERAL Tax Return.")), nullptr);
}

TEST(W2PagesTest, BlankPaperCarriesTheCopyCaption)
{
    PrintSelectionW2 options;
    options.CopyType = QStringLiteral("Copy D-Employer");
    const PageScene sheet = W2Pages::make(sampleBoxes(), options, PrintInfo::letter());
    const PageLabel *caption = labelWith(sheet, QStringLiteral("Copy D-For Employer."));
    ASSERT_NE(caption, nullptr);
    // Its top 125.5 mm from the sheet's top edge: the page's top is 18 points below it.
    EXPECT_NEAR(caption->top(), 734 - (125.5 * 2.8346457 - 18), 0.01);
    EXPECT_EQ(W2Pages::copyCaption(QStringLiteral("Another")), QString());
}

// Four copies on one page, each with its title; the titles and footnotes of the
// lower copies lie below the form page but on the sheet.
TEST(W2PagesTest, FourUpPageHasFourTitledCopiesWithinTheSheet)
{
    PrintSelectionW2 options;
    options.CopyType = QLatin1String(W2Pages::fourUpCopyType);
    const PageScene sheet = W2Pages::make(sampleBoxes(), options, PrintInfo::letter());
    int titles = 0;
    const PageGroup &page = static_cast<const PageGroup &>(*sheet.root().children().front());
    EXPECT_FALSE(page.clips);
    for (const PageLabel *label : labels(sheet)) {
        if (label->text == QLatin1String("Form W-2 Wage and Tax Statement"))
            ++titles;
        // On the sheet: the page sits 18 points in from its left and top edges.
        EXPECT_GE(label->left() + 18, 0) << label->text.toStdString();
        EXPECT_LE(label->right() + 18, 612) << label->text.toStdString();
        EXPECT_GE(label->bottom() + (792 - 18 - 734), 0) << label->text.toStdString();
    }
    EXPECT_EQ(titles, 4);
}

struct BoxFourteenCase {
    const char *name;
    const char *paper;
    const char *copy;
    const char *label;
    const char *amount;
    const char *line;           // as printed
    float rightEdgeMillimetres; // box 14's right edge, from the sheet's left
};

void PrintTo(const BoxFourteenCase &c, std::ostream *os)
{
    *os << c.name;
}

class BoxFourteenRule : public ::testing::TestWithParam<BoxFourteenCase>
{ };

// A box 14 line keeps as much of its label as the box holds beside the amount.
TEST_P(BoxFourteenRule, TheLineFillsItsBoxAndStaysInside)
{
    const BoxFourteenCase &c = GetParam();
    W2Boxes boxes;
    boxes.fields = {{"Other141Txt", QLatin1String(c.label)}, {"Other141", QLatin1String(c.amount)}};
    PrintSelectionW2 options;
    options.PaperType = QLatin1String(c.paper);
    options.CopyType = QLatin1String(c.copy);
    const PageScene sheet = W2Pages::make(boxes, options, PrintInfo::letter());
    const PageLabel *line = labelWith(sheet, QLatin1String(c.line));
    ASSERT_NE(line, nullptr);
    EXPECT_LE(line->right(), W2Pages::pagePoint(c.rightEdgeMillimetres, 0).x());
}

INSTANTIATE_TEST_SUITE_P(Papers, BoxFourteenRule,
                         ::testing::Values(BoxFourteenCase{"BlankPaperHoldsNineteen", "Blank",
                                                           "Copy B-Employee Federal", "Uniforms and more", "120",
                                                           "Uniforms and 120.00", 161.5f},
                                           BoxFourteenCase{"PreprintedHoldsSixteen", "Preprinted", "",
                                                           "Uniforms and more", "120", "Uniforms 120.00", 161.5f},
                                           BoxFourteenCase{"FourUpHoldsEighteen", "Blank", W2Pages::fourUpCopyType,
                                                           "Uniforms and more", "120", "Uniforms an 120.00", 71.0f},
                                           BoxFourteenCase{"AShortLabelStaysWhole", "Preprinted", "", "Union dues",
                                                           "12.5", "Union dues 12.50", 161.5f}),
                         RowName());

// One sheet for each form: the states beyond the first form's two print on further forms.
TEST(W2PagesTest, FurtherStatesPrintOnFurtherSheets)
{
    W2Boxes statement = sampleBoxes();
    statement.fields.insert(QStringLiteral("State1"), QStringLiteral("CA"));
    statement.fields.insert(QStringLiteral("State2"), QStringLiteral("NY"));
    statement.furtherStates = {{QStringLiteral("OR"), QString(), 500, 6},
                               {QStringLiteral("TX"), QStringLiteral("TX-998877"), 2000000, 0},
                               {QStringLiteral("WA"), QString(), 300, 0}};
    PrintSelectionW2 options;
    options.PaperType = QStringLiteral("Preprinted");
    const std::vector<PageScene> sheets = W2Pages::sheets(statement, options, PrintInfo::letter());
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_NE(labelWith(sheets[0], QStringLiteral("1234.50")), nullptr);
    EXPECT_EQ(labelWith(sheets[0], QStringLiteral("OR")), nullptr);
    for (const char *text : {"OR", "5.00", "0.06", "TX", "TX-998877", "20000.00", "111-11-1111", "Acme Tools"})
        EXPECT_NE(labelWith(sheets[1], QLatin1String(text)), nullptr) << text;
    EXPECT_EQ(labelWith(sheets[1], QStringLiteral("1234.50")), nullptr);
    EXPECT_EQ(labelWith(sheets[1], QStringLiteral("x")), nullptr);
    EXPECT_NE(labelWith(sheets[2], QStringLiteral("WA")), nullptr);
}
