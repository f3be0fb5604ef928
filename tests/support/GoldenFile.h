// GoldenFile: a page dump or export compared with its committed reference file.
#pragma once

#include <QString>

// Fails the test when the text differs from the file at `path`. With
// BRINDLEWAY_WRITE_GOLDEN=1 in the environment the file is written instead, for
// a change made on purpose (review the diff before committing it).
void expectMatchesGoldenFile(const QString &path, const QString &text);
