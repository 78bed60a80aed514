// The codes of the company settings, checked against the settings window
// itself.
#include "messages/field_codes.h"
#include "messages/field_too_long_notice.h"
#include "messages/stand_ins.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "settings/settings_window.h"
#include "support/temp_drive.h"

using namespace zk;

namespace {

class SettingsCodes : public test::WindowsTest {
protected:
    SettingsCodes() { data::installIfMissing(drive.root()); }
    ~SettingsCodes() override { data::closeAll(); }
    test::TempDrive drive;
};

} // namespace

TEST_F(SettingsCodes, EveryCodeOfTheSettingsWindowNamesOneOfItsBoxes)
{
    auto& settings = app.form<settings::Form6>();
    int codes = 0;
    for (const messages::FieldCode& e : messages::fieldCodeTable()) {
        if (std::string(e.window) != "Form6")
            continue;
        SCOPED_TRACE(e.code);
        ++codes;
        forms::Control* c = settings.control(e.control);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind(), forms::ControlKind::TextBox);
    }
    EXPECT_EQ(codes, 27);
}

TEST_F(SettingsCodes, TillbakaSelectsTheExcessOfTheCompanyName)
{
    auto& settings = app.show<settings::Form6>();
    settings.Text14.setText(std::string(60, 'F'));
    app.dispatch([&] { messages::reportTooLong(app, messages::tooLongText("Namn", 50), 60, "6-14"); });
    user.click(app.form<messages::FormMsgF53>().Command2);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53>());
    EXPECT_EQ(settings.Text14.selStart(), 50);
    EXPECT_EQ(settings.Text14.selLength(), 10);
    EXPECT_EQ(app.focused(), &settings.Text14);
}
