// PrintShiftControls: the shift of a printout on pre-printed paper: a horizontal and a vertical value in inches, each with its direction.
#pragma once

class QGridLayout;
class QLineEdit;
class QRadioButton;
class QWidget;

struct PrintShiftControls {
    // Makes the six controls on `window` under their outlet names.
    explicit PrintShiftControls(QWidget *window);

    // Puts them in two rows of the grid from (row, column): value, then its two directions.
    void addTo(QGridLayout &grid, int row, int column) const;

    QLineEdit *ntb_HOV; // horizontal value, inches
    QRadioButton *radioButton_Left;
    QRadioButton *radioButton_Right;
    QLineEdit *ntb_VOV; // vertical value, inches
    QRadioButton *radioButton_Up;
    QRadioButton *radioButton_Down;
};
