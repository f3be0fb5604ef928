// FileOutcome: whether a file operation of the shell succeeded, and if not, why.
#pragma once

#include <QString>

struct FileOutcome {
    bool ok = false;
    QString problem; // what went wrong, in words for the user; empty on success

    static FileOutcome success() { return {true, {}}; }
    static FileOutcome failure(const QString &problem) { return {false, problem}; }
};
