#include "checks/CheckLayoutController.h"

#include "checks/CheckLayout.h"
#include "checks/CheckLayoutStore.h"
#include "checks/CheckPreview.h"
#include "checks/CompanyFile.h"
#include "platform/Bundle.h"
#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "platform/WebPages.h"
#include "print/PageItem.h"
#include "print/PageView.h"
#include "store/CompanyColumns.h"
#include "store/CompanyConnections.h"
#include "store/Globals.h"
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

namespace {

enum LayoutCell : int { ItemText = 2, FontName = 3, FontSize = 4, PosX = 8, PosY = 9, PosXEnd = 10, PosYEnd = 11,
                        Visible = 12 };
constexpr double pointsPerInch = 96;  // the preview is 816 points for 8.5 inches

}  // namespace

CheckLayoutController::CheckLayoutController(QWidget *parent)
    : QDialog(parent)
    , defaultCheck(sampleCheck())
{
    setObjectName(QStringLiteral("Id_Window_LayoutSetup"));
    setWindowTitle(QStringLiteral("Check Layout"));
    defaultCheck.memo = QStringLiteral("Memo");
    defaultCheck.note1 = QStringLiteral("Note 1 Test");
    defaultCheck.note2 = QStringLiteral("Note 2 Test");
    if (const auto db = CompanyConnections::company()) {
        try {
            T200 = CheckLayoutStore::load(*db);
            companyInfoTable = db->query(QStringLiteral("Select * from T100"));
        } catch (const SQLiteError &error) {
            Console::print(QStringLiteral("The check layout could not be read: ") + error.message());
        }
    }
    buildForm();
    redrawCheck();
    itemPickerChanged();
    alreadySaved = true;  // nothing changed yet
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

    const auto positionField = [this, panel](const char *outlet, const QString &caption, int column) {
        auto *field = new QLineEdit(this);
        field->setObjectName(QLatin1String(outlet));
        field->setAccessibleName(caption);
        connect(field, &QLineEdit::editingFinished, this, [this, field, column] { positionTyped(field, column); });
        panel->addRow(caption, field);
        return field;
    };
    xPositionField = positionField("xPositionField", QStringLiteral("Left (inches)"), PosX);
    yPositionField = positionField("yPositionField", QStringLiteral("Top (inches)"), PosY);
    xEndPositionField = positionField("xEndPositionField", QStringLiteral("Right (inches)"), PosXEnd);
    yEndPositionField = positionField("yEndPositionField", QStringLiteral("Bottom (inches)"), PosYEnd);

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
    boxView->setScene(makeCheckPreview(defaultCheck, CheckPrintData{T200, companyInfoTable, databaseDir}));
}

int CheckLayoutController::pickedRow() const
{
    return itemPicker->currentData().toInt();
}

void CheckLayoutController::itemPickerChanged()
{
    showItemPanel();
}

void CheckLayoutController::showItemPanel()
{
    m_showing = true;
    const int row = pickedRow();
    xPositionField->setText(T200.cell(row, PosX).text());
    yPositionField->setText(T200.cell(row, PosY).text());
    xEndPositionField->setText(T200.cell(row, PosXEnd).text());
    yEndPositionField->setText(T200.cell(row, PosYEnd).text());
    const LayoutItem item = LayoutItem::read(T200, row).value_or(LayoutItem{});
    itemText->setText(T200.cell(row, ItemText).text());
    itemText->setEnabled(item.isCaption());
    fontPicker->setCurrentText(T200.cell(row, FontName).text());
    fontSizePicker->setValue(T200.cell(row, FontSize).text().toDouble());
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
    setCell(column, value);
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
        const QPointF moved = (mouse->position() - *m_dragStart) / pointsPerInch;
        m_dragStart.reset();
        if (moved.isNull())
            return true;
        const int row = pickedRow();
        for (const auto &[column, delta] : {std::pair{PosX, moved.x()}, {PosXEnd, moved.x()}, {PosY, moved.y()},
                                            {PosYEnd, moved.y()}})
            T200.setCell(row, column, T200.cell(row, column).text().toDouble() + delta);
        changed();
        showItemPanel();
        return true;
    }
    return false;
}

void CheckLayoutController::saveClicked()
{
    try {
        CheckLayoutStore::save(*currentCompanyFile(), T200, companyInfoTable.cell(0, T100::NoDisplayMicr).text());
    } catch (const SQLiteError &error) {
        Console::print(error.message());
        showAlert(QStringLiteral("The layout could not be saved"),
                  error.message() + QStringLiteral(" The saved layout is unchanged; your changes are still here."));
        return;
    }
    showAlert(QStringLiteral("Changes Saved"), QStringLiteral("All modifications to the layout have been saved. You "
                                                              "can now safely close out of the window."));
    alreadySaved = true;
}

void CheckLayoutController::restoreToDefaultsClicked()
{
    try {
        const auto templateDb = SQLiteDatabase::open(Bundle::resourcePath(QStringLiteral("Template.db")));
        T200 = CheckLayoutStore::withDefaults(CheckLayoutStore::load(*templateDb), T200);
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
    NotificationCenter::defaultCenter().post(QStringLiteral("update all"));
}

void CheckLayoutController::helpClicked()
{
    openWebPageAndPrint(WebPages::address(QStringLiteral("/mac-check-writer/customize-check-layout.asp"),
                                          QStringLiteral("s=BrindlewayMac")));
}
