#include "support/GoldenFile.h"

#include "support/CoreTestEnvironment.h"

#include <gtest/gtest.h>

void expectMatchesGolden(const QString &folder, const QString &name, const QString &text)
{
    const QString path = QStringLiteral(BRINDLEWAY_SOURCE_DIR "/tests/") + folder + QStringLiteral("/golden/") + name;
    if (qEnvironmentVariableIntValue("BRINDLEWAY_WRITE_GOLDEN") == 1) {
        writeFile(path, text.toUtf8());
        return;
    }
    EXPECT_EQ(QString::fromUtf8(readFile(path)).toStdString(), text.toStdString())
        << "golden file " << path.toStdString();
}
