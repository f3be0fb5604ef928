// GoldenFile: a page dump compared with its committed reference under tests/reports/golden/.
#pragma once

#include <QString>

// Fails the test when the text differs from the golden file of that name. With
// BRINDLEWAY_WRITE_GOLDEN=1 in the environment the file is written instead, for
// a change made on purpose (review the diff before committing it).
void expectMatchesGolden(const QString &name, const QString &text);
