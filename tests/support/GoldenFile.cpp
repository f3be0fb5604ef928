#include "support/GoldenFile.h"

#include "support/CoreTestEnvironment.h"

#include <gtest/gtest.h>

void expectMatchesGoldenFile(const QString &path, const QString &text)
{
    if (qEnvironmentVariableIntValue("BRINDLEWAY_WRITE_GOLDEN") == 1) {
        writeFile(path, text.toUtf8());
        return;
    }
    EXPECT_EQ(QString::fromUtf8(readFile(path)).toStdString(), text.toStdString())
        << "golden file " << path.toStdString();
}
