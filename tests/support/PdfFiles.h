// PdfFiles: where tests leave their PDFs, and what poppler's tools read from them.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The build folder's tests/output/ + fileName; the folder is made.
QString testOutputPath(const QString &fileName);

// pdftotext of the file, in reading order with its layout kept; empty when it fails.
QString pdfText(const QString &path);
// The same of one page (from 1).
QString pdfPageText(const QString &path, int page);

// One word of a PDF and its box, as pdftotext -bbox reads them.
struct PdfWord {
    int page = 0; // from 1
    QString text; // HTML-escaped, as pdftotext writes it
    QRectF box;   // points from the sheet's top-left corner, y down
};

// Every word of the file in reading order; empty when pdftotext fails.
std::vector<PdfWord> pdfWords(const QString &path);

// The box of a word on the first page that holds it (points from the page's
// top-left corner, y down); a null box when no page holds it.
QRectF pdfWordBox(const QString &path, const QString &word);

// Where a word stands on the first page that holds it: its top edge in points
// from the page's top; -1 when no page holds it.
double pdfWordTop(const QString &path, const QString &word);

// The words of the file that run off their page or over another word of it,
// one line for each ("page 1: \"Quarter\" runs off the page"), as a test
// prints them; empty when none.
std::string crowdedWords(const QString &path);

// pdffonts of the file: one line per font with its type and whether it is embedded.
QString pdfFonts(const QString &path);

// The object number of the image each drawing of an image draws (pdfimages -list),
// in page order: an image embedded once shows the same number at every drawing.
QStringList pdfImageObjects(const QString &path);

// The page count and the first page's size in points, by pdfinfo; 0 and empty when it fails.
int pdfPageCount(const QString &path);
QSizeF pdfPageSize(const QString &path);

// Renders every page to PNG beside the file (pdftoppm -png -r 72: <path without .pdf>-<n>.png)
// for people to look at; returns whether pdftoppm succeeded.
bool renderPdfPages(const QString &path);
