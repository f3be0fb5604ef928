// WithholdingSetup: what the withholding page offers for one withholding state, from the state's row of St.
#pragma once

#include "store/DataTable.h"

#include <QString>
#include <QStringList>

#include <optional>

class StateDirectory;

struct WithholdingSetup {
    QString stateCode;             // ST100
    bool extraStateTax = false;    // the extra state withholding per check
    bool county = false;           // the county or city pop-up
    bool percentOfFederal = false; // state tax as a percentage of the federal tax
    bool allowances1 = false;      // the first, second and third state allowance fields
    bool allowances2 = false;
    bool allowances3 = false;
    QString allowances1Caption; // "---" when the state gives none
    QString allowances2Caption;

    // The state filing status: shown when offered, with these items.
    bool filingStatusOffered = false;
    QStringList filingStatuses;

    // With the county flag the county list is emptied and filled with these
    // items; its caption changes only for NY, IN and MD.
    QStringList counties;
    std::optional<QString> countyCaption;

    // True when the state asks for any entry of its own; a state without
    // income tax (Texas) asks for none, and its withholding box is left off.
    bool asksAnything() const
    {
        return extraStateTax || county || percentOfFederal || allowances1 || allowances2 || allowances3
            || filingStatusOffered;
    }

    // The set-up of a state's row; none when the row has fewer than 19 cells.
    // The county items of IN and MD come from the directory.
    static std::optional<WithholdingSetup> forState(const DataTable::Row &row, const StateDirectory &directory);
};
