// CompanyFileTable: the list of company files with their creation dates, as the
// switch and delete windows show it.
#pragma once

#include <QStringList>
#include <QTableWidget>

#include <optional>

class CompanyFileTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit CompanyFileTable(QWidget *parent = nullptr);

    // Lists the company files of the folder: the name, and the creation date in
    // the locale's short date form (empty when it could not be read).
    void load(const QString &folder);

    // The company name of the selected row (the file name without ".dat").
    std::optional<QString> selectedName() const;

private:
    QStringList rows; // the company names shown, in list order
};
