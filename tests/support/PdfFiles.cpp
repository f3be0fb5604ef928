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
    return runTool(QStringLiteral("pdfinfo"), { path });
}

}  // namespace

QString testOutputPath(const QString &fileName)
{
    const QString folder = QStringLiteral(BRINDLEWAY_TEST_OUTPUT);
    QDir().mkpath(folder);
    return QDir(folder).filePath(fileName);
}

QString pdfText(const QString &path)
{
    return runTool(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
}

QString pdfPageText(const QString &path, int page)
{
    const QString number = QString::number(page);
    return runTool(QStringLiteral("pdftotext"),
        { QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-layout"), path,
            QStringLiteral("-") });
}

std::vector<PdfWord> pdfWords(const QString &path)
{
    const QString html = runTool(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), path, QStringLiteral("-") });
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
        words.push_back({ page, match.captured(5), QRectF(topLeft, bottomRight) });
    }
    return words;
}

double pdfWordTop(const QString &path, const QString &word)
{
    const QString escaped = word.toHtmlEscaped();
    for (const PdfWord &found : pdfWords(path)) {
        if (found.text == escaped)
            return found.box.top();
    }
    return -1.0;
}

QString pdfFonts(const QString &path)
{
    return runTool(QStringLiteral("pdffonts"), { path });
}

QStringList pdfImageObjects(const QString &path)
{
    // page num type width height color comp bpc enc interp object generation ...
    const QRegularExpression drawing(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image\\s+(?:\\S+\\s+){7}(\\d+)\\s"),
                                     QRegularExpression::MultilineOption);
    const QString list = runTool(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path });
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
    return { match.captured(1).toDouble(), match.captured(2).toDouble() };
}

bool renderPdfPages(const QString &path)
{
    QString stem = path;
    if (stem.endsWith(QLatin1String(".pdf")))
        stem.chop(4);
    QProcess process;
    process.start(
        QStringLiteral("pdftoppm"), { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"), path, stem });
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
