// Draws our own picture of Form W-3 for 2023 (Transmittal of Wage and Tax
// Statements) for the W-3 window's preview: the boxes where the program prints
// each value, laid out after the published form. Usage: drawformw3 <output folder>
#include "FormArtCanvas.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

// The picture is the 576 x 734 point form page at 1.5625 pixels a point, white
// below it; lengths here are millimetres from the sheet's top-left corner, y
// down (the page starts 6.35 mm in from the sheet's left and top edges).
const QSize pictureSize(900, 1212);
constexpr qreal pixelsPerMillimetre = 2.8346457 * 1.5625;
constexpr qreal pageInset = 18 / 2.8346457;

class W3Art
{
public:
    W3Art()
        : m_canvas(pictureSize, 0, pageInset, -pageInset, pixelsPerMillimetre)
    { }

    void box(qreal x1, qreal y1, qreal x2, qreal y2, const QString &caption = {})
    {
        m_canvas.box(x1, -y2, x2 - x1, y2 - y1, 0.25);
        if (!caption.isEmpty())
            text(x1 + 0.8, y1 + 2.6, caption, 2.1);
    }
    void text(qreal x, qreal baseline, const QString &words, qreal size, bool bold = false)
    {
        m_canvas.text(x, -baseline, words, size, bold);
    }
    void checkBox(qreal x, qreal y) { m_canvas.box(x, -(y + 2.4), 2.4, 2.4, 0.25); }
    bool save(const QString &path) { return m_canvas.save(path); }

private:
    FormArtCanvas m_canvas;
};

void draw(W3Art &art)
{
    art.box(12, 14, 205, 136);
    art.box(12, 14, 96, 22, QStringLiteral("a  Control number"));
    art.text(120, 20, QStringLiteral("33333"), 4, true);
    art.text(150, 20, QStringLiteral("OMB No. 1545-0008"), 2.4);

    // Kind of payer and kind of employer.
    art.box(12, 22, 205, 38, QStringLiteral("b  Kind of Payer (Check one)"));
    const std::pair<qreal, const char *> payers[] = {{40.8, "941"}, {53.8, "Military"}, {66.8, "943"}, {81.3, "944"}};
    for (const auto &[x, caption] : payers) {
        art.checkBox(x, 27.7);
        art.text(x - 1, 26.8, QString::fromUtf8(caption), 2.0);
    }
    const std::pair<qreal, const char *> lower[]
        = {{40.8, "CT-1"}, {53.8, "Hshld. emp."}, {66.8, "Medicare govt. emp."}};
    for (const auto &[x, caption] : lower) {
        art.checkBox(x, 35.7);
        art.text(x - 1, 34.8, QString::fromUtf8(caption), 2.0);
    }
    art.text(104, 24.6, QStringLiteral("Kind of Employer (Check one)"), 2.1);
    const std::tuple<qreal, qreal, const char *> employers[] = {{127.2, 27.7, "None apply"},
                                                                {147.5, 27.7, "501c non-govt."},
                                                                {127.2, 35.7, "State/local non-501c"},
                                                                {147.5, 35.7, "State/local 501c"},
                                                                {166.7, 35.7, "Federal govt."}};
    for (const auto &[x, y, caption] : employers) {
        art.checkBox(x, y);
        art.text(x - 1, y - 0.9, QString::fromUtf8(caption), 2.0);
    }
    art.checkBox(189.8, 35.7);
    art.text(183, 34.8, QStringLiteral("Third-party sick pay"), 2.0);

    // The employer, on the left; the totals, on the right.
    art.box(12, 38, 55, 47.2, QStringLiteral("c  Total number of Forms W-2"));
    art.box(55, 38, 96, 47.2, QStringLiteral("d  Establishment number"));
    art.box(12, 47.2, 96, 56, QStringLiteral("e  Employer identification number (EIN)"));
    art.box(12, 56, 96, 64.6, QStringLiteral("f  Employer's name"));
    art.box(12, 64.6, 96, 90.4, {});
    art.text(12.8, 88.6, QStringLiteral("g  Employer's address and ZIP code"), 2.1);
    art.box(12, 90.4, 96, 99.6, QStringLiteral("h  Other EIN used this year"));
    art.box(12, 99.6, 29, 108.2, QStringLiteral("15  State"));
    art.box(29, 99.6, 96, 108.2, QStringLiteral("Employer's state ID number"));
    const qreal rows[] = {38, 47.2, 56, 64.6, 73.3, 83.1, 90.9, 99.6, 108.2};
    const char *pairs[][2] = {{"1  Wages, tips, other compensation", "2  Federal income tax withheld"},
                              {"3  Social security wages", "4  Social security tax withheld"},
                              {"5  Medicare wages and tips", "6  Medicare tax withheld"},
                              {"7  Social security tips", "8  Allocated tips"},
                              {"9", "10  Dependent care benefits"},
                              {"11  Nonqualified plans", "12a  Deferred compensation"},
                              {"13  For third-party sick pay use only", "12b"},
                              {"14  Income tax withheld by payer of third-party sick pay", ""}};
    for (int row = 0; row < 8; ++row) {
        art.box(96, rows[row], 150, rows[row + 1], QString::fromUtf8(pairs[row][0]));
        art.box(150, rows[row], 205, rows[row + 1], QString::fromUtf8(pairs[row][1]));
    }
    const std::pair<qreal, const char *> stateBoxes[] = {{12, "16  State wages, tips, etc."},
                                                         {55, "17  State income tax"},
                                                         {96, "18  Local wages, tips, etc."},
                                                         {150, "19  Local income tax"}};
    for (size_t c = 0; c < std::size(stateBoxes); ++c) {
        const qreal right = c + 1 < std::size(stateBoxes) ? stateBoxes[c + 1].first : 205;
        art.box(stateBoxes[c].first, 108.2, right, 116.1, QString::fromUtf8(stateBoxes[c].second));
    }
    art.box(12, 116.1, 96, 124.8, QStringLiteral("Employer's contact person"));
    art.box(96, 116.1, 205, 124.8, QStringLiteral("Employer's telephone number"));
    art.box(12, 124.8, 96, 133.4, QStringLiteral("Employer's fax number"));
    art.box(96, 124.8, 205, 133.4, QStringLiteral("Employer's email address"));

    art.text(12, 142, QStringLiteral("Form"), 2.4);
    art.text(20, 142.5, QStringLiteral("W-3"), 5.5, true);
    art.text(38, 142, QStringLiteral("Transmittal of Wage and Tax Statements"), 3.8, true);
    art.text(128, 143, QStringLiteral("2023"), 6.5, true);
    art.text(150, 141, QStringLiteral("Department of the Treasury"), 2.2);
    art.text(150, 144, QStringLiteral("Internal Revenue Service"), 2.2);
    art.text(12, 150,
             QStringLiteral("Send this entire page with the entire Copy A page of Form(s) W-2 to the Social "
                            "Security Administration (SSA)."),
             2.3);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawformw3 <output folder>\n");
        return 2;
    }
    W3Art art;
    draw(art);
    if (!art.save(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("W3.png")))) {
        std::fprintf(stderr, "drawformw3: cannot write W3.png\n");
        return 1;
    }
    return 0;
}
