#include "checks/windows/CheckLayoutController.h"

#include "checks/CheckLayout.h"
#include "checks/CheckLayoutStore.h"
#include "checks/CheckMeasures.h"
#include "checks/CheckPreview.h"
#include "checks/CheckTables.h"
#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/NumberText.h"
#include "platform/WebPages.h"
#include "print/PageBox.h"
#include "print/PageItem.h"
#include "print/PageMeasures.h"
#include "print/PageView.h"
#include "store/CompanyColumns.h"
#include "store/CompanyConnections.h"
#include "store/Helpers.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <tuple>

namespace {

enum LayoutCell : int {
    ItemText = 2,
    FontName = 3,
    FontSize = 4,
    FontStyle = 5,
    LineSize = 7,
    PosX = 8,
    PosY = 9,
    PosXEnd = 10,
    PosYEnd = 11,
    Visible = 12
};
constexpr double stepInches = 0.0625; // one stepper click moves an item by a sixteenth of an inch

LayoutEdge edgeOf(int column)
{
    switch (column) {
    case PosY:
        return LayoutEdge::Top;
    case PosXEnd:
        return LayoutEdge::Right;
    case PosYEnd:
        return LayoutEdge::Bottom;
    default:
        return LayoutEdge::Left;
    }
}

} // namespace

CheckLayoutController::CheckLayoutController(QWidget *parent)
    : QDialog(parent)
    , defaultCheck(sampleCheck())
{
    setObjectName(QStringLiteral("Id_Window_LayoutSetup"));
    setWindowTitle(QStringLiteral("Check Layout"));
    defaultCheck.memo = QStringLiteral("Memo");
    defaultCheck.note1 = QStringLiteral("Note 1 Test");
    defaultCheck.note2 = QStringLiteral("Note 2 Test");
    try {
        const CheckTables tables = CheckTables::read(*CompanyConnections::current(), CompanyConnections::folder());
        T200 = tables.layout;
        companyInfoTable = tables.company;
    } catch (const SQLiteError &error) {
        Console::print(QStringLiteral("The check layout could not be read: ") + error.message());
    }
    buildForm();
    itemPickerChanged();
    alreadySaved = true; // nothing changed yet
}

void CheckLayoutController::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    boxView = new PageView(this);
    boxView->setObjectName(QStringLiteral("boxView"));
    boxView->installEventFilter(this);
    layout->addWidget(boxView);

    auto *panel = new QFormLayout;
    itemPicker = new QComboBox(this);
    itemPicker->setObjectName(QStringLiteral("itemPicker"));
    itemPicker->setAccessibleName(QStringLiteral("Item"));
    for (auto entry = idBook().cbegin(); entry != idBook().cend(); ++entry) {
        if (entry.value() < CheckLayoutStore::firstVoucherRow || entry.value() > CheckLayoutStore::lastVoucherRow)
            itemPicker->addItem(entry.key(), entry.value());
    }
    connect(itemPicker, &QComboBox::currentIndexChanged, this, &CheckLayoutController::itemPickerChanged);
    panel->addRow(QStringLiteral("Item"), itemPicker);

    // A position field and its stepper beside it.
    const auto positionControls = [this, panel](const QString &outlet, const QString &caption, int column,
                                                double maximum, QLineEdit *&field, QDoubleSpinBox *&stepper) {
        field = new QLineEdit(this);
        field->setObjectName(outlet + QStringLiteral("Field"));
        field->setAccessibleName(caption);
        QLineEdit *const typed = field;
        connect(field, &QLineEdit::editingFinished, this, [this, typed, column] { positionTyped(typed, column); });
        stepper = new QDoubleSpinBox(this);
        stepper->setObjectName(outlet + QStringLiteral("Stepper"));
        stepper->setAccessibleName(caption);
        stepper->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        stepper->setRange(0, maximum);
        stepper->setDecimals(4);
        stepper->setSingleStep(stepInches);
        connect(stepper, &QDoubleSpinBox::valueChanged, this,
                [this, typed, column](double inches) { positionStepped(typed, inches, column); });
        auto *row = new QHBoxLayout;
        row->addWidget(field);
        row->addWidget(stepper);
        panel->addRow(caption, row);
    };
    positionControls(QStringLiteral("xPosition"), QStringLiteral("Left (inches)"), PosX, CheckMeasures::widthInches,
                     xPositionField, xPositionStepper);
    positionControls(QStringLiteral("yPosition"), QStringLiteral("Top (inches)"), PosY, CheckMeasures::heightInches,
                     yPositionField, yPositionStepper);
    positionControls(QStringLiteral("xEndPosition"), QStringLiteral("Right (inches)"), PosXEnd,
                     CheckMeasures::widthInches, xEndPositionField, xEndPositionStepper);
    positionControls(QStringLiteral("yEndPosition"), QStringLiteral("Bottom (inches)"), PosYEnd,
                     CheckMeasures::heightInches, yEndPositionField, yEndPositionStepper);

    itemText = new QLineEdit(this);
    itemText->setObjectName(QStringLiteral("itemText"));
    itemText->setAccessibleName(QStringLiteral("Caption"));
    connect(itemText, &QLineEdit::textEdited, this, [this](const QString &text) { setCell(ItemText, text); });
    panel->addRow(QStringLiteral("Caption"), itemText);

    fontPicker = new QComboBox(this);
    fontPicker->setObjectName(QStringLiteral("fontPicker"));
    fontPicker->setAccessibleName(QStringLiteral("Font"));
    QStringList families{QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Courier New")};
    for (const QString &family : QFontDatabase::families()) {
        if (!families.contains(family))
            families.append(family);
    }
    fontPicker->addItems(families);
    connect(fontPicker, &QComboBox::textActivated, this, [this](const QString &family) { setCell(FontName, family); });
    panel->addRow(QStringLiteral("Font"), fontPicker);

    fontSizePicker = new QDoubleSpinBox(this);
    fontSizePicker->setObjectName(QStringLiteral("fontSizePicker"));
    fontSizePicker->setAccessibleName(QStringLiteral("Font size"));
    fontSizePicker->setRange(4, 72);
    fontSizePicker->setDecimals(1);
    connect(fontSizePicker, &QDoubleSpinBox::valueChanged, this, [this](double size) { setCell(FontSize, size); });
    panel->addRow(QStringLiteral("Size"), fontSizePicker);

    // The index of a style is its code in the layout row: 0 regular, 1 bold, 2 italic.
    fontStylePicker = new QComboBox(this);
    fontStylePicker->setObjectName(QStringLiteral("fontStylePicker"));
    fontStylePicker->setAccessibleName(QStringLiteral("Font style"));
    fontStylePicker->addItems({QStringLiteral("Regular"), QStringLiteral("Bold"), QStringLiteral("Italics")});
    connect(fontStylePicker, &QComboBox::activated, this, [this](int style) { setCell(FontStyle, style); });
    panel->addRow(QStringLiteral("Style"), fontStylePicker);

    lineSizePopup = new QComboBox(this);
    lineSizePopup->setObjectName(QStringLiteral("lineSizePopup"));
    lineSizePopup->setAccessibleName(QStringLiteral("Line thickness"));
    for (int points = 1; points <= 7; ++points)
        lineSizePopup->addItem(QString::number(points), points);
    connect(lineSizePopup, &QComboBox::activated, this,
            [this](int entry) { setCell(LineSize, lineSizePopup->itemData(entry).toInt()); });
    panel->addRow(QStringLiteral("Line thickness"), lineSizePopup);

    hideCheckbox = new QCheckBox(QStringLiteral("Hide this item"), this);
    hideCheckbox->setObjectName(QStringLiteral("hideCheckbox"));
    connect(hideCheckbox, &QCheckBox::toggled, this, [this](bool hide) { setCell(Visible, hide ? 0 : 1); });
    panel->addRow(QString(), hideCheckbox);

    displayMICRCheckbox = new QCheckBox(QStringLiteral("Print the MICR line"), this);
    displayMICRCheckbox->setObjectName(QStringLiteral("displayMICRCheckbox"));
    displayMICRCheckbox->setChecked(parseBool(companyInfoTable.cell(0, T100::NoDisplayMicr).text()));
    connect(displayMICRCheckbox, &QCheckBox::toggled, this, [this](bool shown) {
        companyInfoTable.setCell(0, T100::NoDisplayMicr, shown ? QStringLiteral("Y") : QStringLiteral("N"));
        changed();
    });
    panel->addRow(QString(), displayMICRCheckbox);
    layout->addLayout(panel);

    layout->addLayout(OutletControls::buttonRow(
        {OutletControls::symbolButton(this, QStringLiteral("helpButton"), QStringLiteral("?"),
                                      QStringLiteral("Check layout help"), &CheckLayoutController::helpClicked),
         OutletControls::button(this, QStringLiteral("restoreButton"), QStringLiteral("Restore Defaults"),
                                &CheckLayoutController::restoreToDefaultsClicked)},
        {OutletControls::button(this, QStringLiteral("closeButton"), QStringLiteral("Close"),
                                &CheckLayoutController::closeClicked),
         OutletControls::button(this, QStringLiteral("saveButton"), QStringLiteral("Save"),
                                &CheckLayoutController::saveClicked)}));
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
}

void CheckLayoutController::redrawCheck()
{
    PageScene scene
        = makeCheckPreview(defaultCheck, CheckPrintData{T200, companyInfoTable, CompanyConnections::folder()});
    highlightPicked(scene);
    boxView->setScene(std::move(scene));
}

void CheckLayoutController::highlightPicked(PageScene &scene) const
{
    PageItem *const picked = scene.find(itemPicker->currentText());
    if (!picked || picked->hidden)
        return;
    const QColor highlight = QColor::fromRgbF(0.91796875F, 0.25F, 0.203125F);
    if (auto *line = dynamic_cast<PageBox *>(picked)) {
        line->fillColor = highlight;
        line->borderColor = highlight;
        return;
    }
    // A tint over the item; it bears the item's name, so a click on it still picks the item.
    auto &tint = scene.make<PageBox>();
    tint.identifier = picked->identifier;
    tint.frame = picked->frame;
    tint.fillColor = QColor::fromRgbF(0.91796875F, 0.25F, 0.203125F, 0.3F);
}

int CheckLayoutController::pickedRow() const
{
    return itemPicker->currentData().toInt();
}

QSizeF CheckLayoutController::pickedSize() const
{
    const PageItem *picked = boxView->scene().find(itemPicker->currentText());
    return picked ? picked->frame.size() / PageMeasures::screenPixelsPerInch : QSizeF();
}

void CheckLayoutController::itemPickerChanged()
{
    redrawCheck(); // moves the highlight
    showItemPanel();
}

void CheckLayoutController::showItemPanel()
{
    m_showing = true;
    const int row = pickedRow();
    for (const auto &[field, stepper, column] : {std::tuple{xPositionField, xPositionStepper, PosX},
                                                 {yPositionField, yPositionStepper, PosY},
                                                 {xEndPositionField, xEndPositionStepper, PosXEnd},
                                                 {yEndPositionField, yEndPositionStepper, PosYEnd}}) {
        field->setText(T200.cell(row, column).text());
        stepper->setValue(T200.cell(row, column).text().toDouble());
    }
    const LayoutItem item = LayoutItem::read(T200, row).value_or(LayoutItem{});
    itemText->setText(T200.cell(row, ItemText).text());
    itemText->setEnabled(item.isCaption());
    fontPicker->setCurrentText(T200.cell(row, FontName).text());
    fontSizePicker->setValue(T200.cell(row, FontSize).text().toDouble());
    bool styleCode = false;
    const int style = T200.cell(row, FontStyle).text().toInt(&styleCode);
    fontStylePicker->setCurrentIndex(styleCode && style >= 0 && style < fontStylePicker->count() ? style : -1);
    lineSizePopup->setCurrentIndex(lineSizePopup->findData(item.lineSize));
    hideCheckbox->setChecked(!item.visible);
    m_showing = false;
}

void CheckLayoutController::changed()
{
    if (m_showing)
        return;
    alreadySaved = false;
    redrawCheck();
}

void CheckLayoutController::setCell(int column, const Cell &value)
{
    if (m_showing)
        return;
    T200.setCell(pickedRow(), column, value);
    changed();
}

void CheckLayoutController::positionTyped(QLineEdit *field, int column)
{
    bool number = false;
    const double value = field->text().trimmed().toDouble(&number);
    if (!number || m_showing)
        return;
    placeLayoutEdge(T200, pickedRow(), edgeOf(column), value, pickedSize());
    changed();
    showItemPanel(); // the fields show where the item stands, and the steppers beside them follow
}

void CheckLayoutController::positionStepped(QLineEdit *field, double inches, int column)
{
    if (m_showing)
        return;
    field->setText(NumberText::shortest(inches));
    positionTyped(field, column);
}

bool CheckLayoutController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != boxView)
        return QDialog::eventFilter(watched, event);
    auto *mouse = dynamic_cast<QMouseEvent *>(event);
    if (!mouse)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const PageItem *hit = boxView->itemAt(mouse->position());
        const int entry = hit ? itemPicker->findText(hit->identifier) : -1;
        m_dragStart.reset();
        if (entry < 0)
            return false;
        itemPicker->setCurrentIndex(entry);
        m_dragStart = mouse->position();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && m_dragStart) {
        const QPointF moved = (mouse->position() - *m_dragStart) / PageMeasures::screenPixelsPerInch;
        m_dragStart.reset();
        if (moved.isNull())
            return true;
        moveLayoutItem(T200, pickedRow(), moved, pickedSize());
        changed();
        showItemPanel();
        return true;
    }
    return false;
}

void CheckLayoutController::saveClicked()
{
    try {
        CheckLayoutStore::save(*CompanyConnections::current(), T200,
                               companyInfoTable.cell(0, T100::NoDisplayMicr).text());
    } catch (const SQLiteError &error) {
        Console::print(error.message());
        showAlert(QStringLiteral("The layout could not be saved"),
                  error.message() + QStringLiteral(" The saved layout is unchanged; your changes are still here."));
        return;
    }
    showAlert(QStringLiteral("Changes Saved"),
              QStringLiteral("All modifications to the layout have been saved. You "
                             "can now safely close out of the window."));
    alreadySaved = true;
}

void CheckLayoutController::restoreToDefaultsClicked()
{
    try {
        T200 = CheckLayoutStore::restoredDefaults(T200);
    } catch (const SQLiteError &error) {
        showAlert(QStringLiteral("The default layout could not be read"), error.message());
        return;
    }
    companyInfoTable.setCell(0, T100::NoDisplayMicr, QStringLiteral("Y"));
    {
        const QSignalBlocker quiet(displayMICRCheckbox);
        displayMICRCheckbox->setChecked(true);
    }
    changed();
    showItemPanel();
}

void CheckLayoutController::closeClicked()
{
    reject();
}

void CheckLayoutController::done(int result)
{
    if (!alreadySaved
        && !confirmAlert(QStringLiteral("Are you sure you want to close without saving?"),
                         QStringLiteral("Clicking \"Don't Save\" will cause current inputed data to be lost."),
                         QStringLiteral("Cancel"), QStringLiteral("Don't Save")))
        return;
    QDialog::done(result);
    NotificationCenter::defaultCenter().post(Notifications::updateAll);
}

void CheckLayoutController::helpClicked()
{
    openWebPageAndPrint(WebPages::address(QStringLiteral("/mac-check-writer/customize-check-layout.asp"),
                                          QStringLiteral("s=BrindlewayMac")));
}
