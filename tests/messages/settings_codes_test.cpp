// The codes of the company settings, checked against the settings window
// itself: each code names one of its boxes, and the window's own length
// check of that box tests the limit the table gives.
#include "messages/field_codes.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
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

// A limit stands in two places, the window's check and the table; they
// agree for every box the window checks ("6-33" the window never reports).
TEST_F(SettingsCodes, EachLengthCheckOfTheSettingsWindowTestsTheTablesLimit)
{
    auto& settings = app.show<settings::Form6>();
    auto leave = [&](forms::TextBox& box, const std::string& text) {
        user.focus(box);
        app.dispatch([&] { box.setText(text); });
        user.focus(&box == &settings.Text14 ? settings.Text13 : settings.Text14);
    };
    int checked = 0;
    for (const messages::FieldCode& e : messages::fieldCodeTable()) {
        if (std::string(e.window) != "Form6" || std::string(e.code) == "6-33")
            continue;
        SCOPED_TRACE(e.code);
        ++checked;
        auto& box = *static_cast<forms::TextBox*>(settings.control(e.control));
        app.dispatch([&] { box.setVisible(true); });   // the head office's boxes are hidden
        leave(box, std::string(static_cast<std::size_t>(e.limit), 'x'));
        EXPECT_FALSE(messages::isShown<messages::FormMsgF53>(app)) << "a text of exactly the limit passes";
        leave(box, std::string(static_cast<std::size_t>(e.limit) + 1, 'x'));
        ASSERT_TRUE(messages::isShown<messages::FormMsgF53>(app));
        auto& notice = app.form<messages::FormMsgF53>();
        EXPECT_EQ(notice.Label3.caption(), e.code);
        EXPECT_TRUE(notice.Label7.caption().ends_with(" kan ha " + std::to_string(e.limit) + " tecken inkl. mellanslag."))
            << notice.Label7.caption();
        app.dispatch([&] {
            app.unload<messages::FormMsgF53>();
            box.setText("");
        });
    }
    EXPECT_EQ(checked, 26);
}
