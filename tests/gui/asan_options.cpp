// The front end's tests keep one Qt application for the whole run, and Qt
// and fontconfig hold their caches to the end of the process: those are no
// leaks to report, whatever the environment asks.
extern "C" __attribute__((used)) const char* __asan_default_options() { return "detect_leaks=0"; }
