// The header fields: their length notices and codes, keys and Enter, the
// rebate, the delivery date, the payment days and the two dates, and the
// post-code book.
#include "editor_fixture.h"

#include "messages/field_codes.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/number_only_notices.h"
#include "platform/system/paths.h"

#include <filesystem>

namespace zk::test {
namespace {

using invoicing::Form5;

class HeaderTest : public EditorTest {
protected:
    Form5& newOrder()
    {
        Form5& e = openEditor();
        user.click(e.Command1);
        return e;
    }
};

// Every code of the editor in the notice's table names a field the editor
// checks with the same limit: a text one character too long is reported
// with that code, and "Tillbaka" selects the excess.
TEST_F(HeaderTest, EveryFieldCodeOfTheEditorNamesAFieldWithItsLimit)
{
    Form5& e = newOrder();
    app.dispatch([&] {
        e.Check1.setValue(1);      // shows the date of payment
        e.Text16.setVisible(true);
    });
    int codes = 0;
    for (const messages::FieldCode& entry : messages::fieldCodeTable()) {
        if (std::string(entry.window) != "Form5" || std::string(entry.control) == "g")
            continue;
        SCOPED_TRACE(entry.code);
        ++codes;
        auto* field = static_cast<forms::TextBox*>(e.control(entry.control));
        ASSERT_NE(field, nullptr);
        app.dispatch([&] { field->setText(std::string(entry.limit, 'x')); });
        user.focus(*field);
        user.focus(e.g[0]);
        EXPECT_FALSE(app.isLoaded<messages::FormMsgF53>()) << "at the limit";
        app.dispatch([&] { field->setText(std::string(entry.limit + 1, 'x')); });
        user.focus(*field);
        user.focus(e.g[0]);
        auto& notice = app.form<messages::FormMsgF53>();
        EXPECT_EQ(notice.Label3.caption(), entry.code);
        EXPECT_NE(notice.Label7.caption().find(std::to_string(entry.limit) + " tecken"), std::string::npos);
        EXPECT_EQ(notice.Label1.caption(), "Du har nu använt: " + std::to_string(entry.limit + 1) + " tecken.");
        user.click(notice.Command2);
        EXPECT_EQ(app.focused(), field);
        EXPECT_EQ(field->selStart(), entry.limit);
        EXPECT_EQ(field->text().size(), static_cast<std::size_t>(entry.limit + 1));
        app.dispatch([&] { field->setText(""); });
    }
    EXPECT_EQ(codes, 13);
}

TEST_F(HeaderTest, LeavingTheNameRecalculatesEvenWhenItIsTooLong)
{
    Form5& e = newOrder();
    app.dispatch([&] { fillLines({{"Vara", "1", "80", "", "25"}}); });
    user.type(e.Text1, std::string(51, 'n'));
    user.focus(e.Text2);
    EXPECT_EQ(e.f[0].caption(), "100,00");
    EXPECT_EQ(app.form<messages::FormMsgF53>().Label7.caption(), "Fältet Namn kan ha 50 tecken inkl. mellanslag.");
    EXPECT_EQ(e.Text1.text(), std::string(51, 'n'));
}

TEST_F(HeaderTest, EnterWalksTheHeaderAndTheNameSkipsAHiddenCustomerNumber)
{
    Form5& e = newOrder();
    const std::pair<forms::TextBox Form5::*, forms::Control*> chain[] = {
        {&Form5::Text22, &e.Text1}, {&Form5::Text1, &e.Text2},   {&Form5::Text2, &e.Text3},
        {&Form5::Text3, &e.Text4},  {&Form5::Text4, &e.Text11},  {&Form5::Text11, &e.Text15},
        {&Form5::Text15, &e.Text25}, {&Form5::Text25, &e.Text13}, {&Form5::Text13, &e.Text19},
        {&Form5::Text19, &e.Text21}, {&Form5::Text21, &e.Text18}, {&Form5::Text18, &e.Text5},
        {&Form5::Text5, &e.g[0]},   {&Form5::Text12, &e.Text6},  {&Form5::Text6, &e.Text7},
        {&Form5::Text7, &e.Text22}, {&Form5::Text14, &e.Text23}, {&Form5::Text23, &e.Command2},
    };
    for (const auto& [from, to] : chain) {
        SCOPED_TRACE((e.*from).name());
        user.type(e.*from, "\r");
        EXPECT_EQ(app.focused(), to);
    }
    app.dispatch([&] {
        e.Text16.setVisible(true);
        e.Label36.setVisible(true);
    });
    user.type(e.Text1, "\r");
    EXPECT_EQ(app.focused(), &e.Text16);
    user.type(e.Text16, "\r");
    EXPECT_EQ(app.focused(), &e.Text2);
}

TEST_F(HeaderTest, BarAndApostropheNeverGoIntoATextAndAreReportedOnlyWhereAFilterAsksForThem)
{
    Form5& e = newOrder();
    app.dispatch([&] { e.Text11.setText("Ort"); });   // no post-code lookup
    for (forms::TextBox* plain : {&e.Text1, &e.Text2, &e.Text4, &e.Text15, &e.Text13, &e.Text25}) {
        SCOPED_TRACE(plain->name());
        app.dispatch([&] { plain->setText(""); });
        user.type(*plain, "O'|k");
        EXPECT_EQ(plain->text(), "Ok");
    }
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53a>());
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53>());

    user.type(e.Text5, "'");
    EXPECT_EQ(e.Text5.text().find('\''), std::string::npos);
    EXPECT_EQ(app.form<messages::FormMsgF53a>().Label3.caption(), "5-5");
    app.dispatch([&] { app.unload<messages::FormMsgF53a>(); });

    user.type(e.Text22, "'");
    EXPECT_EQ(e.Text22.text().find('\''), std::string::npos);
    EXPECT_EQ(app.form<messages::FormMsgF53>().caption(), "Endast datum kan användas här.");
}

TEST_F(HeaderTest, TheRebateTakesNumbersAndIsRecalculatedWhenLeft)
{
    Form5& e = newOrder();
    app.dispatch([&] { fillLines({{"Vara", "1", "100", "", "25"}}); });

    // A letter is reported and stays; leaving while the notice is open
    // recalculates without a second notice.
    user.type(e.Text5, "1a");
    auto& keyNotice = app.form<messages::FormMsgF53a>();
    EXPECT_EQ(keyNotice.Label7.caption(), "Fältet Rabatt kan endast innehålla tal, minus och decimal tecken.");
    EXPECT_EQ(e.Text5.text(), "1a");
    user.focus(e.g[0]);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53b>());

    // Left with it when the key notice is gone: the leave notice, no
    // recalculation.
    app.dispatch([&] { app.unload<messages::FormMsgF53a>(); });
    user.focus(e.Text5);
    user.focus(e.g[0]);
    EXPECT_EQ(app.form<messages::FormMsgF53b>().Label3.caption(), "5-5");
    EXPECT_EQ(e.Label19.caption(), "");
    app.dispatch([&] { app.unload<messages::FormMsgF53b>(); });

    // An empty rebate becomes "0" and shows a zero rebate.
    app.dispatch([&] { e.Text5.setText(""); });
    user.focus(e.Text5);
    user.focus(e.g[0]);
    EXPECT_EQ(e.Text5.text(), "0");
    EXPECT_EQ(e.Label19.caption(), ",00");

    // Ctrl+V pastes without a notice.
    user.focus(e.Text5);
    user.press('V', forms::key::CtrlMask);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53a>());
    user.select(e.Text5, 0, 1);
    user.paste(e.Text5, "10");
    user.focus(e.g[0]);
    EXPECT_EQ(e.Label26.caption(), "112,50");
}

TEST_F(HeaderTest, TheDeliveryDateTakesADateOrABlank)
{
    Form5& e = newOrder();
    user.type(e.Text22, " \r");
    EXPECT_EQ(app.focused(), &e.Text1);

    app.dispatch([&] { e.Text22.setText("2026-13-01"); });
    user.type(e.Text22, "\r");
    EXPECT_EQ(e.activeControl(), &e.Text22);
    auto& notice = app.form<messages::FormMsgF52>();
    EXPECT_EQ(notice.caption(), "Fel datum format har använts");
    EXPECT_EQ(notice.Label7.caption(),
              "Tänk på att använda samma datumformat som på PCen. Normalt YYYY-MM-DD (t.ex. 2030-10-10).");
    app.dispatch([&] { app.unload<messages::FormMsgF52>(); });
    user.focus(e.Text1);
    EXPECT_TRUE(app.isLoaded<messages::FormMsgF52>());
    EXPECT_EQ(e.Text22.text(), "2026-13-01");

    // Left empty, it holds one blank.
    app.dispatch([&] { e.Text22.setText(""); });
    user.focus(e.Text22);
    user.focus(e.Text1);
    EXPECT_EQ(e.Text22.text(), " ");
}

TEST_F(HeaderTest, PaymentDaysAndTheTwoDatesFollowOneAnother)
{
    Form5& e = newOrder();   // invoice date 2026-03-10, 30 days
    // An empty payment-days field left becomes 14 and moves the due date.
    app.dispatch([&] { e.Text12.setText(""); });
    user.focus(e.Text12);
    user.focus(e.Text1);
    EXPECT_EQ(e.Text12.text(), "14");
    EXPECT_EQ(e.Text7.text(), "2026-03-24");

    // A typed due date sets the payment days.
    app.dispatch([&] { e.Text7.setText("2026-04-09"); });
    user.focus(e.Text7);
    user.focus(e.Text1);
    EXPECT_EQ(e.Text12.text(), "30");

    // A typed invoice date moves the due date and keeps the days.
    app.dispatch([&] { e.Text6.setText("2026-03-01"); });
    user.focus(e.Text6);
    user.focus(e.Text1);
    EXPECT_EQ(e.Text7.text(), "2026-03-31");
    EXPECT_EQ(e.Text12.text(), "30");

    // A letter in the payment days is reported and stays.
    user.select(e.Text12, 2, 0);
    user.type(e.Text12, "x");
    auto& notice = app.form<messages::FormMsgF53>();
    EXPECT_EQ(notice.caption(), "Endast tal kan användas här.");
    EXPECT_EQ(notice.Label7.caption(), "Fältet Betalningstid kan endast innehålla tal.");
    EXPECT_EQ(notice.Label1.caption(), "Du har nu använt andra tecken.");
    EXPECT_EQ(notice.Label3.caption(), "Other");
    EXPECT_EQ(e.Text12.text(), "30x");
    app.dispatch([&] { app.unload<messages::FormMsgF53>(); });
    user.type(e.Text12, "\r");
    EXPECT_EQ(e.activeControl(), &e.Text12);
    EXPECT_EQ(app.form<messages::FormMsgF52>().caption(), "Fel format har använts");
}

TEST_F(HeaderTest, TheBookFillsAnEmptyTownOrPostCodeAndNeverOverwrites)
{
    const std::filesystem::path book = sys::DriveC::map("C:\\Tavrino\\POSTNR1.MDB");
    data::closeAll();
    std::filesystem::remove(book);
    data::createFromScript(book, "CREATE TABLE Postnrba (Postnr TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH, "
                                 "Sted TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH);"
                                 "INSERT INTO Postnrba VALUES ('211 19', 'Malmö');"
                                 "INSERT INTO Postnrba VALUES ('753 20', 'Uppsala');"
                                 "INSERT INTO Postnrba VALUES ('753 21', 'Uppsala');");
    Form5& e = newOrder();
    // The window shows nothing of the book: its file waits for the first lookup.
    EXPECT_FALSE(e.Data6.isOpen());
    user.type(e.Text4, "211 19");
    user.focus(e.Text11);
    EXPECT_EQ(e.Text11.text(), "Malmö");
    EXPECT_TRUE(e.Data6.isOpen());
    EXPECT_EQ(e.Label54.caption(), "211 19");
    EXPECT_EQ(e.Label57.caption(), "Malmö");

    // Both filled: nothing is looked up, even when they do not match.
    app.dispatch([&] { e.Text4.setText("753 20"); });
    user.focus(e.Text4);
    user.focus(e.Text11);
    EXPECT_EQ(e.Text11.text(), "Malmö");

    app.dispatch([&] {
        e.Text4.setText("");
        e.Text11.setText("uppsala");
    });
    user.focus(e.Text11);
    user.focus(e.Text15);
    EXPECT_EQ(e.Text4.text(), "753 20");

    app.dispatch([&] {
        e.Text4.setText("111 11");
        e.Text11.setText("");
    });
    user.focus(e.Text4);
    user.focus(e.Text11);
    auto& notice = app.form<messages::FormMsgF60>();
    EXPECT_EQ(notice.caption(), "Finns inte");
    EXPECT_EQ(notice.Label7.caption(), "Detta postnummer finns inte.");
    EXPECT_EQ(e.Text11.text(), "");

    // The delivery post code has no lookup.
    app.dispatch([&] { app.unload<messages::FormMsgF60>(); });
    user.type(e.Text21, "211 19");
    user.focus(e.Text18);
    EXPECT_EQ(e.Text18.text(), "");
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF60>());
}

} // namespace
} // namespace zk::test
