// Start-up of the program, shared by main() and the front end's tests.
//
// A Program needs a running QApplication. It maps drive C onto the chosen
// folder, finishes what a run of the program that was cut off left there
// (app/start_up.h), brings the delivered installation up to date (data/install.h)
// and builds the forms Application with the Qt front end, the Qt
// dialogs and the desktop shell. start() loads the first window; the
// program then runs until the model says no window is loaded.
#pragma once

#include "platform/data/install.h"

#include <QStringList>

class QTranslator;

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zk::forms {
class Application;
}

namespace zk::gui {

class FrontEnd;

struct Options {
    std::filesystem::path driveC;
};

// Reads the command line (program name first): "--drive-c DIR" or
// "--drive-c=DIR" chooses the folder standing for drive C, else the
// default root. Returns nothing, with the reason in error, for anything else.
std::optional<Options> parseArguments(const QStringList& arguments, QString* error);

class Program {
public:
    // A folder or file the installation could not make or update is
    // reported by start(), not here.
    explicit Program(const std::filesystem::path& driveC);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Tells the user, in Swedish, what was finished of runs that were cut
    // off and what the installation could not do; then
    // loads the first window unless the drive is not complete. False when
    // no window is loaded afterwards: the program has ended already.
    bool start();
    // Whether this start laid out the installation on a new drive.
    bool installed() const { return install_.created; }
    const data::InstallReport& installReport() const { return install_; }

    forms::Application& application() { return *app_; }
    FrontEnd& frontEnd() { return *frontEnd_; }

private:
    std::vector<std::string> interrupted_;   // what a start finished of runs cut off
    data::InstallReport install_;
    std::unique_ptr<forms::Application> app_;
    std::unique_ptr<FrontEnd> frontEnd_;
};

// Sets up the Qt application as the program runs it: style, system font,
// the end of the program left to the model, and Qt's own Swedish texts.
void setUpApplication();
// Installs Qt's Swedish translations (system dialogs, context menus), the
// ones of Debian's Qt translations package. Returns the translator, owned by
// the application, or null when no translation was found.
QTranslator* installSwedishTranslations();

// The program's main(): Qt application, command line, start, event loop.
int runProgram(int argc, char** argv);

} // namespace zk::gui
