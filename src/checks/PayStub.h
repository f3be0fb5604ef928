// PayStub: a paycheck's pay stub laid out in its band of the paycheck page.
#pragma once

#include "checks/CheckPrintData.h"
#include "checks/PayStubFigures.h"

class PageGroup;

// Sizes the band to (width - 2 x horizontal shift) by (height - vertical shift)
// and lays the stub out in it, in Times New Roman 8 (the company and the employee
// in bold), every line one fitted line height L below the last. Depths count from
// the band's full height, also when it is shortened; places are inches of width
// / 8.5 points, taken in single precision, from the band's left edge: the header
// from 1/4 inch down, then the earnings (left) and the taxes and deductions
// (right) under their captions and rules, with gross and net pay. A stub whose
// figures have a problem draws nothing.
void drawPayStub(PageGroup &band, const PayStubFigures &figures, const BandGeometry &geometry);
