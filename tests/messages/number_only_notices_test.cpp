// The number-only notices of the document lines: their texts, and the cell
// they select again however they close.
#include "common/key_filters.h"
#include "messages/number_only_notices.h"
#include "messages/stand_ins.h"

using namespace zk;
using messages::FormMsgF53a;
using messages::FormMsgF53b;

namespace {

class NumberOnly : public test::WindowsTest {
protected:
    // The template argument picks which of the twin notices opens. The reference that
    // reportNumberCell returns is dropped, so the tests fetch the form again through app.form.
    template <typename Notice>
    void report(const std::string& code, int row)
    {
        app.dispatch([&] { messages::reportNumberCell<Notice>(app, code, row); });
    }
};

} // namespace

TEST_F(NumberOnly, OpenersWriteMessageCodeAndRow)
{
    struct Case {
        const char* code;
        int row;
        const char* message;
        const char* rowText;
    };
    // Row 0 is written as "0", but a row of -1 leaves "1" in Label4.
    const Case cases[] = {
        {"5-d", 3, "Fältet Antal kan endast innehålla tal, minus och decimal tecken.", "3"},
        {"5-c", 0, "Fältet Pris kan endast innehålla tal, minus och decimal tecken.", "0"},
        {"5-b", 17, "Fältet Rabatt kan endast innehålla tal, minus og decimal tecken.", "17"},
        {"3005-b", 4, "Fältet Rabatt kan endast innehålla tal, minus och decimal tecken.", "4"},
        {"5-a", 2, "Fältet Moms kan endast innehålla tal, minus och decimal tecken.", "2"},
        {"3005-5", -1, "Fältet Rabatt kan endast innehålla tal, minus och decimal tecken.", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        report<FormMsgF53b>(c.code, c.row);
        auto& n = app.form<FormMsgF53b>();
        EXPECT_EQ(n.caption(), "Endast tal kan användas här");
        EXPECT_EQ(n.Label7.caption(), c.message);
        EXPECT_EQ(n.Label3.caption(), c.code);
        EXPECT_EQ(n.Label4.caption(), c.rowText);
        // Label3 and Label4 hold the code and row for the closing step and are not meant for the
        // reader of the notice.
        EXPECT_FALSE(n.Label3.visible());
        EXPECT_FALSE(n.Label4.visible());
        // A fresh notice for each case keeps one row's labels out of the next: the "1" of the last
        // case cannot be left over from the 2 before it.
        app.dispatch([&] { n.unload(); });
    }
    report<FormMsgF53a>("5-d", 1);
    EXPECT_EQ(app.form<FormMsgF53a>().caption(), "Här kan endast tal användas");
    EXPECT_EQ(app.form<FormMsgF53a>().Label1.caption(),
              "Andra tecken har nu använts. Tänk på att mellanslag inte kan användas. Mellanslag kommer ju "
              "vara osynligt, men allt blåmarkeras nu så att du lättare kan hitta felet.");
}

TEST_F(NumberOnly, TillbakaSelectsTheWholeCellOfTheRow)
{
    auto& editor = app.show<test::InvoiceEditor>();
    editor.d[3].setText("1 2");
    // The neighbouring row has text too, so a selection made one row off would show in the last
    // check.
    editor.d[4].setText("99");
    report<FormMsgF53a>("5-d", 3);
    user.click(app.form<FormMsgF53a>().Command2);
    EXPECT_FALSE(app.isLoaded<FormMsgF53a>());
    EXPECT_EQ(app.focused(), &editor.d[3]);
    EXPECT_EQ(editor.d[3].selStart(), 0);
    EXPECT_EQ(editor.d[3].selLength(), 3) << "the blank is selected with the rest";
    EXPECT_EQ(editor.d[4].selLength(), 0);
}

TEST_F(NumberOnly, RebateCodesIgnoreTheRow)
{
    for (const char* code : {"5-5", "3005-5"}) {
        SCOPED_TRACE(code);
        // The prefix decides the window: "5-5" leads to Text5 of the invoice editor, "3005-5" to
        // Text5 of the quote editor.
        forms::TextBox& rebate = std::string(code) == "5-5" ? app.show<test::InvoiceEditor>().Text5
                                                            : app.show<test::QuoteEditor>().Text5;
        rebate.setText("1x");
        // Row 9 exists in the line arrays, yet the focus must land on the single box Text5.
        report<FormMsgF53b>(code, 9);
        user.click(app.form<FormMsgF53b>().Command2);
        EXPECT_EQ(app.focused(), &rebate);
        EXPECT_EQ(rebate.selLength(), 2);
    }
}

TEST_F(NumberOnly, ClosingInAnyWaySelectsTheCellOnce)
{
    auto& quote = app.show<test::QuoteEditor>();
    quote.c[6].setText("12a");
    report<FormMsgF53a>("3005-c", 6);
    user.closeByTitleBar(app.form<FormMsgF53a>());
    EXPECT_FALSE(app.isLoaded<FormMsgF53a>());
    EXPECT_EQ(app.focused(), &quote.c[6]);
    EXPECT_EQ(quote.c[6].selLength(), 3);

    // The focus is moved away first; otherwise the check after Escape would pass on the focus left
    // by the title bar close.
    user.focus(quote.Text1);
    report<FormMsgF53a>("3005-c", 6);
    user.press(forms::key::Escape);
    EXPECT_FALSE(app.isLoaded<FormMsgF53a>());
    EXPECT_EQ(app.focused(), &quote.c[6]);
}

TEST_F(NumberOnly, EmptyOrUnknownCodeOnlyCloses)
{
    auto& editor = app.show<test::InvoiceEditor>();
    user.focus(editor.Text1);
    // Row 2 is valid, so the code alone stops the selection. "5-D" differs from the working "5-d"
    // only in case, which shows that codes are case-sensitive.
    for (const char* code : {"", "5-D", "5-e", "G"}) {
        SCOPED_TRACE(code);
        report<FormMsgF53a>(code, 2);
        user.click(app.form<FormMsgF53a>().Command2);
        EXPECT_FALSE(app.isLoaded<FormMsgF53a>());
        EXPECT_EQ(app.focused(), &editor.Text1);
    }
}

TEST_F(NumberOnly, ClosedEditorIsNotLoadedAgain)
{
    app.show<test::InvoiceEditor>();
    report<FormMsgF53a>("5-d", 3);
    report<FormMsgF53b>("5-a", 5);
    // As the main menu closes: the editor first, the notices after it.
    app.dispatch([&] {
        // With the editor gone first, the closing notices find no target. If one loaded Form5
        // again to select its cell, that hidden window would keep the application running.
        app.unloadByName("Form5");
        app.unloadByName("FormMsgF53a");
        app.unloadByName("FormMsgF53b");
    });
    EXPECT_FALSE(app.running()) << "no hidden window is left loaded";
}

TEST_F(NumberOnly, HiddenEditorGetsTheSelectionButNotTheFocus)
{
    app.show<test::OtherWindow>();
    auto& editor = app.show<test::InvoiceEditor>();
    editor.a[0].setText("25%");
    report<FormMsgF53b>("5-a", 0);
    // The editor is hidden after the notice has opened, so the notice closes on an editor that is
    // loaded but cannot take the focus.
    app.dispatch([&] { editor.hide(); });
    user.click(app.form<FormMsgF53b>().Command2);
    EXPECT_FALSE(app.isLoaded<FormMsgF53b>());
    EXPECT_EQ(editor.a[0].selLength(), 3);
    EXPECT_NE(app.focused(), &editor.a[0]);
}

TEST_F(NumberOnly, LastOpenerWinsAndTheTwinsHoldOneCellEach)
{
    auto& editor = app.show<test::InvoiceEditor>();
    // The texts are 1, 2 and 3 characters long, so a selection length also tells which cell was
    // selected.
    editor.d[1].setText("a");
    editor.c[2].setText("bb");
    editor.b[3].setText("ccc");
    report<FormMsgF53a>("5-d", 1);
    // The second report overwrites the code and row in the same window. Nothing is queued, so
    // closing acts on c[2] alone.
    report<FormMsgF53a>("5-c", 2);   // a second cell while the first notice is open
    report<FormMsgF53b>("5-b", 3);

    user.click(app.form<FormMsgF53a>().Command2);
    EXPECT_EQ(app.focused(), &editor.c[2]);
    EXPECT_EQ(editor.c[2].selLength(), 2);
    EXPECT_EQ(editor.d[1].selLength(), 0) << "the first cell is not selected";
    EXPECT_TRUE(app.isLoaded<FormMsgF53b>());

    user.click(app.form<FormMsgF53b>().Command2);
    EXPECT_EQ(app.focused(), &editor.b[3]);
    EXPECT_EQ(editor.b[3].selLength(), 3);
}

TEST_F(NumberOnly, ARowThatDoesNotExistEndsSilently)
{
    app.show<test::InvoiceEditor>();
    app.dispatch([&] {
        auto& n = messages::reportNumberCell<FormMsgF53a>(app, "5-d", 0);
        // The row is overwritten after opening. The arrays have 18 lines, 0 to 17, so 18 is one
        // past the end when closing reads the label.
        n.Label4.setCaption("18");
    });
    user.click(app.form<FormMsgF53a>().Command2);
    EXPECT_FALSE(app.isLoaded<FormMsgF53a>());
    // The failed lookup must not reach the user as a message box.
    EXPECT_TRUE(dialogs->messages.empty());
}

namespace {

// An editor with the number-cell rules wired as the editors wire them.
class WiredEditor : public test::InvoiceEditor {
public:
    explicit WiredEditor(forms::Application& app) : test::InvoiceEditor(app)
    {
        d.each([this](forms::TextBox& cell, int row) {
            // The handlers run long after the constructor has returned, so row is captured by
            // value, while cell refers to a control owned by the form. Rows 0 to 16 name c of the
            // same row as next; row 17 names none.
            common::applyKeys(cell, {.accepts = common::Accepts::Number, .shortcuts = &ctrlKeys,
                                     .next = row < 17 ? &c[row] : nullptr, .refused = [this, row] {
                                         messages::reportNumberCell<FormMsgF53a>(this->app(), "5-d", row);
                                     }});
            cell.LostFocus.set([this, &cell, row] {
                // reportIfNotNumber returns true when it has reported the text, so the counter
                // rises only for a text that passed, as a real recalculation would.
                if (!messages::reportIfNotNumber(this->app(), cell, "5-d", row))
                    ++recalculations;
            });
        });
    }
    common::CtrlShortcuts ctrlKeys;
    int recalculations = 0;
};

} // namespace

TEST_F(NumberOnly, LeaveCheckOpensTheLeaveNoticeOnlyForATextThatIsNoNumber)
{
    struct Case {
        const char* text;
        bool notice;
    };
    // An empty cell passes. A minus is accepted in front of a number, but not between digits or
    // without any.
    const Case cases[] = {{"", false}, {"12,5", false}, {"-3", false}, {"1-2", true}, {"--", true}, {"12a", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto& editor = app.show<WiredEditor>();
        editor.recalculations = 0;
        // The text however it came into the cell (a paste of letters is
        // refused as it comes).
        user.focus(editor.d[2]);
        app.dispatch([&] { editor.d[2].setText(c.text); });
        // Moving the focus away fires LostFocus on d[2], which runs the leave check.
        user.focus(editor.Text1);
        EXPECT_EQ(messages::isShown<FormMsgF53b>(app), c.notice);
        EXPECT_EQ(editor.recalculations, c.notice ? 0 : 1);
        app.dispatch([&] { app.unload<FormMsgF53b>(); editor.d[2].setText(""); });
    }
}

TEST_F(NumberOnly, ARefusedKeyOpensTheKeyNoticeAndTheLeaveCheckStaysQuiet)
{
    auto& editor = app.show<WiredEditor>();
    user.type(editor.d[5], "2 ");
    EXPECT_TRUE(messages::isShown<FormMsgF53a>(app));
    EXPECT_EQ(editor.d[5].text(), "2 ") << "the blank goes into the cell";
    EXPECT_FALSE(messages::isShown<FormMsgF53b>(app)) << "the cell lost the focus to the key notice";
    // Opening the key notice took the focus from the cell, so LostFocus did run; the count of 1
    // shows that the leave check let the text pass.
    EXPECT_EQ(editor.recalculations, 1);
    EXPECT_EQ(app.form<FormMsgF53a>().Label4.caption(), "5");
    user.click(app.form<FormMsgF53a>().Command2);
    EXPECT_EQ(app.focused(), &editor.d[5]);
    EXPECT_EQ(editor.d[5].selLength(), 2);
}
