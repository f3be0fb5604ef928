// PaycheckSaveDialogs: runs a paycheck save, telling the user of a refusal or failure and asking its questions.
#pragma once

#include "paycheck/PaycheckSaver.h"

// Prepares the save, shows a refusal, asks the tax-year question and the
// overwrite or out-of-sequence question when there are, then stores and shows a failure. True only when
// the paycheck was stored.
bool savePaycheckWithDialogs(const PaycheckSaver &saver, const PaycheckSaver::Entry &entry);
