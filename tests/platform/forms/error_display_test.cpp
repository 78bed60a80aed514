// An error no handler catches: the user sees a short Swedish text without
// the machine's paths, the details go to standard error, and the program
// goes on.
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/forms/driver.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zk::test {
namespace {

using namespace zk::forms;

class Failing : public Form {
public:
    explicit Failing(Application& a) : Form(a, "Failing")
    {
        Go.Click.set([this] { failure(); });
    }
    CommandButton Go{*this, "Go"};
    std::function<void()> failure;
};

TEST(UncaughtError, IsShownAsAShortSwedishTextAndTheProgramGoesOn)
{
    TempDrive drive;
    drive.create();
    struct Case {
        const char* what;
        std::function<void()> failure;
        std::string shown;
    } cases[] = {
        {"a database file that is missing", [] { data::openWindowsPath("c:\\Tavrino\\Logo.mdb"); },
         "Databasfilen kan inte öppnas."},
        {"a table the file lacks",
         [&] {
             data::createFromScript(drive.root() / "tom.mdb", "");
             data::open(drive.root() / "tom.mdb")->fields("Kunde");
         },
         "Databasfilen saknar en tabell eller ett fält som programmet behöver."},
        {"a text that is not a number", [] { rt::ccur("tolv"); }, "Fältet kan bara innehålla tal."},
        {"an error that names its file for the user",
         [] { throw RuntimeError(err::FileAccess, "write failed: /tmp/x/Lista.pdf", "Filen Lista.pdf kan inte skrivas."); },
         "Filen Lista.pdf kan inte skrivas."},
        {"not a run-time error", [] { throw std::logic_error("vector::at"); }, "Ett oväntat fel inträffade."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Application app;
        auto dialogs = std::make_shared<ScriptedDialogs>();
        app.setDialogs(dialogs);
        Driver user{app};
        Failing& window = app.show<Failing>();
        window.failure = c.failure;
        ::testing::internal::CaptureStderr();
        user.click(window.Go);
        std::string details = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, c.shown);
        EXPECT_EQ(dialogs->messages[0].title, "ZKLagerInventering");
        EXPECT_FALSE(details.empty());
        EXPECT_TRUE(app.running());
        EXPECT_TRUE(window.visible());
        data::closeAll();
    }
}

} // namespace
} // namespace zk::test
