// invalidFieldColor: the background of a text field whose entry was refused.
#pragma once

#include <QColor>

// 255/256, 179/256, 173/256, opaque.
inline const QColor &invalidFieldColor()
{
    static const QColor color = QColor::fromRgbF(0.99609375f, 0.69921875f, 0.67578125f, 1.0f);
    return color;
}
