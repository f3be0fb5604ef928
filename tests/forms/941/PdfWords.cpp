#include "PdfWords.h"

#include "support/CoreTestEnvironment.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

std::vector<PdfWord> pdfWords(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression token(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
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

QRectF sheetRect(qreal x, qreal y, qreal width, qreal height)
{
    constexpr qreal inset = 18;
    constexpr qreal pageHeight = 734;
    return QRectF(inset + x, inset + pageHeight - y - height, width, height);
}

void expectMatchesGolden(const QString &name, const QString &text)
{
    const QString path = QStringLiteral(BRINDLEWAY_SOURCE_DIR "/tests/forms/941/golden/") + name;
    if (qEnvironmentVariableIntValue("BRINDLEWAY_WRITE_GOLDEN") == 1) {
        writeFile(path, text.toUtf8());
        return;
    }
    EXPECT_EQ(QString::fromUtf8(readFile(path)).toStdString(), text.toStdString()) << "golden file " << path.toStdString();
}
