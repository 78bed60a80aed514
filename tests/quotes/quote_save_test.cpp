// New quotes, browsing, the number search, and the two ways out that save
// the quote and register its customer.
#include "quotes_fixture.h"

#include "customers/customer_register.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/message_windows.h"
#include "quotes/open_quote.h"
#include "quotes/quote_to_invoice.h"
#include "support/storage_faults.h"

#include <functional>

namespace zk::test {
namespace {

using quotes::Form3005;

// Follows a quote from the editor's cells into the quotes file and, on the two ways out, its
// customer into the register. The tests type or set cells, press a button, and then compare what
// the editor shows with what storedQuote() and storedCustomer() read back. A new quote is an
// AddNew record that is not stored until a later move or exit writes it. Browsing and "Ny Offert"
// write the quote alone, while Command9 and Command6 also register the customer. When the write is
// refused, the editor stays open.
TEST_F(QuoteTest, NyOffertWritesTheOpenQuoteAndStartsTheNextOne)
{
    Form3005& e = openEditor();
    app.dispatch([&] { settings().Text7.setText("Per Persson"); });
    app.dispatch([&] { e.Text15.setText("Anna Lind och Bo"); });
    user.click(e.Command1);

    EXPECT_EQ(storedQuote(10002, "Kontakt"), "Anna Lind och Bo");
    EXPECT_EQ(storedQuote(10002, "d2"), "0") << "the empty cells are written as zeros";
    EXPECT_EQ(e.Text8.text(), "10003");
    EXPECT_EQ(e.Data1.recordset().editMode(), data::EditMode::AddNew);
    EXPECT_EQ(e.Text13.text(), "Per Persson");
    EXPECT_EQ(e.Text6.text(), "2026-03-10");
    EXPECT_EQ(e.Text7.text(), "");
    EXPECT_EQ(e.Text9.text(), "Nej");
    EXPECT_EQ(e.Check1.value(), 0);
    EXPECT_EQ(e.Text1.text(), "");
    EXPECT_EQ(e.Text5.text(), "");
    for (int row = 0; row < quotes::kLines; ++row) {
        EXPECT_EQ(e.g[row].text(), "");
        EXPECT_EQ(e.e[row].caption(), "");
    }
    EXPECT_EQ(count(*quotesFile(), "fakt"), 2) << "the new quote waits until it is saved";

    // The next move writes it.
    user.type(e.Text1, "Ny Kund AB");
    user.type(e.g[0], "Vara\r");
    user.type(e.d[0], "1\r");
    // No VAT is typed, so the line takes the default of 25 and 1 × 100 is stored as 125,00 in
    // "Pris inkl".
    user.type(e.c[0], "100\r");
    // From the unsaved record, "<-" first stores it as 10003 and then lands on 10002, the quote
    // before it.
    user.click(e.Command11);
    EXPECT_EQ(e.Text8.text(), "10002");
    EXPECT_EQ(storedQuote(10003, "Navn"), "Ny Kund AB");
    EXPECT_EQ(storedQuote(10003, "Pris inkl"), "125,00");
    EXPECT_EQ(storedQuote(10003, "Betalt"), "Nej");
    EXPECT_EQ(storedCustomer("Ny Kund AB", "Navn"), "<none>") << "a new quote registers no customer";
}

TEST_F(QuoteTest, ANewQuoteNeverTakesANumberAnotherQuoteCarries)
{
    // The first quote in the table's order carries the number after the last.
    quotesFile()->execute("UPDATE fakt SET Fakturanr = 10003 WHERE Fakturanr = 10001");
    Form3005& e = openEditor();
    // The editor opens on the last record in table order, which is not the one with the highest
    // number here. Counting on from the shown 10002 would give 10003 a second time, so the new
    // number has to follow the highest one stored.
    ASSERT_EQ(e.Text8.text(), "10002");
    user.click(e.Command1);
    EXPECT_EQ(e.Text8.text(), "10004");
}

// Another program on the drive stored a quote under the number "Ny Offert"
// gave, while the user typed: the quote is stored under the next free
// number, which the editor shows, and no number is stored twice.
TEST_F(QuoteTest, ANumberAnotherProgramStoredMeanwhileMovesOnAsTheQuoteIsStored)
{
    Form3005& e = openEditor();
    user.click(e.Command1);
    ASSERT_EQ(e.Text8.text(), "10003");
    test::OtherProgram(drive.root() / "Tavrino" / "Tilbud.mdb")
        .run("INSERT INTO fakt (Fakturanr, Navn) VALUES (10003, 'Annan kund')");
    user.type(e.Text1, "Ny Kund AB");
    user.click(e.Command11);
    // isLoaded() is asked first, so that form() is called for a loaded notice alone. The move to
    // the next free number happens without telling the user.
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF52>() && app.form<messages::FormMsgF52>().visible());
    EXPECT_EQ(storedQuote(10003, "Navn"), "Annan kund");
    EXPECT_EQ(storedQuote(10004, "Navn"), "Ny Kund AB");
    EXPECT_EQ(quoteNumbers(), (std::vector<std::string>{"10001", "10002", "10003", "10004"}));
}

// A number typed into the number field that another quote carries is
// refused by whatever writes the quote, named in the notice, and the editor
// keeps what was typed.
TEST_F(QuoteTest, ATypedNumberAnotherQuoteCarriesIsRefusedAtTheSave)
{
    struct Case {
        const char* how;
        std::function<void(Form3005&)> save;
    };
    // A move, a new quote, the exit button and the close box each write the record by a path of
    // their own, and all four must refuse the taken number in the same way.
    const Case cases[] = {
        {"<-", [&](Form3005& e) { user.click(e.Command11); }},
        {"Ny Offert", [&](Form3005& e) { user.click(e.Command1); }},
        {"Tillbaka", [&](Form3005& e) { user.click(e.Command9); }},
        {"close box", [&](Form3005& e) { user.closeByTitleBar(e); }},
    };
    Form3005& e = openEditor();   // quote 10002
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Position 9 is the end of "Anna Lind", with nothing selected, so the typing is added to
        // the name. The selection of five characters in Text8 below makes the typing replace the
        // whole number.
        user.select(e.Text15, 9, 0);
        user.type(e.Text15, " och Bo");
        user.select(e.Text8, 0, 5);
        user.type(e.Text8, "10001");
        c.save(e);
        auto& notice = app.form<messages::FormMsgF52>();
        ASSERT_TRUE(notice.visible());
        EXPECT_EQ(notice.caption(), "Offertnumret finns redan");
        EXPECT_EQ(notice.Label7.caption(),
                  "Det finns redan en offert med nummer 10001. Vänligen skriv in ett annat nummer.");
        EXPECT_FALSE(app.isLoaded<messages::FormMsgF5>());
        EXPECT_EQ(quoteNumbers(), (std::vector<std::string>{"10001", "10002"}));
        ASSERT_TRUE(e.visible());
        EXPECT_EQ(e.Text8.text(), "10001");
        EXPECT_EQ(e.Text15.text(), "Anna Lind och Bo");
        // The refusal puts the user back in the cell that has to be changed.
        EXPECT_EQ(e.activeControl(), &e.Text8);
        user.click(notice.Command2);
        // updateControls() puts the stored record back into the cells and edit() opens it for
        // changes again. Without this the next case would start from 10001 and a name that already
        // ends in " och Bo".
        app.dispatch([&] {
            e.Data1.updateControls();
            e.Data1.recordset().edit();
        });
        ASSERT_EQ(e.Text8.text(), "10002");
    }
}

// A quote opened by its number, as the follow-up card's list opens it: the
// editor shown on it; a number no quote carries is told and the editor stays.
TEST_F(QuoteTest, AQuoteOpensByItsNumberOrTheNumberIsTold)
{
    bool opened = false;
    app.dispatch([&] { opened = quotes::visTilbud(app, 10001); });
    ASSERT_TRUE(opened);
    Form3005& e = editor();
    EXPECT_TRUE(e.visible());
    EXPECT_EQ(e.Text8.text(), "10001");
    EXPECT_EQ(e.Data1.recordset().editMode(), data::EditMode::Edit);
    EXPECT_FALSE(e.f[0].caption().empty()) << "recalculated";

    // The length goes past the end of the text, so the whole name is replaced.
    user.select(e.Text15, 0, 100);
    user.type(e.Text15, "Eva");
    // The open quote is written even though the number leads nowhere, so a failed search does not
    // lose what was typed.
    app.dispatch([&] { opened = quotes::visTilbud(app, 99999); });
    EXPECT_FALSE(opened);
    auto& notice = app.form<messages::FormMsgF52>();
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.caption(), "Offertnumret finns inte");
    EXPECT_EQ(notice.Label7.caption(), "Det finns ingen offert med nummer 99999.");
    EXPECT_EQ(e.Text8.text(), "10001") << "the editor stays on the quote it showed";
    EXPECT_EQ(storedQuote(10001, "Kontakt"), "Eva") << "which was written";

    app.dispatch([&] { opened = quotes::visTilbud(app, 10002); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(e.Text8.text(), "10002");
}

TEST_F(QuoteTest, TheFirstQuoteOfAnEmptyTableIsNumbered10001)
{
    // With the table empty there is no highest number to count on from, and the numbering starts
    // at 10001.
    quotesFile()->execute("DELETE FROM fakt");
    Form3005& e = openEditor();
    EXPECT_TRUE(e.visible());
    // A name is needed first, since "Ny Offert" refuses a quote whose name is empty.
    user.type(e.Text1, "Första Kund");
    user.click(e.Command1);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF5>());
    EXPECT_EQ(e.Text8.text(), "10001");
}

TEST_F(QuoteTest, ABlankNameRefusesEverythingThatWouldSaveLeaveOrPrintTheQuote)
{
    struct Case {
        // A pointer to member lets the table name a button without an editor at hand; e.*c.button
        // picks it out of the open one.
        forms::CommandButton Form3005::*button;
        const char* message;
    };
    const char* plain = "Namnet på kunden kan inte vara blankt. Vänligen korrigera detta.";
    const char* beforeSaving = "Namnet på kunden kan inte vara blankt. Vänligen korrigera detta innan du sparar.";
    // The four browse buttons, Command10 to Command13, use the wording about saving, and the other
    // five the plain one.
    const Case cases[] = {
        {&Form3005::Command1, plain},  {&Form3005::Command6, plain},         {&Form3005::Command9, plain},
        {&Form3005::Command7, plain},  {&Form3005::Command14, plain},        {&Form3005::Command10, beforeSaving},
        {&Form3005::Command11, beforeSaving}, {&Form3005::Command12, beforeSaving}, {&Form3005::Command13, beforeSaving},
    };
    Form3005& e = openEditor();
    for (const Case& c : cases) {
        SCOPED_TRACE((e.*c.button).caption());
        // Emptied anew in each round and set by code, so the refusal comes from the click that
        // follows.
        app.dispatch([&] { e.Text1.setText(""); });
        user.click(e.*c.button);
        auto& notice = app.form<messages::FormMsgF52>();
        EXPECT_TRUE(notice.visible());
        EXPECT_EQ(notice.caption(), "Namnet på kunden verkar vara blankt");
        EXPECT_EQ(notice.Label7.caption(), c.message);
        EXPECT_EQ(notice.width(), 7500);
        EXPECT_EQ(notice.Command2.left(), 3000);
        EXPECT_TRUE(e.visible());
        EXPECT_EQ(e.Text8.text(), "10002");
        // Unloaded between the rounds, so that a visible notice in the next one was raised by that
        // click.
        app.dispatch([&] { app.unload<messages::FormMsgF52>(); });
    }
    EXPECT_EQ(count(*quotesFile(), "fakt"), 2);

    // A name of one blank passes; the buttons that neither save nor leave
    // work without a name.
    app.dispatch([&] { e.Text1.setText(" "); });
    // The check is for an empty text and not for a blank one: " " is let through and the quote is
    // saved.
    user.click(e.Command10);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF52>());
    app.dispatch([&] { e.Text1.setText(""); });
    user.click(e.Command8);
    EXPECT_TRUE(e.Text10.visible());
    user.click(e.Command2);
    EXPECT_TRUE(app.form<quotes::Form3002>().visible());
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF52>());
}

TEST_F(QuoteTest, TheBrowseButtonsSaveWhatWasTypedAndStopAtEitherEnd)
{
    Form3005& e = openEditor();
    user.select(e.Text15, 9, 0);
    user.type(e.Text15, " AB");
    user.click(e.Command10);   // "->" on the last quote: saved, stays, recalculated
    EXPECT_EQ(e.Text8.text(), "10002");
    EXPECT_EQ(e.e[0].caption(), "5200,00");
    EXPECT_EQ(storedQuote(10002, "Kontakt"), "Anna Lind AB");
    // The record is open for changes again after the save, so the next typing goes into the same
    // quote.
    EXPECT_EQ(e.Data1.recordset().editMode(), data::EditMode::Edit);

    user.click(e.Command11);   // "<-"
    EXPECT_EQ(e.Text8.text(), "10001");
    // The captions belong to the quote moved to, so the move recalculates. 18750,00 less the
    // rebate of 1875,00 in Label22 leaves 16875,00.
    EXPECT_EQ(e.Label26.caption(), "16875,00");
    EXPECT_EQ(e.Label22.caption(), "1875,00");
    user.click(e.Command11);   // "<-" on the first: stays
    EXPECT_EQ(e.Text8.text(), "10001");
    user.click(e.Command12);   // "->>"
    EXPECT_EQ(e.Text8.text(), "10002");
    user.click(e.Command13);   // "<<-"
    EXPECT_EQ(e.Text8.text(), "10001");
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF5>());
    EXPECT_EQ(storedCustomer("Café Solrosen", "a1"), "") << "browsing registers no customer";
}

TEST_F(QuoteTest, TheNumberSearchFindsExactlyThatQuoteOrSaysItIsNotThere)
{
    Form3005& e = openEditor();
    EXPECT_FALSE(e.Text10.visible());
    user.click(e.Command8);
    EXPECT_TRUE(e.Text10.visible());
    EXPECT_TRUE(e.Label13.visible());
    EXPECT_TRUE(e.Label35.visible());
    EXPECT_EQ(app.focused(), &e.Text10);

    user.type(e.Text10, "abc\r");
    EXPECT_TRUE(e.Text10.visible()) << "no number: nothing happens";
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF52>());

    // Emptied first, so that the next number does not follow on from the "abc" still in the field.
    app.dispatch([&] { e.Text10.setText(""); });
    // 10003 lies just past the last stored quote. The search must not settle on the nearest
    // number, and the field stays open for another try.
    user.type(e.Text10, "10003\r");
    auto& notice = app.form<messages::FormMsgF52>();
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.caption(), "Offertnumret finns inte");
    EXPECT_EQ(e.Text8.text(), "10002") << "the editor stays on the quote it showed";
    EXPECT_EQ(e.e[0].caption(), "5200,00");
    EXPECT_TRUE(e.Text10.visible());
    app.dispatch([&] { app.unload<messages::FormMsgF52>(); });

    app.dispatch([&] { e.Text10.setText(""); });
    user.type(e.Text10, "10001\r");
    EXPECT_EQ(e.Text8.text(), "10001");
    // The found number remains in the field although the field is hidden again.
    EXPECT_EQ(e.Text10.text(), "10001");
    EXPECT_FALSE(e.Text10.visible());
    EXPECT_FALSE(e.Label35.visible());
    EXPECT_EQ(e.Label17.caption(), "13500,00");
    EXPECT_EQ(e.Data1.recordset().editMode(), data::EditMode::Edit);
}

TEST_F(QuoteTest, TillbakaSavesRegistersANewCustomerAndClosesTheEditor)
{
    Form3005& e = openEditor();
    app.dispatch([&] {
        e.Text1.setText("Lindgrens Bageri");
        e.Text2.setText("Bagargatan 1");
        e.Text3.setText("Box 3");
        e.Text4.setText("753 20");
        e.Text11.setText("Uppsala");
        e.Text15.setText("Lisa Lindgren");
        e.Text16.setText("77");
        e.Text19.setText("Lagret 2");
        e.Text21.setText("753 21");
        e.Text18.setText("Uppsala");
        e.Text25.setText("lisa@bageri.se");
    });
    user.click(e.Command9);
    EXPECT_FALSE(app.isLoaded<Form3005>());
    // Form6 holds the settings the recalculation reads, and Form8 is the customer register.
    // Neither may stay loaded once the editor has gone.
    EXPECT_FALSE(app.isLoaded<settings::Form6>());
    EXPECT_FALSE(app.isLoaded<customers::Form8>());
    EXPECT_EQ(storedQuote(10002, "Navn"), "Lindgrens Bageri");

    // Columns of the register and what they take from the quote. The quote's number goes into a0,
    // the first place in the new customer's list, and a1 stays empty. Tlf, which the test sets
    // nowhere, is stored as a single blank.
    const std::pair<const char*, const char*> fields[] = {
        {"Adr1", "Bagargatan 1"}, {"Adr2", "Box 3"},   {"Postnr", "753 20"},  {"Sted", "Uppsala"},
        {"Kontakt", "Lisa Lindgren"}, {"Felt1", "77"}, {"Ladr", "Lagret 2"}, {"Lpostnr", "753 21"},
        {"Lsted", "Uppsala"},     {"Email", "lisa@bageri.se"}, {"Tlf", " "}, {"a0", "10002"}, {"a1", ""},
    };
    for (const auto& [name, value] : fields)
        EXPECT_EQ(storedCustomer("Lindgrens Bageri", name), value) << name;
}

TEST_F(QuoteTest, AKnownCustomerGetsTheQuoteNumberOnceAndKeepsItsOwnFields)
{
    // The first round puts 10002 in a1, the first free place after the 3 in a0. The second finds
    // it in the list and adds nothing, so a2 stays empty. The changed address stays with the
    // quote; the register keeps "Torget 3".
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Form3005& e = openEditor();
        app.dispatch([&] { e.Text2.setText("Ny gata 5"); });
        user.click(e.Command9);
        EXPECT_FALSE(app.isLoaded<Form3005>());
    }
    EXPECT_EQ(storedCustomer("Café Solrosen", "a0"), "3");
    EXPECT_EQ(storedCustomer("Café Solrosen", "a1"), "10002");
    EXPECT_EQ(storedCustomer("Café Solrosen", "a2"), "");
    EXPECT_EQ(storedCustomer("Café Solrosen", "Adr1"), "Torget 3");
}

TEST_F(QuoteTest, AFullListOfNumbersIsReportedAndTheQuoteIsSavedAllTheSame)
{
    std::string sets;
    // Builds "a1 = 101, a2 = 102" and so on up to "a99 = 199". Together with the 3 already in a0
    // this takes all 100 places, and no value is 10002, which would count as listed already.
    for (int place = 1; place < 100; ++place)
        sets += (sets.empty() ? "" : ", ") + std::string("a") + std::to_string(place) + " = " + std::to_string(place + 100);
    customersFile()->execute("UPDATE Kunde SET " + sets + " WHERE Navn = 'Café Solrosen'");
    Form3005& e = openEditor();
    app.dispatch([&] { e.Text15.setText("Ny kontakt"); });
    // The full list is found after the quote has been stored, so the notice holds back neither the
    // save nor the closing of the editor.
    user.click(e.Command9);
    auto& notice = app.form<messages::FormMsgF55>();
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.Label7.caption(),
              "Kunden har redan 100 nummer. Offerten är sparad, men numret läggs inte till i kundens lista.");
    EXPECT_EQ(storedQuote(10002, "Kontakt"), "Ny kontakt");
    EXPECT_FALSE(app.isLoaded<Form3005>());
}

TEST_F(QuoteTest, GaTillKundOpensTheRegisterOnTheQuotesCustomer)
{
    Form3005& e = openEditor();
    // No customer of this name is in the register, so the quote's customer has to be added before
    // Form8 can stand on it.
    app.dispatch([&] { e.Text1.setText("Helt Ny Kund"); });
    user.click(e.Command6);
    EXPECT_FALSE(app.isLoaded<Form3005>());
    auto& customers = app.form<customers::Form8>();
    EXPECT_TRUE(customers.visible());
    EXPECT_EQ(customers.Text1.text(), "Helt Ny Kund");
    EXPECT_EQ(customers.a[0].caption(), "10002");
    EXPECT_EQ(customers.Data1.recordset().editMode(), data::EditMode::Edit);
}

TEST_F(QuoteTest, AFailedSaveRepairsTheLinesAndKeepsTheEditorOpen)
{
    Form3005& e = openEditor();
    app.dispatch([&] {
        e.Text16.setText("12345678901");   // longer than the stored customer number
        // A text line with zeros in it. The other empty cells matter as well: a save writes them
        // as zeros, and those must not remain on screen when the write fails.
        e.g[3].setText("Rubrik");
        e.d[3].setText("0");
        e.c[3].setText("0");
    });
    user.click(e.Command9);
    EXPECT_TRUE(e.visible());
    EXPECT_TRUE(app.form<messages::FormMsgF5>().visible());
    EXPECT_EQ(e.d[5].text(), "") << "a line without text shows no zeros";
    EXPECT_EQ(e.d[3].text(), "");
    EXPECT_EQ(e.c[3].text(), "");
    EXPECT_EQ(e.b[3].text(), "");
    // A line with text and a quantity of its own keeps its numbers through the repair.
    EXPECT_EQ(e.d[0].text(), "1");
    EXPECT_EQ(storedQuote(10002, "Kundnr"), "3");
    // The customer is registered after the quote, so a quote that was not stored leaves no number
    // in the list.
    EXPECT_EQ(storedCustomer("Café Solrosen", "a1"), "");
}

// Quotes and invoices can carry the same number, and the customer's list does not tell them apart.
// A number may open an invoice when it belongs to the customer shown; otherwise a notice is given.
TEST_F(QuoteTest, AQuoteNumberInTheCustomersListNeverOpensAnotherCustomersInvoice)
{
    // Invoice 10002 belongs to another customer.
    invoicesFile()->execute("INSERT INTO fakt (Fakturanr, Navn) VALUES (10002, 'Andersson Bygg AB')");
    Form3005& e = openEditor();
    // Command6 also registers the number, which is how 10002 comes to stand in the second place,
    // a[1].
    user.click(e.Command6);
    auto& customers = app.form<customers::Form8>();
    ASSERT_EQ(customers.Text1.text(), "Café Solrosen");
    ASSERT_EQ(customers.a[1].caption(), "10002");
    user.dblClick(customers.a[1]);
    EXPECT_FALSE(app.isLoaded<invoicing::Form5>());
    EXPECT_TRUE(app.form<messages::FormMsgF55>().visible());
}

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

TEST_F(QuoteTest, AQuoteThatCannotBeWrittenKeepsTheEditorOpenWithWhatWasTyped)
{
    quotes::Form3005& e = openEditor();
    // 51 characters are more than the stored name can take, so the write fails in the database and
    // not in a check of the editor.
    const std::string tooLong(51, 'N');
    app.dispatch([&] {
        e.Text1.setText(tooLong);
        e.Text15.setText("Ny referens");
    });
    // The close box saves like "Tillbaka". As the write fails, the closing is called off;
    // otherwise the typed text would be lost with the form.
    user.closeByTitleBar(e);
    ASSERT_TRUE(app.isLoaded<quotes::Form3005>());
    EXPECT_TRUE(e.visible());
    EXPECT_TRUE(app.form<messages::FormMsgF5>().visible());
    EXPECT_EQ(e.Text1.text(), tooLong);
    EXPECT_EQ(e.Text15.text(), "Ny referens");
    EXPECT_EQ(e.d[4].text(), "") << "the lines show as typed";

    // Only the name is corrected. The reference typed before the failed attempt must still be
    // there and be stored by the second one.
    app.dispatch([&] { e.Text1.setText("Café Solrosen AB"); });
    user.closeByTitleBar(e);
    EXPECT_FALSE(app.isLoaded<quotes::Form3005>());
    EXPECT_EQ(storedQuote(10002, "Navn"), "Café Solrosen AB");
    EXPECT_EQ(storedQuote(10002, "Kontakt"), "Ny referens");
}

} // namespace
} // namespace zk::test
