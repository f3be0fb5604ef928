// CheckWriterCompany: the check-printing test company with written checks and categories put in directly.
#pragma once

#include "support/CheckCompany.h"

#include <QDate>

// Checks are saved through WrittenChecks, categories as rows of T111.
class CheckWriterCompany : public CheckCompany
{
public:
    // A check of that amount to the payee, dated `date` at noon, under the category.
    Check saveCheck(const QString &payee, double amount, const QDate &date = QDate(2023, 3, 15),
                    qint64 category = 0) const;
    void addCategory(qint64 id, const QString &name) const;
    qint64 currentCheckNumber() const;
    int rowCount(const QString &table) const;
    // From now on every statement of that kind fails, as on a full disk: "INSERT ON T104".
    void refuse(const char *statementKind) const;
};
