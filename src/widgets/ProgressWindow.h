// openProgress: the progress dialog of a long piece of work, modal for its window and named after it.
#pragma once

#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

// A progress dialog of `window`, named `outlet`, shown at once with `text`, 0 of
// `maximum` done and a Cancel button; it stays until its owner ends it. It
// takes the window's title, so a screen reader says whose work it counts.
std::unique_ptr<QProgressDialog> openProgress(QWidget *window, const QString &outlet, const QString &text, int maximum);
