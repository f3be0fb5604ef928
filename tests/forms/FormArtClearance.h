// FormArtClearance: which values printed on a form page come too near the lines and captions of the page's art.
#pragma once

#include <QStringList>

#include <vector>

class PageScene;

// The labels of the sheet whose ink comes within `clearance` points of the ink
// of its page art (the sheet's images identified "Art"): each as its
// identifier, text and place in its page; empty when every value stands clear of every border,
// divider and caption. The art and the values are drawn apart at 4 pixels a
// point; the sheet is left as it was.
QStringList valuesTouchingArt(PageScene &sheet, qreal clearance = 1.0);

// Prints the sheets (made for PrintInfo::letter()) to a Letter PDF at `path`,
// for people to render and look at; returns whether every sheet went out.
bool printSheets(std::vector<PageScene> sheets, const QString &path);
