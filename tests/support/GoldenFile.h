// GoldenFile: a page dump or export compared with its committed reference file.
#pragma once

#include <QString>

// Fails the test when the text differs from tests/<folder>/golden/<name> of the
// source tree. With BRINDLEWAY_WRITE_GOLDEN=1 in the environment the file is
// written instead, for a change made on purpose (review the diff before
// committing it).
void expectMatchesGolden(const QString &folder, const QString &name, const QString &text);
