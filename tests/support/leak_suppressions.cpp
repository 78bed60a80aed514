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
