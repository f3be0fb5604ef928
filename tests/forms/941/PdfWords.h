// PdfWords: the words of a PDF with their boxes, as pdftotext -bbox reads them, and the golden page dumps of these tests.
#pragma once

#include <QRectF>
#include <QString>

#include <vector>

struct PdfWord {
    int page = 0;  // from 1
    QString text;
    QRectF box;    // points from the sheet's top-left corner, y down
};

// Every word of the file in reading order; empty when pdftotext fails.
std::vector<PdfWord> pdfWords(const QString &path);

// The sheet rectangle (top-left origin) of a box given in form page points
// (bottom-left origin) on a form page placed 18 points in from the sheet's
// left and top edges.
QRectF sheetRect(qreal x, qreal y, qreal width, qreal height);

// Fails the test when the text differs from tests/forms/941/golden/<name>; with
// BRINDLEWAY_WRITE_GOLDEN=1 the file is written instead (review the diff).
void expectMatchesGolden(const QString &name, const QString &text);
