// SetupProblem: why a company setup screen refuses what was entered: the alert's texts and the field to correct.
#pragma once

#include <QString>

struct SetupProblem {
    QString message;     // alert message text
    QString information; // alert informative text
    QString outlet;      // the field to mark; empty when no one field is at fault
};
