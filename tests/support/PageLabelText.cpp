#include "support/PageLabelText.h"

#include "print/PageLabel.h"

#include <gtest/gtest.h>

QString labelText(const PageScene &scene, const QString &identifier)
{
    if (const auto *label = scene.find<PageLabel>(identifier))
        return label->text;
    ADD_FAILURE() << "no label " << identifier.toStdString();
    return QStringLiteral("<none>");
}
