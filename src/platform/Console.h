// Console: the one sink for diagnostic lines; stderr unless a test captures it.
#pragma once

#include <QString>

#include <functional>

class Console
{
public:
    using Sink = std::function<void(const QString &line)>;

    // Writes one line (the newline is added).
    static void print(const QString &line);

    // Replaces the sink; an empty sink restores stderr.
    static void setSink(Sink sink);
};
