/*
 * Hands a line to the installed sink, or writes it to stderr as UTF-8 and flushes when the sink is
 * empty.
 */
#include "platform/Console.h"

#include <cstdio>

namespace {

Console::Sink &currentSink()
{
    static Console::Sink sink;
    return sink;
}

} // namespace

void Console::print(const QString &line)
{
    if (const Sink &sink = currentSink()) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

void Console::setSink(Sink sink)
{
    currentSink() = std::move(sink);
}
