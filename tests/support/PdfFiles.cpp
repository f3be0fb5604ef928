#include "support/PdfFiles.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace {

// The standard output of a poppler tool; empty when it cannot run or fails.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfInfo(const QString &path)
{
    return runTool(QStringLiteral("pdfinfo"), {path});
}

} // namespace

QString testOutputPath(const QString &fileName)
{
    const QString folder = QStringLiteral(BRINDLEWAY_TEST_OUTPUT);
    QDir().mkpath(folder);
    return QDir(folder).filePath(fileName);
}

QString pdfText(const QString &path)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QString pdfPageText(const QString &path, int page)
{
    const QString number = QString::number(page);
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-layout"), path,
                    QStringLiteral("-")});
}

std::vector<PdfWord> pdfWords(const QString &path)
{
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression token(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    int page = 0;
    for (const QRegularExpressionMatch &match : token.globalMatch(html)) {
        if (match.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({page, match.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

QRectF pdfWordBox(const QString &path, const QString &word)
{
    const QString escaped = word.toHtmlEscaped();
    for (const PdfWord &found : pdfWords(path)) {
        if (found.text == escaped)
            return found.box;
    }
    return {};
}

double pdfWordTop(const QString &path, const QString &word)
{
    const QRectF box = pdfWordBox(path, word);
    return box.isNull() ? -1.0 : box.top();
}

std::string crowdedWords(const QString &path)
{
    // Boxes that only touch, as pdftotext measures a line's words, are not crowded.
    constexpr qreal touching = 0.25;
    const QRectF page(QPointF(0, 0), pdfPageSize(path));
    const std::vector<PdfWord> words = pdfWords(path);
    QStringList crowded;
    const auto quoted = [](const PdfWord &word) { return QLatin1Char('"') + word.text + QLatin1Char('"'); };
    for (std::size_t one = 0; one < words.size(); ++one) {
        const PdfWord &word = words[one];
        const QString where = QStringLiteral("page %1: ").arg(word.page);
        if (!page.contains(word.box))
            crowded << where + quoted(word) + QStringLiteral(" runs off the page");
        const QRectF inner = word.box.adjusted(touching, touching, -touching, -touching);
        for (std::size_t other = one + 1; other < words.size() && words[other].page == word.page; ++other)
            if (inner.intersects(words[other].box))
                crowded << where + quoted(word) + QStringLiteral(" runs over ") + quoted(words[other]);
    }
    return crowded.join(QLatin1Char('\n')).toStdString();
}

QString pdfFonts(const QString &path)
{
    return runTool(QStringLiteral("pdffonts"), {path});
}

QStringList pdfImageObjects(const QString &path)
{
    // page num type width height color comp bpc enc interp object generation ...
    const QRegularExpression drawing(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image\\s+(?:\\S+\\s+){7}(\\d+)\\s"),
                                     QRegularExpression::MultilineOption);
    const QString list = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    QStringList objects;
    for (const QRegularExpressionMatch &match : drawing.globalMatch(list))
        objects << match.captured(1);
    return objects;
}

int pdfPageCount(const QString &path)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(pdfInfo(path));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QSizeF pdfPageSize(const QString &path)
{
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(pdfInfo(path));
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

bool renderPdfPages(const QString &path)
{
    QString stem = path;
    if (stem.endsWith(QLatin1String(".pdf")))
        stem.chop(4);
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"), path, stem});
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
