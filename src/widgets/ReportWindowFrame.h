// ReportWindowFrame: the window frame of a printed report: its period pickers, the page in a scroll view, building and printing it.
#pragma once

#include "print/PageScene.h"
#include "print/SheetLayout.h"

#include <QDialog>
#include <QSizeF>

#include <functional>
#include <memory>
#include <vector>

class PageView;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class SQLiteDatabase;

// A report reads its figures in `readReport` (which may throw SQLiteError) from
// the company file that was current when the window opened, and lays them out
// in `layoutReport`; the frame shows the page, and prints its sheets scaled to
// the paper's width. A read that fails is said once in
// an alert and leaves the page empty: it is never shown as a period without
// figures. The frame knows the period only as the two pickers hold it. A long
// layout or print shows its progress (ReportProgress): Cancel during a build
// leaves the page empty, during a print's layout prints nothing.
class ReportWindowFrame : public QDialog
{
    Q_OBJECT

public:
    // What the window has of the frame.
    struct Features {
        bool datePickers = true; // the two date pickers and the generate button
        bool resizable = false;  // keeps its resizable style when shown
    };

    // The report laid out for sheets of the layout's height: its printed
    // sheets, or with height 0 the one page of the screen.
    std::vector<PageScene> sheetsFor(const SheetLayout &layout) const;

protected:
    // `pageSize`: the size of the report's page, and of the empty page.
    ReportWindowFrame(const QString &scene, const QString &title, Features features, const QSizeF &pageSize,
                      QWidget *parent);

    // Says when the company file could not be opened, wires the buttons and
    // makes the first build. The subclass calls it at the end of its
    // constructor, once its own controls are there and set.
    void start();

    // The row of the period controls, whose first items a subclass may put
    // before the pickers, and the row below it for the subclass's own lists.
    QHBoxLayout *periodRow() const { return m_periodRow; }
    QHBoxLayout *choiceRow() const { return m_choiceRow; }

    // A list of the subclass's own under its outlet name, with its caption, in the choice row.
    QComboBox *addChoiceList(const QString &outlet, const QString &caption);

    // Runs a read of the window's own (a list of choices) on the company file;
    // a read that fails is said on the console and leaves the choices as they are.
    void readChoices(const std::function<void(const SQLiteDatabase &db)> &read) const;

    // The alert "Report Error" with `information` below it.
    void tellReportError(const QString &information) const;

    // What the printed report is called: its title, and the period of the
    // pickers when it has them (DocumentName::ofPeriod).
    virtual QString documentName() const;
    const QString &title() const { return m_title; }

    virtual void readReport(const SQLiteDatabase &db) = 0;
    // As sheetsFor; a report without figures to show gives one empty page.
    virtual std::vector<PageScene> layoutReport(const SheetLayout &layout) const = 0;

    void showEvent(QShowEvent *event) override;

public:
    // The operations of every report window, as the controls run them.
    void buildReport();
    void printReportPage();

    // Outlets.
    QDateEdit *datePickerFrom = nullptr;
    QDateEdit *datePickerTo = nullptr;
    QPushButton *generateReport = nullptr;
    QPushButton *printButton = nullptr;
    PageView *scrollView = nullptr; // the report page

private:
    void buildControls();

    QString m_title;
    Features m_features;
    QSizeF m_pageSize;
    QHBoxLayout *m_periodRow = nullptr;
    QHBoxLayout *m_choiceRow = nullptr;
    QScrollArea *m_area = nullptr;
    std::shared_ptr<const SQLiteDatabase> m_db; // the company current when the window opened
    bool m_readable = false;                    // the last build read its figures
};
