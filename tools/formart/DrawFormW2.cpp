// Draws our own art of Form W-2 for 2023 (the blank-paper copy: boxes, captions,
// title), laid out after the published form so that every value the program
// prints lands in its box. Usage: drawformw2 <output folder>
#include "FormArtCanvas.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

// The program cuts 3271 x 2251 pixels at (45, 24) out of the picture and draws
// them 193 x 132.8 mm large, 11.5 mm from the sheet's left and 8 mm from its top.
// Here every length is in millimetres from the top-left corner of that cut-out,
// y downwards; the canvas takes y upwards, so y is passed negated.
const QSize pictureSize(3316, 2275);
constexpr qreal pixelsPerMillimetre = 3271.0 / 193.0;

class W2Art
{
public:
    W2Art()
        : m_canvas(pictureSize, 0, -45 / pixelsPerMillimetre, 24 / pixelsPerMillimetre, pixelsPerMillimetre)
    { }

    // A box from (x1, y1) to (x2, y2) with its caption at the top left.
    void box(qreal x1, qreal y1, qreal x2, qreal y2, const QString &caption = {}, qreal lineWidth = 0.2)
    {
        m_canvas.box(x1, -y2, x2 - x1, y2 - y1, lineWidth);
        if (!caption.isEmpty())
            text(x1 + 0.6, y1 + 2.2, caption, 1.9);
    }
    void text(qreal x, qreal baseline, const QString &words, qreal size, bool bold = false)
    {
        m_canvas.text(x, -baseline, words, size, bold);
    }
    void checkBox(qreal x1, qreal y1, qreal x2, qreal y2) { m_canvas.box(x1, -y2, x2 - x1, y2 - y1, 0.25); }
    bool save(const QString &path) { return m_canvas.save(path); }

private:
    FormArtCanvas m_canvas;
};

void draw(W2Art &art)
{
    art.box(0.5, 1, 192.5, 107.5, {}, 0.45);
    // Top row: box a and the OMB number.
    art.box(0.5, 1, 44, 10.6, QStringLiteral("22222"));
    art.box(44, 1, 106, 10.6, QStringLiteral("a  Employee's social security number"));
    art.box(106, 1, 192.5, 10.6, QStringLiteral("OMB No. 1545-0008"));
    art.text(150, 8.5, QStringLiteral("Safe, accurate, FAST! Use IRS e-file"), 2.0, true);

    // The employer and the employee, on the left.
    art.box(0.5, 10.6, 106, 19.4, QStringLiteral("b  Employer identification number (EIN)"));
    art.box(0.5, 19.4, 106, 44.6, QStringLiteral("c  Employer's name, address, and ZIP code"));
    art.box(0.5, 44.6, 106, 53.4, QStringLiteral("d  Control number"));
    art.box(0.5, 53.4, 106, 90.2, QStringLiteral("e  Employee's first name and initial"));
    art.text(54.2, 55.6, QStringLiteral("Last name"), 1.9);
    art.text(98, 55.6, QStringLiteral("Suff."), 1.9);
    art.text(1.1, 89.4, QStringLiteral("f  Employee's address and ZIP code"), 1.9);

    // Boxes 1 to 12 on the right.
    const qreal rows[] = {10.6, 19.4, 27.8, 36.4, 44.7, 53.3, 61.7};
    const char *pairs[][2] = {{"1  Wages, tips, other compensation", "2  Federal income tax withheld"},
                              {"3  Social security wages", "4  Social security tax withheld"},
                              {"5  Medicare wages and tips", "6  Medicare tax withheld"},
                              {"7  Social security tips", "8  Allocated tips"},
                              {"9", "10  Dependent care benefits"},
                              {"11  Nonqualified plans", "12a  See instructions for box 12"}};
    for (int row = 0; row < 6; ++row) {
        art.box(106, rows[row], 150, rows[row + 1], QString::fromUtf8(pairs[row][0]));
        art.box(150, rows[row], 192.5, rows[row + 1], QString::fromUtf8(pairs[row][1]));
    }
    art.box(106, 61.7, 150, 70.4, QStringLiteral("13  Statutory     Retirement    Third-party"));
    art.text(106.6, 65.6, QStringLiteral("     employee        plan            sick pay"), 1.6);
    for (const qreal left : {109.4, 122.1, 135.1})
        art.checkBox(left - 0.6, 66.6, left + 2.5, 70.0);
    art.box(106, 70.4, 150, 90.2, QStringLiteral("14  Other"));
    const qreal box12[] = {53.3, 61.7, 70.4, 78.8, 87.2};
    const char *codes[] = {"12a", "12b", "12c", "12d"};
    for (int line = 0; line < 4; ++line) {
        art.box(150, box12[line], 192.5, box12[line + 1], line == 0 ? QString() : QString::fromUtf8(codes[line]));
        art.box(150, box12[line] + 2.6, 160.6, box12[line + 1]);
        // "Code" runs down a narrow column at the box's left, the code beside it.
        const QString code = QStringLiteral("Code");
        for (int letter = 0; letter < int(code.size()); ++letter)
            art.text(150.5, box12[line] + 3.9 + 1.3 * letter, code.at(letter), 1.3);
    }
    art.box(150, 87.2, 192.5, 90.2);

    // Boxes 15 to 20, two lines.
    const std::pair<qreal, const char *> columns[] = {{0.5, "15  State"},
                                                      {14.4, "Employer's state ID number"},
                                                      {56.8, "16  State wages, tips, etc."},
                                                      {87.3, "17  State income tax"},
                                                      {115.3, "18  Local wages, tips, etc."},
                                                      {146.3, "19  Local income tax"},
                                                      {174.3, "20  Locality name"}};
    for (size_t c = 0; c < std::size(columns); ++c) {
        const qreal right = c + 1 < std::size(columns) ? columns[c + 1].first : 192.5;
        art.box(columns[c].first, 90.2, right, 99.9, QString::fromUtf8(columns[c].second));
        art.box(columns[c].first, 99.9, right, 107.5);
    }

    // The title below the form; the copy's caption is printed under it.
    art.text(1, 113.2, QStringLiteral("Form"), 2.2);
    art.text(8, 113.8, QStringLiteral("W-2"), 5.0, true);
    art.text(22, 113.2, QStringLiteral("Wage and Tax Statement"), 3.6, true);
    art.text(96, 114.2, QStringLiteral("2023"), 6.0, true);
    art.text(128, 111.4, QStringLiteral("Department of the Treasury\u2014Internal Revenue Service"), 2.0);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawformw2 <output folder>\n");
        return 2;
    }
    W2Art art;
    draw(art);
    if (!art.save(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("W2SHORT.png")))) {
        std::fprintf(stderr, "drawformw2: cannot write W2SHORT.png\n");
        return 1;
    }
    return 0;
}
