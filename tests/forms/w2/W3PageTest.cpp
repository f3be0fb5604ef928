#include "forms/w2/W3Page.h"
#include "forms/w2/PrintSelectionW2.h"
#include "print/PageLabel.h"
#include "print/PrintInfo.h"
#include "support/CoreTestEnvironment.h"
#include "support/RowName.h"

#include <QHash>
#include <QLineF>

#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

namespace {

std::vector<const PageLabel *> labelsWith(const PageScene &scene, const QString &text)
{
    std::vector<const PageLabel *> found;
    for (PageItem *item : scene.root().allItems()) {
        if (auto *label = dynamic_cast<const PageLabel *>(item); label && label->text == text)
            found.push_back(label);
    }
    return found;
}

// The texts printed at a position, in print order.
QStringList textsAt(const PageScene &scene, const QPointF &point)
{
    QStringList texts;
    for (PageItem *item : scene.root().allItems()) {
        if (auto *label = dynamic_cast<const PageLabel *>(item);
            label && QLineF(label->frame.topLeft(), point).length() < 0.001)
            texts.append(label->text);
    }
    return texts;
}

void expectAt(const QPointF &point, double x, double y)
{
    EXPECT_NEAR(point.x(), x, 0.001);
    EXPECT_NEAR(point.y(), y, 0.001);
}

} // namespace

TEST(W3PageTest, SplitPhoneNumberFindsTheTenDigitsHoweverWritten)
{
    const struct {
        const char *text, *area, *rest;
    } cases[] = {{"5551234567", "555", "123-4567"},
                 {"555-123-4567", "555", "123-4567"},
                 {"(555) 123-4567", "555", "123-4567"},
                 {"555-12", "555", ""},
                 {"5", "", ""},
                 {"", "", ""}};
    for (const auto &c : cases) {
        const auto [area, rest] = W3Page::splitPhoneNumber(QString::fromLatin1(c.text));
        EXPECT_EQ(area, QLatin1String(c.area)) << c.text;
        EXPECT_EQ(rest, QLatin1String(c.rest)) << c.text;
    }
}

TEST(W3PageTest, PositionsWithoutAndWithOffsets)
{
    const W3PrintSelection none;
    const std::vector<QPointF> at = W3Page::printPositions(none);
    ASSERT_EQ(at.size(), 90u);
    expectAt(at[0], 109.559, 694.173);  // control number
    expectAt(at[5], 30.189, 623.307);   // box c
    expectAt(at[23], 264.047, 623.307); // box 1
    expectAt(at[24], 418.535, 621.323); // box 2
    W3PrintSelection moved;
    moved.HTOffDir = QStringLiteral("Left");
    moved.HTValue = QStringLiteral("0.5");
    moved.VTOffDir = QStringLiteral("Up");
    moved.VTValue = QStringLiteral("0.25");
    expectAt(W3Page::printPositions(moved)[5], -5.811, 641.307);
    moved.HTOffDir = QStringLiteral("Right");
    moved.HTValue = QStringLiteral("-0.5");
    EXPECT_NEAR(W3Page::printPositions(moved)[5].x(), -5.811, 0.001);
}

TEST(W3PageTest, MarksInTheirBoxesAndAmountsAboveZero)
{
    FormDataStruct form;
    // A full address, so that box g's last line is no lone "TX" beside box 15's.
    form.EmployerInfo.strEmployerCity = QStringLiteral("Austin");
    form.EmployerInfo.strEmployerState = QStringLiteral("TX");
    form.EmployerInfo.strEmployerZip = QStringLiteral("78701");
    form.EmployerInfo.strEmployerStateId = QStringLiteral("TX-998877");
    form.EmployerInfo.strTelephoneNumber = QStringLiteral("5551234567");
    form.CalculatedInfo.nTotalW2Forms = 2;
    form.CalculatedInfo.dTotalWages = 23960000;
    const W3PrintSelection none;
    const PageScene oneState = W3Page::make(form, none, false, PrintInfo::letter());
    ASSERT_EQ(labelsWith(oneState, QStringLiteral("TX")).size(), 1u);
    expectAt(labelsWith(oneState, QStringLiteral("TX")).front()->frame.topLeft(), 30.189, 450.394);
    EXPECT_EQ(labelsWith(oneState, QStringLiteral("239600.00")).size(), 1u);
    EXPECT_TRUE(labelsWith(oneState, QStringLiteral("0.00")).empty());
    EXPECT_EQ(labelsWith(oneState, QStringLiteral("123-4567")).size(), 1u);
    // 941 and "none apply": each mark in the middle of its check box, between the box's first two corners.
    const std::vector<QPointF> at = W3Page::printPositions(none);
    const std::vector<const PageLabel *> marks = labelsWith(oneState, QStringLiteral("x"));
    ASSERT_EQ(marks.size(), 2u);
    expectAt(marks[0]->frame.center(), (at[1].x() + at[2].x()) / 2, (at[1].y() + at[2].y()) / 2);
    expectAt(marks[1]->frame.center(), (at[70].x() + at[71].x()) / 2, (at[70].y() + at[71].y()) / 2);
}

struct StateBoxCase {
    const char *name;
    const char *companyState;           // its state ID is TX-998877
    QStringList states;                 // of the W-2s
    bool severalStates;                 // the window's box
    const char *state, *stateId, *mark; // box 15 as printed and previewed
};

void PrintTo(const StateBoxCase &c, std::ostream *os)
{
    *os << c.name;
}

class StateBoxRule : public ::testing::TestWithParam<StateBoxCase>
{ };

// The company's state ID goes with the company's state only: no state, no ID.
TEST_P(StateBoxRule, BoxFifteenNamesOneStateOrMarksSeveral)
{
    const StateBoxCase &c = GetParam();
    FormDataStruct form;
    form.EmployerInfo.strEmployerState = QLatin1String(c.companyState);
    form.EmployerInfo.strEmployerStateId = QStringLiteral("TX-998877");
    form.CalculatedInfo.states = c.states;
    QHash<QString, QString> preview;
    for (const W3Page::Value &value : W3Page::values(form, c.severalStates))
        preview.insert(QLatin1String(value.outlet), value.text);
    const QString shown = QLatin1String(*c.mark ? c.mark : c.state);
    EXPECT_EQ(preview.value(QStringLiteral("lb_151")), shown);
    EXPECT_EQ(preview.value(QStringLiteral("lb_152")), QLatin1String(c.stateId));

    const PageScene sheet = W3Page::make(form, W3PrintSelection(), c.severalStates, PrintInfo::letter());
    const std::vector<QPointF> at = W3Page::printPositions(W3PrintSelection());
    EXPECT_EQ(textsAt(sheet, at[15]), shown.isEmpty() ? QStringList() : QStringList{shown});
    EXPECT_EQ(textsAt(sheet, at[16]), *c.stateId ? QStringList{QLatin1String(c.stateId)} : QStringList());
    EXPECT_EQ(labelsWith(sheet, QStringLiteral("TX-998877")).size(), *c.stateId ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    States, StateBoxRule,
    ::testing::Values(StateBoxCase{"TheCompanysState", "TX", {"TX"}, false, "TX", "TX-998877", ""},
                      StateBoxCase{"AnotherStateHasNoId", "TX", {"NY"}, false, "NY", "", ""},
                      StateBoxCase{"SeveralStatesAreMarked", "TX", {"CA", "NY", "TX"}, true, "", "", "x"},
                      StateBoxCase{"NoW2sNameTheCompanysState", "TX", {}, false, "TX", "TX-998877", ""},
                      StateBoxCase{"NoStateAnywhereLeavesBoxFifteenEmpty", "", {}, false, "", "", ""},
                      StateBoxCase{"ACompanyWithoutAStateNamesTheW2sState", "", {"NY"}, false, "NY", "", ""},
                      StateBoxCase{"ACompanyWithoutAStateMarksSeveral", "", {"CA", "NY"}, true, "", "", "x"}),
    RowName());
