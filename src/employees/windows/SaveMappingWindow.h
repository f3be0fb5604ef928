// SaveMappingWindow: asks for the name under which the import window saves its column mapping.
#pragma once

#include <QDialog>

class QLineEdit;

// Offers the name in the user default "MapName"; Save posts "save mapping"
// with the name as the notification's object.
class SaveMappingWindow : public QDialog
{
    Q_OBJECT

public:
    explicit SaveMappingWindow(QWidget *parent = nullptr);

public Q_SLOTS:
    void save_Clicked();

private:
    QLineEdit *txtMapName = nullptr; // the mapping's name
};
