// The write points of the program brindleway_kill_at_write: every call that
// changes a file (a write to a regular file, a truncation, a rename, a link or
// an unlink), counted where the program's code, Qt and SQLite make them.
#pragma once

namespace WritePoints {

// From now on the program kills itself (SIGKILL, as a crash or a kill -9 would
// end it) just before its `killAt`th write point; 0 never.
void arm(long killAt);

// The write points passed so far.
long count();

} // namespace WritePoints
