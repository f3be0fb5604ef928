// PageStyle: the look shared by the Tools, Reports and Forms pages: the title and the coloured buttons.
#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace PageStyle {

// The toolkit's standard colours the pages paint their buttons with.
inline const QColor systemBlue{0, 122, 255};
inline const QColor systemBrown{162, 132, 94};

// The large bold title at the top of a page.
QLabel *heading(const QString &text, QWidget *parent);

// Gives the button the background colour, with white text on it.
void setButtonColour(QPushButton *button, const QColor &colour);

} // namespace PageStyle
