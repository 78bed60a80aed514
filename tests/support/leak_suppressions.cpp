// Qt's font database and fontconfig keep their caches until the process
// ends; the leak checker would report them as leaks of those libraries. Every
// test program carries this list, so leaks of our own code are still found.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Core\n"
           "leak:libQt6Widgets\n"
           "leak:libglib\n"
           "leak:libdbus\n";
}

// The leak checker's walk over the dynamic thread-local storage of libraries
// that were loaded and unloaded again (Qt's image plugins) can read a stale
// range and crash the test program after every test passed, depending on
// how the program happens to be laid out in memory. Not following
// __tls_get_addr avoids that walk; the threads' stacks, registers and static
// thread-local storage are still searched for pointers.
extern "C" __attribute__((used)) const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
