// PageLabelText: what a page scene's label of a given identifier reads.
#pragma once

#include "print/PageScene.h"

#include <QString>

// The text of the scene's label of that identifier; the test fails when the
// scene has no such label ("<none>" stands for it).
QString labelText(const PageScene &scene, const QString &identifier);
