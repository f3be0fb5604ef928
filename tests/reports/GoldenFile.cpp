#include "GoldenFile.h"

#include "support/GoldenFile.h"

void expectMatchesGolden(const QString &name, const QString &text)
{
    expectMatchesGoldenFile(QStringLiteral(BRINDLEWAY_SOURCE_DIR "/tests/reports/golden/") + name, text);
}
