// fillEmployeePopup: the employee pop-up of the paid-time-off windows, with every employee of the company.
#pragma once

#include "employees/PtoJournal.h"

#include <vector>

class QComboBox;

// Adds one item per employee, "First Last (SSN)", the first one chosen, and
// hands back the employee of each item; none, after a message, when the
// company file cannot be read.
std::vector<PtoJournal::EmployeeChoice> fillEmployeePopup(QComboBox *popup);
