#pragma once

// A request to end the program (SIGTERM: what a desktop session sends its programs when it ends,
// and what `kill` sends) closes the windows as their close buttons do, so that what a closed
// window keeps is kept and the program ends with status 0. A second request ends it at once.

namespace tallyvex {

// Once the application object exists; the signal's handler only wakes its event loop.
void CloseWindowsOnTermination();

} // namespace tallyvex
