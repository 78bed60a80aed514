// What most tests of the program's windows start from: the delivered
// installation on a temporary drive C, the application with scripted
// dialogs, a recording printer, and the user acting through the Driver.
// The data files are closed again before the drive is removed.
#pragma once

#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"
#include "platform/printing/printer.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <memory>

namespace zk::test {

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest()
    {
        data::installIfMissing(drive.root());
        app.setDialogs(dialogs);
        printing::resetPrinter(sink);
    }
    ~ProgramTest() override { data::closeAll(); }

    // The window is loaded and on the screen.
    template <typename T>
    bool shown()
    {
        return app.isLoaded<T>() && app.form<T>().visible();
    }

    TempDrive drive;
    forms::Application app;
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::Driver user{app};
    std::shared_ptr<printing::RecordingSink> sink = std::make_shared<printing::RecordingSink>();
};

} // namespace zk::test
