// PdfFiles: where tests leave their PDFs, and what poppler's tools read from them.
#pragma once

#include <QSizeF>
#include <QString>

// The build folder's tests/output/ + fileName; the folder is made.
QString testOutputPath(const QString &fileName);

// pdftotext of the file, in reading order with its layout kept; empty when it fails.
QString pdfText(const QString &path);

// Where a word stands on the first page that holds it: its top edge in points
// from the page's top (pdftotext -bbox); -1 when no page holds it.
double pdfWordTop(const QString &path, const QString &word);

// pdffonts of the file: one line per font with its type and whether it is embedded.
QString pdfFonts(const QString &path);

// The page count and the first page's size in points, by pdfinfo; 0 and empty when it fails.
int pdfPageCount(const QString &path);
QSizeF pdfPageSize(const QString &path);

// Renders every page to PNG beside the file (pdftoppm -png -r 72: <path without .pdf>-<n>.png)
// for people to look at; returns whether pdftoppm succeeded.
bool renderPdfPages(const QString &path);
