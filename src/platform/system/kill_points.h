// Points where a test has the program killed, the way kill -9 or a power
// cut stops it, to show that nothing is lost whenever that happens. With
// the environment variable ZK_KILL_AT set to "<point>:<n>" the program
// kills itself (SIGKILL) the n-th time it passes the point; without it a
// point costs one test of a flag.
//
//     sys::killPoint("aterstallning-flyttad");   // after each file put in place
#pragma once

namespace zk::sys {

void killPoint(const char* point);

} // namespace zk::sys
