// ProcessExit: ends the process at once; tests replace the ending to observe it.
#pragma once

#include <functional>

class ProcessExit
{
public:
    using Handler = std::function<void(int status)>;

    // Ends the process with the status (the C library's exit), or calls the
    // installed handler, which may return.
    static void exit(int status);

    // Installs a handler in place of the process exit; returns the previous one.
    // An empty handler restores the process exit.
    static Handler install(Handler handler);
};
