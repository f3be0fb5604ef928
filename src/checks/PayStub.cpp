#include "checks/PayStub.h"

#include "checks/CheckMeasures.h"
#include "print/PageBox.h"
#include "print/PageGroup.h"
#include "print/PageLabel.h"
#include "print/PrintFonts.h"

namespace {

constexpr qreal stubFontSize = 8.0;
constexpr qreal ruleHeight = 1.0;

// Places in inches on letter paper.
constexpr float headerPlaces[] = {0.0f, 2.5f, 4.4f, 5.1f, 6.0f, 6.95f};
constexpr float hourPlaces[] = {0.0f, 1.5f, 2.1f, 2.5f, 3.7f, 4.4f};
constexpr float headerDepth = 0.25f;
constexpr float earningsWidth = 4.75f;
constexpr float rateRight = 2.75f;
constexpr float amountRight = 3.75f;
constexpr float yearToDateRight = 4.75f;
constexpr float taxesLeft = 5.0f;
constexpr float taxesWidth = 3.0f;
constexpr float taxAmountRight = 7.0f;
constexpr float taxYearToDateRight = 8.0f;

// Puts the stub's labels and rules into its band.
class StubLayout
{
public:
    StubLayout(PageGroup &band, double width, double height)
        : m_band(band)
        , m_inch(float(width) / float(CheckMeasures::widthInches))
        , m_height(height)
        , m_regular(PrintFonts::font(QStringLiteral("Times New Roman"), stubFontSize))
        , m_bold(PrintFonts::font(QStringLiteral("Times New Roman"), stubFontSize, FontTrait::Bold))
    { }

    // A place given in inches, as the product in single precision.
    double at(float inches) const { return double(inches * m_inch); }
    const QFont &regular() const { return m_regular; }
    const QFont &bold() const { return m_bold; }

    // A label whose top edge lies `depth` below the band's top; returns its height.
    qreal label(const QString &text, const QFont &font, double x, double depth)
    {
        auto &label = m_band.make<PageLabel>(text, font);
        label.sizeToFit();
        label.setOrigin(x, m_height - depth - label.height());
        return label.height();
    }

    void rightAligned(const QString &text, double right, double depth)
    {
        if (text.isEmpty())
            return;
        auto &label = m_band.make<PageLabel>(text, m_regular);
        label.sizeToFit();
        label.setOrigin(right - label.width(), m_height - depth - label.height());
    }

    // A black rule one point high lying directly above the labels at `depth`.
    void rule(double x, double depth, double width)
    {
        m_band.add(PageBox::rule(QRectF(x, m_height - depth, width, ruleHeight)));
    }

    // A row of a column: its caption at `left`, then its figures right-aligned.
    void row(const PayStubFigures::Row &row, double left, double rate, double amount, double yearToDate, double depth)
    {
        label(row.caption, m_regular, left, depth);
        rightAligned(row.rateAndHours, rate, depth);
        rightAligned(row.amount, amount, depth);
        rightAligned(row.yearToDate, yearToDate, depth);
    }

    // The places of a line from `first` on, the first `boldPlaces` of the line in bold.
    void places(const PayStubFigures::Places &texts, const float (&inches)[6], double depth, std::size_t first = 0,
                std::size_t boldPlaces = 0)
    {
        for (std::size_t place = first; place < texts.size(); ++place)
            label(texts[place], place < boldPlaces ? m_bold : m_regular, at(inches[place]), depth);
    }

private:
    PageGroup &m_band;
    float m_inch;
    double m_height;
    QFont m_regular;
    QFont m_bold;
};

} // namespace

void drawPayStub(PageGroup &band, const PayStubFigures &figures, const BandGeometry &geometry)
{
    band.setSize(geometry.width - 2 * geometry.horizontalShift, geometry.height - geometry.verticalShift);
    if (!figures.problem.isEmpty())
        return;
    StubLayout stub(band, geometry.width, geometry.height);

    // The header; the company name, made first, gives the line height.
    const double top = stub.at(headerDepth);
    const qreal lineHeight = stub.label(figures.header[0][0], stub.bold(), stub.at(headerPlaces[0]), top);
    stub.places(figures.header[0], headerPlaces, top, 1, 2);
    for (std::size_t line = 1; line < figures.header.size(); ++line)
        stub.places(figures.header[line], headerPlaces, top + double(line) * lineHeight);

    // The captions between their rules, one empty line below the header.
    const double captions = top + 5 * lineHeight;
    for (const double depth : {captions, captions + lineHeight}) {
        stub.rule(0, depth, stub.at(earningsWidth));
        stub.rule(stub.at(taxesLeft), depth, stub.at(taxesWidth));
    }
    stub.label(QStringLiteral("Earnings"), stub.regular(), 0, captions);
    stub.rightAligned(QStringLiteral("Rate/Hours"), stub.at(rateRight), captions);
    stub.rightAligned(QStringLiteral("Amount"), stub.at(amountRight), captions);
    stub.rightAligned(QStringLiteral("YTD Amt"), stub.at(yearToDateRight), captions);
    stub.label(QStringLiteral("Taxes/Deductions"), stub.regular(), stub.at(taxesLeft), captions);
    stub.rightAligned(QStringLiteral("Amount"), stub.at(taxAmountRight), captions);
    stub.rightAligned(QStringLiteral("YTD Amt"), stub.at(taxYearToDateRight), captions);

    // Earnings, gross pay and the hours of paid time off and vacation.
    double earnings = captions + lineHeight;
    const auto earningsRow = [&stub](const PayStubFigures::Row &row, double depth) {
        stub.row(row, 0, stub.at(rateRight), stub.at(amountRight), stub.at(yearToDateRight), depth);
    };
    for (const PayStubFigures::Row &row : figures.earnings) {
        earningsRow(row, earnings);
        earnings += lineHeight;
    }
    stub.rule(0, earnings, stub.at(earningsWidth));
    earningsRow(figures.gross, earnings);
    if (figures.hoursShown) {
        stub.places(figures.hours[0], hourPlaces, earnings + lineHeight);
        stub.places(figures.hours[1], hourPlaces, earnings + 2 * lineHeight);
    }

    // Taxes, the deductions in use right below them, and net pay.
    const auto taxRow = [&stub](const PayStubFigures::Row &row, double depth) {
        stub.row(row, stub.at(taxesLeft), 0, stub.at(taxAmountRight), stub.at(taxYearToDateRight), depth);
    };
    double taxes = captions + lineHeight;
    for (const PayStubFigures::Row &row : figures.taxes) {
        taxRow(row, taxes);
        taxes += lineHeight;
    }
    for (const PayStubFigures::Row &row : figures.deductions) {
        taxRow(row, taxes);
        taxes += lineHeight;
    }
    stub.rule(stub.at(taxesLeft), taxes, stub.at(taxesWidth));
    taxRow(figures.net, taxes);
    if (!figures.deferredPayBack.isEmpty())
        stub.label(figures.deferredPayBack, stub.regular(), stub.at(taxesLeft), taxes + lineHeight);
}
