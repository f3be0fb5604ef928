// CheckFace: one check drawn into its face, for the designer's preview, the lists' previews and every print page.
#pragma once

#include "checks/Check.h"
#include "checks/CheckPrintData.h"
#include "checks/CheckTemplate.h"

class PageGroup;

// Sizes the face to (width - 2 x horizontal shift) by (height - vertical shift),
// keeping its origin, and lays the check out in it from the layout rows: every
// position is inches from the check's top-left corner at width / 8.5 points an
// inch, fonts scale by width / 612, line thicknesses do not. The bank and
// company blocks and the MICR line come from the company row, the payee, amount,
// words, date and memo from the check (amount and words from the same cents),
// the logo and signature from the company folder. The MICR line shows when the
// company row's nodisplaymicr reads true: both halves in MICRCheck at 12 points
// times the font scale, hanging from 3.08 inches below the top, the account block
// from 2.8025 inches, the check-number block ending one character (1/8 inch)
// before it, so that the blank the bank standard asks for lies between them.
// `notBlankStock` is true on pre-printed stock: then only the texts and the payee
// block print (no lines, images, MICR line, bank or company block, and captions
// of kind "Text" print empty). The face's items are the template's, moved in;
// an item whose layout row is missing or unreadable is left out.
void drawCheck(PageGroup &face, CheckTemplate &views, const CheckTemplateFields &fields, const Check &check,
               const CheckPrintData &data, const BandGeometry &band, bool notBlankStock);
