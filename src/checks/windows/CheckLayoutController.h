// CheckLayoutController: the check layout designer: pick an item of the check, move it, restyle or hide it, save the layout.
#pragma once

#include "checks/Check.h"
#include "store/DataTable.h"

#include <QDialog>

#include <optional>

class PageScene;
class PageView;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

// Works on copies of the company's layout rows and bank row; nothing reaches
// the company file before Save, which writes every row in one transaction.
// Closing with changes not saved asks first.
class CheckLayoutController : public QDialog
{
    Q_OBJECT

public:
    explicit CheckLayoutController(QWidget *parent = nullptr);

    const DataTable &layout() const { return T200; }
    PageView *preview() const { return boxView; }

public Q_SLOTS:
    void itemPickerChanged();
    void saveClicked();
    void restoreToDefaultsClicked();
    void closeClicked();
    void helpClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void buildForm();
    void redrawCheck();
    // Tints the picked item of the preview (a line is drawn in the tint's colour).
    void highlightPicked(PageScene &scene) const;
    void showItemPanel();
    // The layout row of the picked item.
    int pickedRow() const;
    // The picked item's size in the preview, in inches.
    QSizeF pickedSize() const;
    void setCell(int column, const Cell &value);
    void positionTyped(QLineEdit *field, int column);
    // A stepper copies its value into its position field, which then moves the item.
    void positionStepped(QLineEdit *field, double inches, int column);
    void changed();

    DataTable T200;
    DataTable companyInfoTable;
    Check defaultCheck;
    bool alreadySaved = false;
    bool m_showing = false;             // the panel is being filled: no change to record
    std::optional<QPointF> m_dragStart; // where a drag of the picked item began, in points
    PageView *boxView = nullptr;
    QComboBox *itemPicker = nullptr;
    QLineEdit *xPositionField = nullptr;
    QLineEdit *yPositionField = nullptr;
    QLineEdit *xEndPositionField = nullptr;
    QLineEdit *yEndPositionField = nullptr;
    QDoubleSpinBox *xPositionStepper = nullptr;
    QDoubleSpinBox *yPositionStepper = nullptr;
    QDoubleSpinBox *xEndPositionStepper = nullptr;
    QDoubleSpinBox *yEndPositionStepper = nullptr;
    QLineEdit *itemText = nullptr;
    QComboBox *fontPicker = nullptr;
    QDoubleSpinBox *fontSizePicker = nullptr;
    QComboBox *fontStylePicker = nullptr;
    QComboBox *lineSizePopup = nullptr;
    QCheckBox *hideCheckbox = nullptr;
    QCheckBox *displayMICRCheckbox = nullptr;
};
