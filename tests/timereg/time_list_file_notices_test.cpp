// A data file of the time lists that is no database, told once, naming the
// file: the time customer register at the save (the notice that the list
// is saved and the customer is not registered, and no other box), and the
// time lists themselves as the editor opens and under an open editor.
#include "timereg_fixture.h"

#include "messages/message_windows.h"
#include "platform/system/errors.h"
#include "support/file_helpers.h"
#include "timereg/time_customers.h"
#include "timereg/time_list_editor.h"
#include "timereg/time_list_windows.h"

using namespace zk;
using timereg::Form105;
using timereg::WhichList;

namespace {

class TimeListFileNotices : public test::TimeRegTest {
protected:
    // What the user sees besides the windows asked for: the message boxes
    // and the notices on the screen, by caption and text.
    std::vector<std::string> told()
    {
        std::vector<std::string> out;
        for (const auto& m : dialogs->messages)
            out.push_back("box: " + m.prompt);
        for (forms::Form* f : app.loadedForms())
            if (f->visible() && f->staysAboveOpener)
                out.push_back("notice: " + f->caption());
        return out;
    }
    void spoil(const std::filesystem::path& file)
    {
        data::closeAll();
        test::putFile(file, std::string(8192, 'Z'));
    }
    static std::string neither(const std::filesystem::path& file)
    {
        return "Filen " + file.string() +
               " är varken en databasfil av programmets format eller en äldre versions Jet-databas och kan inte "
               "öppnas.";
    }
};

} // namespace

TEST_F(TimeListFileNotices, AnUnreadableCustomerFileAtTheSaveIsToldByTheSavesNoticeAlone)
{
    setLists({{{"Listenr", "57"}, {"Navn", "Berg"}}});
    setTimeCustomers({{{"Navn", "Berg"}, {"a0", "57"}}});
    app.dispatch([&] { timereg::visTidlista(app, WhichList::last()); });
    Form105& w = app.form<Form105>();
    user.focus(w.Text1);
    user.select(w.Text1, 0, 100);
    user.type(w.Text1, "Dahl");
    const auto customers = drive.root() / "Tavrino" / "kunde2.mdb";
    spoil(customers);
    dialogs->messages.clear();
    user.click(w.Command15);
    EXPECT_EQ(told(), std::vector<std::string>{"notice: Kunden kunde inte registreras"});
    EXPECT_EQ(app.form<messages::FormMsgF54>().Label7.caption(),
              "Tidlistan är sparad, men kunden kunde inte registreras i kundregistret. " + neither(customers));
    EXPECT_FALSE(app.isLoaded<timereg::Form108>() && app.form<timereg::Form108>().visible());

    // Told again at the next save, once.
    user.click(app.form<messages::FormMsgF54>().Command2);
    user.click(w.Command15);
    EXPECT_EQ(told(), std::vector<std::string>{"notice: Kunden kunde inte registreras"});
}

TEST_F(TimeListFileNotices, UnreadableTimeListsAreToldOnceNamingTheFileAsTheEditorOpens)
{
    setLists({{{"Listenr", "57"}, {"Navn", "Berg"}}});
    const auto lists = drive.root() / "ZK_Time" / "time.mdb";
    spoil(lists);
    timereg::Form109& menu = openMainWindow();
    dialogs->messages.clear();
    user.click(menu.Command12);   // "Tidlistor"
    EXPECT_EQ(told(), std::vector<std::string>{"box: " + neither(lists)});
}

// The file replaced by one that is no database while the editor has a list
// open: the arrow's write is refused in the editor's notice, which names
// the file, and no box follows it.
TEST_F(TimeListFileNotices, AFileSpoiltUnderTheOpenEditorIsToldInItsNoticeNamingTheFile)
{
    setLists({{{"Listenr", "57"}, {"Navn", "Berg"}}, {{"Listenr", "58"}, {"Navn", "Dahl"}}});
    app.dispatch([&] { timereg::visTidlista(app, WhichList::number(57)); });
    Form105& w = app.form<Form105>();
    user.type(w.Text2, "Väg 1");
    const auto lists = drive.root() / "ZK_Time" / "time.mdb";
    std::filesystem::remove(lists);
    test::putFile(lists, std::string(8192, 'Z'));
    dialogs->messages.clear();
    app.dispatch([&] { w.Data1.browse(data::DataControl::Arrow::Next); });
    EXPECT_EQ(told(), std::vector<std::string>{"notice: Ändringar kan inte sparas"});
    EXPECT_EQ(app.form<messages::FormMsgF54>().Label7.caption(), neither(lists));
    EXPECT_EQ(w.Text2.text(), "Väg 1") << "the typing stays";
}
