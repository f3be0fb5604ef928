#include "forms/w2/PrintSelectionW2.h"
#include "forms/w2/W2Pages.h"
#include "print/PageLabel.h"
#include "print/PrintInfo.h"
#include "support/CoreTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

W2Boxes sampleBoxes()
{
    W2Boxes boxes;
    boxes.fields = {{"SocialSecurity", "111-11-1111"}, {"ntb_WAGES", "1234.5"}, {"ntb_FITW", "0"},
                    {"ntb_SoSW", "-5"}, {"CompanyName", "Acme Tools"}, {"Other141Txt", "Uniforms and more"},
                    {"Other141", "0"}, {"Other142Txt", "AB"}, {"Other143Txt", "CD"}, {"Other143", "-3"}};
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
    EXPECT_NE(labelWith(sheet, QStringLiteral("Uniform 0.00")), nullptr);
    EXPECT_NE(labelWith(sheet, QStringLiteral("AB ")), nullptr);
    EXPECT_NE(labelWith(sheet, QStringLiteral("CD -3.00")), nullptr);
    EXPECT_NE(labelWith(sheet, QStringLiteral("x")), nullptr);     // retirement plan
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
