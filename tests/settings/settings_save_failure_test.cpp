// Saving the company settings when the disk or the file fails: the user is
// told what happened (a full disk, a folder that cannot be written, a file
// that cannot be read) instead of the notice about too many characters, the
// window stays with what was typed, and the save goes through once the disk
// is back.
#include "settings_fixture.h"

#include "messages/message_windows.h"
#include "settings/settings_window.h"
#include "support/file_helpers.h"
#include "support/small_disk.h"

#include <functional>

using namespace zk;
using messages::FormMsg2;
using messages::FormMsgF54;
using settings::Form6;

namespace {

class SettingsSaveFailure : public test::SettingsTest {};

TEST_F(SettingsSaveFailure, TillbakaAndBrowsingSayWhatWentWrongAndKeepTheEdits)
{
    auto disk = test::SmallDisk::over(drive.root() / "Tavrino");
    if (!disk)
        GTEST_SKIP() << test::SmallDisk::whyNot();
    struct Case {
        const char* what;
        std::function<void()> fail;
        std::function<void()> mend;
        std::string told;
    };
    const auto file = drive.root() / "Tavrino" / "Varedata.mdb";
    std::string kept;
    const Case cases[] = {
        {"full disk", [&] { disk->fill(); }, [&] { disk->empty(); }, "Disken är full."},
        {"read-only disk",
         [&] {
             data::closeAll();   // a disk with files open for writing cannot become read-only
             disk->makeReadOnly();
         },
         [&] { disk->makeWritable(); },
         "Det går inte att skriva i mappen."},
        {"unreadable file",
         [&] {
             data::closeAll();
             kept = test::fileText(file);
             test::putFile(file, std::string(8192, 'Z'));
         },
         [&] { test::putFile(file, kept); },
         "Filen " + file.string() +
             " är varken en databasfil av programmets format eller en äldre versions Jet-databas och kan inte öppnas."},
    };
    int round = 0;
    for (const Case& c : cases) {
        for (bool browse : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (browse ? ", browsing" : ", Tillbaka"));
            const std::string name = "Företag " + std::to_string(++round);
            auto& settings = openWithNewName(name);
            c.fail();
            user.click(browse ? settings.Command15 : settings.Command1);

            EXPECT_FALSE(messages::isShown<FormMsg2>(app)) << "nothing was too long";
            ASSERT_TRUE(messages::isShown<FormMsgF54>(app));
            EXPECT_EQ(app.form<FormMsgF54>().caption(), "Ändringar kan inte sparas");
            EXPECT_EQ(app.form<FormMsgF54>().Label7.caption(), c.told);
            EXPECT_TRUE(settings.visible());
            EXPECT_EQ(settings.Text14.text(), name);
            EXPECT_TRUE(dialogs->messages.empty());

            c.mend();
            data::closeAll();
            app.dispatch([&] { app.unload<FormMsgF54>(); });
            user.click(settings.Command1);
            EXPECT_FALSE(settings.visible()) << "saved once the disk is back";
            EXPECT_EQ(stored("Navn", 1), name);
            app.dispatch([&] { app.unload<Form6>(); });
        }
    }
}

TEST_F(SettingsSaveFailure, AFieldTooLongIsStillToldByItsOwnNotice)
{
    auto& settings = openWithNewName("Nytt Namn AB");
    user.focus(settings.Text13);
    user.select(settings.Text13, 0, 100);
    user.type(settings.Text13, std::string(31, 'a'));
    user.click(settings.Command1);
    EXPECT_TRUE(messages::isShown<FormMsg2>(app));
    EXPECT_FALSE(messages::isShown<FormMsgF54>(app));
}

} // namespace
