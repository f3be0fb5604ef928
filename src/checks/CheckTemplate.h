// CheckTemplate: the 30 items a check face is made of, in their fixed list order, and its text-field map.
#pragma once

#include "print/PageItem.h"
#include "print/PageLabel.h"
#include "store/DataTable.h"

#include <QMap>
#include <QString>

#include <array>
#include <memory>

// Item i stands for layout item i (T200 row i); item 29 is the company address
// block, "Company Name2" (row 38). Kinds: labels (text fields), boxes (lines),
// groups (blocks of one-line labels, the first the top line) and images.
// drawCheck moves the items it shows into the face; what it leaves out is
// dropped with the template.
struct CheckTemplate {
    static constexpr int viewCount = 30;
    static constexpr int companyBlock = 29;

    CheckTemplate(); // the 30 items of their kinds, and the two MICR labels

    std::array<std::unique_ptr<PageItem>, viewCount> views;
    std::unique_ptr<PageLabel> micrLabel;  // "MicrLabel": the account block of the MICR line
    std::unique_ptr<PageLabel> micrLabel2; // "MicrLabel2": its check-number block
};

// Names every item after its layout row (identifier = T200 cell 1, index = its
// place) and fills the blocks: four one-line labels in the bank and payee blocks,
// three in the company block, each holding one blank in the block's layout font
// at scale 1 and one line high, stacked from the top. The lines take the names
// of their keys in the text-field map.
void prepareCheckTemplate(CheckTemplate &views, const DataTable &layoutTable);

// The text-field map: "AddressLine1" to "AddressLine3" (the company block),
// "BankName" and "BankAddress1" to "BankAddress3", "PayeeAddressName" and
// "PayeeAddress1" to "PayeeAddress3", "MicrLabel" and "MicrLabel2". The labels
// stay owned by the template (and then the face).
using CheckTemplateFields = QMap<QString, PageLabel *>;
CheckTemplateFields checkTemplateFields(CheckTemplate &views);
