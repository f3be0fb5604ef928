#include "shell/ProcessExit.h"

#include <cstdlib>
#include <utility>

namespace {

ProcessExit::Handler &installedHandler()
{
    static ProcessExit::Handler handler;
    return handler;
}

} // namespace

void ProcessExit::exit(int status)
{
    if (const Handler &handler = installedHandler())
        handler(status);
    else
        std::exit(status);
}

ProcessExit::Handler ProcessExit::install(Handler handler)
{
    return std::exchange(installedHandler(), std::move(handler));
}
