// Form941Window: what the return's windows that work on the company file share: their connection and their first showing.
#pragma once

#include <QDialog>

#include <memory>

class SQLiteDatabase;

class Form941Window : public QDialog
{
    Q_OBJECT

public:
    ~Form941Window() override;

protected:
    // Named after its scene, on the company file current at creation.
    Form941Window(const QString &identifier, const QString &title, QWidget *parent);

    // Runs once, when the window is first shown, with the company file open;
    // without it the window says so and closes.
    virtual void viewDidAppear() = 0;
    void showEvent(QShowEvent *event) override;

    std::shared_ptr<const SQLiteDatabase> db; // the company that was current when it appeared

private:
    bool m_appeared = false; // viewDidAppear ran
};
