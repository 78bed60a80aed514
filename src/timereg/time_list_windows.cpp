// The openers of the time-list module's windows (time_list_windows.h). The
// time-list module fills each in when it builds the window; until then they
// open nothing, and the windows that call them do what is left of their
// work.
#include "timereg/time_list_windows.h"

namespace zk::timereg {

bool visTidlista(forms::Application&, const WhichList&) { return false; }

void visTidlistaOversikt(forms::Application&) {}

void visOlikaListor(forms::Application&) {}

void visListor(forms::Application&, const std::string&, rt::Currency, rt::Currency) {}

} // namespace zk::timereg
