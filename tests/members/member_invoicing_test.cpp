// Member invoicing on paper: the windows, their rules, and the run.
#include "member_invoicing_fixture.h"

#include "app/menu_actions.h"
#include "customers/customer_register.h"
#include "platform/data/changed_elsewhere.h"
#include "invoicing/credit/credit_note_dialogs.h"
#include "invoicing/credit/credit_note_output.h"
#include "messages/message_windows.h"
#include "support/refusing_printer.h"
#include "support/storage_faults.h"

#include <chrono>
#include <thread>

namespace zk::test {
namespace {

using members::Form2001;
using members::FormMsgF62;

// ------------------------------------------------------------ the windows

TEST_F(MemberInvoicingTest, TheMenuOpensTheChoiceAndVanligOpensTheRunWindowWithTheTemplatesDates)
{
    addDocument({.invoiceDate = "2026-03-01", .days = "20", .dueDate = "2026-03-21"});
    members::Form2000& choice = openChoice();
    EXPECT_TRUE(shown<members::Form2000>());
    EXPECT_EQ(choice.Label1.caption(), "Vill du skriva ut på vanlig skrivare eller skicka per email ?");
    EXPECT_EQ(editor().Command7.caption(), "Medlems Fakturering");
    user.click(choice.Command1);
    EXPECT_FALSE(app.isLoaded<members::Form2000>());
    Form2001& w = app.form<Form2001>();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.Text14.text(), "2026-03-01");
    EXPECT_EQ(w.Text12.text(), "20");
    EXPECT_EQ(w.Text1.text(), "2026-03-21");
    EXPECT_TRUE(w.Option1.value());
    EXPECT_FALSE(w.Text5.visible());

    // The editor's print button in member mode opens the choice again.
    user.click(editor().Command7);
    EXPECT_TRUE(shown<members::Form2000>());
}

TEST_F(MemberInvoicingTest, OpeningPresetsTheLayoutAndRewritesTheSettingAsAChoiceWould)
{
    struct Case {
        const char* skriver;
        const char* giro;
        const char* chosen;
        const char* skriverAfter;
        const char* utenGiro;
    };
    const Case cases[] = {
        {"1", "Ja", "Standard", "1", "x"},
        {"3", "Ja", "Bankgiro", "2", ""},
        {"2", "Nei", "Plusgiro", "2", "Nei"},
    };
    addDocument({});
    for (const Case& c : cases) {
        settings::Form6& company = app.form<settings::Form6>();
        company.Text18.setText(c.skriver);
        company.Text19.setText(c.giro);
        openChoice();
        editor().Label59.setCaption("x");
        Form2001& w = openPaper();
        const std::string chosen = w.Option10.value() ? "Standard" : w.Option9.value() ? "Bankgiro" : "Plusgiro";
        EXPECT_EQ(chosen, c.chosen) << c.skriver;
        EXPECT_EQ(company.Text18.text(), c.skriverAfter) << c.skriver;
        EXPECT_EQ(editor().Label59.caption(), c.utenGiro) << c.skriver;
        app.dispatch([&] { app.unload<Form2001>(); });
    }
}

TEST_F(MemberInvoicingTest, TheDaysAndDatesAreCheckedAsTheyAreLeft)
{
    struct Case {
        const char* days;
        const char* daysAfter;
        const char* dueAfter;
        bool notice;
    };
    const Case cases[] = {
        {"9999", "9999", "2053-07-25", false},     // 2026-03-10 + 9999 days
        {"10000", "14", "2026-03-24", false},
        {"-10000", "14", "2026-03-24", false},
        {"", "14", "2026-03-24", false},
        {"30 dagar", "30 dagar", "unchanged", true},
    };
    addDocument({});
    Form2001& w = openPaper();
    for (const Case& c : cases) {
        w.Text14.setText("2026-03-10");
        w.Text1.setText("unchanged");
        user.focus(w.Text12);
        w.Text12.setText(c.days);
        user.focus(w.Text10);
        EXPECT_EQ(w.Text12.text(), c.daysAfter) << c.days;
        EXPECT_EQ(w.Text1.text(), c.dueAfter) << c.days;
        EXPECT_EQ(notice55() != "", c.notice) << c.days;
        if (c.notice) {
            EXPECT_EQ(notice55(), "Vänligen korrigera antal dagar | Endast tal kan användas i Fältet antal dagar. "
                                  "Vänligen korrigera detta.");
        }
        closeNotices();
    }
    // A typed due date gives the days, also before the invoice date.
    w.Text14.setText("2026-03-10");
    user.focus(w.Text1);
    w.Text1.setText("2026-03-05");
    user.focus(w.Text10);
    EXPECT_EQ(w.Text12.text(), "-5");
    // A criterion date that is no date is told with its code.
    user.focus(w.Text9);
    w.Text9.setText("snart");
    user.focus(w.Text10);
    ASSERT_TRUE(shown<messages::FormMsgF53>());
    EXPECT_EQ(app.form<messages::FormMsgF53>().Label3.caption(), "2001-9");
}

// Enter moves from the days to the dates and on to the start button; the
// date and day boxes drop "|" and "'", the criterion boxes take them.
TEST_F(MemberInvoicingTest, EnterLeadsToTheStartButtonAndOnlyTheDateBoxesDropBarAndQuote)
{
    addDocument({});
    Form2001& w = openPaper();
    user.focus(w.Text12);
    user.press(forms::key::Return);
    EXPECT_EQ(w.activeControl(), &w.Text14);
    user.press(forms::key::Return);
    EXPECT_EQ(w.activeControl(), &w.Text1);
    user.press(forms::key::Return);
    EXPECT_EQ(w.activeControl(), &w.Command1);
    w.Text12.setText("");
    user.type(w.Text12, "3|'0");
    EXPECT_EQ(w.Text12.text(), "30");
    user.type(w.Text10, "O'Hara|");
    EXPECT_EQ(w.Text10.text(), "O'Hara|");
}

// The hover help shows only while the help texts are on; "Tillbaka" hides
// it whatever the setting.
TEST_F(MemberInvoicingTest, HelpShowsOverTheStartButtonAndTheCriteriaOnlyWhenOn)
{
    addDocument({});
    Form2001& w = openPaper();
    helpTexts("Ja");
    user.mouseMove(w.Command1);
    EXPECT_TRUE(w.Text41.visible());
    EXPECT_EQ(w.Text41.text(), "Faktura kommer nu att Skapas, Skrivas ut och Sparas för de valda medlemmarna.");
    EXPECT_EQ(w.Text41.top(), 5700);
    user.mouseMove(w.Text13);
    EXPECT_EQ(w.Text41.text(), "Skriv texten exakt som du har gjort i Medlemsregistret.");
    user.mouseMove(w.Command3);
    EXPECT_FALSE(w.Text41.visible());
    helpTexts("ja");
    user.mouseMove(w.Option5);
    EXPECT_FALSE(w.Text41.visible());
}

TEST_F(MemberInvoicingTest, TheStartButtonRefusesWrongDatesAndEmptyCriteriaAndAsksBeforeAll)
{
    addDocument({});
    addMembers();
    Form2001& w = openPaper();
    w.Text14.setText("i morgon");
    user.click(w.Command1);
    EXPECT_TRUE(shown<messages::FormMsgF53>());
    closeNotices();
    w.Text14.setText("2026-03-10");

    const std::pair<forms::OptionButton*, const char*> options[] = {
        {&w.Option2, "Fältet Nästa Kontakt datum =   verkar vara blankt. Vänligen korrigera detta."},
        {&w.Option4, "Fältet Medlemstyp =   verkar vara blankt. Vänligen korrigera detta."},
        {&w.Option8, "Fältet Val 4 =   verkar vara blankt. Vänligen korrigera detta."},
    };
    for (auto [option, text] : options) {
        user.click(*option);
        user.click(w.Command1);
        EXPECT_EQ(notice55(), std::string("Fyll in sökkriterium | ") + text);
        closeNotices();
    }
    EXPECT_EQ(dialogs->printerDialogs, 0);

    user.click(w.Option1);
    user.click(w.Command1);
    ASSERT_TRUE(shown<FormMsgF62>());
    EXPECT_EQ(app.form<FormMsgF62>().Label7.caption(), "Faktura kommer nu att skapas till alla i Medlemsregistret.");
    user.click(app.form<FormMsgF62>().Command1);   // "Nej"
    EXPECT_FALSE(app.isLoaded<FormMsgF62>());
    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Mall:O"}));
    EXPECT_EQ(dialogs->printerDialogs, 0);
}

// ------------------------------------------------------------ the run

// An unprinted template is the first member's invoice; every later member
// gets a copy of the invoice saved before. None keeps the template's
// delivery address.
TEST_F(MemberInvoicingTest, ARunByTypeMakesSavesRegistersAndPrintsOneInvoicePerMember)
{
    addDocument({});
    addMembers();
    Form2001& w = openPaper();
    runByType(w, "Senior", 2);
    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Anna Berg:F", "10002:Cilla Dahl:F", "10003:Dan O'Neil:F"}));
    EXPECT_EQ(w.Text5.text(), "3");
    EXPECT_TRUE(w.Text5.visible());
    EXPECT_TRUE(w.Label8.visible());
    EXPECT_EQ(sink->documents.size(), 6u) << "two copies each";
    EXPECT_EQ(sink->jobs, 1);
    EXPECT_EQ(sink->documentsInJobs, 6);
    EXPECT_EQ(lastMessage(), "");

    EXPECT_EQ(stored(10001, "Ladr"), "") << "the template's delivery address is not the member's";
    EXPECT_EQ(stored(10001, "Lsted"), "");
    EXPECT_EQ(stored(10002, "Ladr"), "");
    EXPECT_EQ(stored(10002, "Adresse"), "Torget 3");
    EXPECT_EQ(stored(10002, "Adresse2"), "Box 12");
    EXPECT_EQ(stored(10003, "Adresse2"), "") << "not the member's before";
    EXPECT_EQ(stored(10002, "Sted"), "Klintehamn");
    EXPECT_EQ(stored(10002, "Email"), "cilla@example.se");
    EXPECT_EQ(stored(10003, "Fakturadato"), "2026-03-10");
    EXPECT_EQ(stored(10003, "Forfallsdato"), "2026-04-09");
    EXPECT_EQ(stored(10003, "i0"), "Medlemsavgift");
    EXPECT_EQ(stored(10003, "Pris inkl"), "375,00");
    EXPECT_EQ(customerNumbers("Anna Berg"), "10001,");
    EXPECT_EQ(customerNumbers("Dan O'Neil"), "10003,");
    EXPECT_EQ(customerNumbers("Bo Ek"), "<none>");
    // The run ends on the last member's invoice.
    EXPECT_EQ(editor().Text8.text(), "10003");
    EXPECT_EQ(editor().Text1.text(), "Dan O'Neil");
}

// The run registers each invoice's customer in the customer register:
// typing there over a customer another program changed is asked about by
// the register's question, over the register, before the run starts; kept,
// the run makes nothing; read anew, it runs.
TEST_F(MemberInvoicingTest, TypingInTheRegisterOverAnotherProgramsChangeIsAskedAboutBeforeTheRunStarts)
{
    addDocument({});
    addMembers();
    Form2001& w = openPaper();
    app.dispatch([&] { app::visKundregister(app); });
    auto& reg = app.form<customers::Form8>();
    const std::string name = reg.Text1.text();
    ASSERT_FALSE(name.empty());
    user.focus(reg.Text2);
    user.select(reg.Text2, 0, 100);
    user.type(reg.Text2, "Storgatan 1");
    ASSERT_EQ(test::OtherProgram(drive.root() / "Tavrino" / "kunder.mdb")
                  .run("UPDATE Kunde SET Tlf = '08-123' WHERE Navn = '" + name + "'"),
              SQLITE_OK);
    const std::vector<std::string> before = documents();
    for (int answer : {forms::mb::Cancel, forms::mb::No}) {
        SCOPED_TRACE(answer);
        dialogs->messages.clear();
        dialogs->messageAnswers = {answer};
        runByType(w, "Senior", 2);
        ASSERT_GE(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(false, true));
        if (answer == forms::mb::Cancel) {
            EXPECT_EQ(documents(), before) << "the run makes nothing";
            EXPECT_EQ(reg.Text2.text(), "Storgatan 1") << "the typing stays";
        }
    }
    EXPECT_EQ(documents().size(), 3u) << "read anew, the run makes one invoice per member";
    EXPECT_NE(reg.Text2.text(), "Storgatan 1");
}

// A new customer being entered in the register is stored as the register's
// "Spara" stores it before the run starts, and the run registers its
// customers from the register in browsing; one "Spara" refuses (no name)
// stays entered, the register's own notice tells why, and the run makes
// nothing.
TEST_F(MemberInvoicingTest, ANewCustomerInTheRegisterIsStoredAsSparaDoesBeforeTheRunStarts)
{
    for (bool named : {true, false}) {
        SCOPED_TRACE(named ? "named" : "no name");
        invoices()->execute("DELETE FROM fakt");
        addDocument({});
        addMembers();
        customers()->execute("DELETE FROM Kunde");
        customers()->execute("INSERT INTO Kunde (Navn) VALUES ('Annan')");
        Form2001& w = openPaper();
        app.dispatch([&] { app::visKundregister(app); });
        auto& reg = app.form<customers::Form8>();
        user.click(reg.Command1);                 // "Skapa Ny Kund"
        if (named)
            user.type(reg.Text1, "Nykund");
        user.type(reg.Text3, "adr2-ny");
        dialogs->messages.clear();
        runByType(w, "Senior");
        if (named) {
            EXPECT_EQ(documents().size(), 3u) << "the run makes one invoice per member";
            EXPECT_EQ(customerNumbers("Anna Berg"), "10001,");
            EXPECT_EQ(data::displayText(customers()->query("SELECT Adr2 FROM Kunde WHERE Navn = 'Nykund'").at(0).at(0)),
                      "adr2-ny");
            EXPECT_FALSE(reg.isNewCustomer()) << "the register is back in browsing";
            EXPECT_TRUE(reg.Command15.visible());
            EXPECT_EQ(reg.Data1.recordset().editMode(), data::EditMode::Edit);
            EXPECT_FALSE(messages::isShown<messages::FormMsgF8>(app));
        } else {
            EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Mall:O"})) << "the run makes nothing";
            EXPECT_TRUE(messages::isShown<messages::FormMsgF8>(app)) << "the register's own notice";
            EXPECT_EQ(app.shownForms().at(1), &reg) << "over the register";
            EXPECT_TRUE(dialogs->messages.empty()) << "and nothing more";
            EXPECT_TRUE(reg.isNewCustomer()) << "the new customer stays entered";
            EXPECT_EQ(reg.Data1.recordset().editMode(), data::EditMode::AddNew);
            EXPECT_EQ(reg.Text3.text(), "adr2-ny");
            EXPECT_EQ(customers()->query("SELECT Navn FROM Kunde").size(), 1u) << "nothing registered";
            app.dispatch([&] { app.unload<messages::FormMsgF8>(); });
            user.type(reg.Text1, "Nykund");
            user.click(reg.Command6);             // "Spara"
            EXPECT_FALSE(reg.isNewCustomer());
        }
        user.click(reg.Command9);                 // "Tillbaka"
        EXPECT_FALSE(app.isLoaded<customers::Form8>());
        app.dispatch([&] {
            for (forms::Form* f : app.loadedForms())
                app.unloadForm(*f);
        });
    }
}

// A printed template is copied for the first member too and stays as it
// was; the run over all copies with the delivery address, which each
// member's invoice then leaves empty.
TEST_F(MemberInvoicingTest, ARunOverAllFromAPrintedTemplateLeavesTheTemplateAndGivesNoMemberItsDeliveryAddress)
{
    addDocument({.status = "F"});
    addMembers();
    Form2001& w = openPaper();
    user.click(w.Command1);
    answerPrinter();
    user.click(app.form<FormMsgF62>().Command2);
    EXPECT_FALSE(app.isLoaded<FormMsgF62>()) << "a complete run closes the question";
    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Mall:F", "10002:Anna Berg:F", "10003:Bo Ek:F",
                                                     "10004:Cilla Dahl:F", "10005:Dan O'Neil:F"}));
    EXPECT_EQ(stored(10001, "Ladr"), "Lagervägen 1");
    for (int number : {10002, 10005})
        for (const char* field : {"Ladr", "Lpostnr", "Lsted"})
            EXPECT_EQ(stored(number, field), "") << number << " " << field;
    EXPECT_EQ(customers()->query("SELECT Ladr FROM Kunde WHERE Navn = 'Dan O''Neil'").at(0).at(0), data::Value(""))
        << "nor its new customer";
    EXPECT_EQ(stored(10003, "Email"), "bo@example.se");
    EXPECT_EQ(w.Text5.text(), "4");
}

// With customer numbers in use, each member's invoice carries its own
// customer's number, never the template's: a known customer's own, a new
// customer the first free one, which it is registered with; and no two new
// customers of the run share one. The number prints on the invoice.
TEST_F(MemberInvoicingTest, EveryInvoiceCarriesTheNumberOfTheMembersOwnCustomer)
{
    customers()->execute("DELETE FROM Kunde");
    for (const auto& [name, number] : {std::pair{"Första Kund AB", "1"}, {"Andra Kund AB", "2"}, {"Cilla Dahl", "4"}})
        customers()->execute("INSERT INTO Kunde (Navn, Felt1) VALUES (?, ?)", {std::string(name), std::string(number)});
    addDocument({.status = "F", .customerNumber = "7"});
    addMembers();
    Form2001& w = openPaper();
    app.dispatch([&] { app.form<settings::Form6>().Text5.setText("Ja"); });
    runByType(w, "Senior");
    ASSERT_EQ(documents(), (std::vector<std::string>{"10001:Mall:F", "10002:Anna Berg:F", "10003:Cilla Dahl:F",
                                                     "10004:Dan O'Neil:F"}));
    EXPECT_EQ(stored(10001, "Kundnr"), "7") << "the template as it was";
    EXPECT_EQ(stored(10002, "Kundnr"), "3") << "a new customer: the first free number";
    EXPECT_EQ(stored(10003, "Kundnr"), "4") << "a known customer's own number";
    EXPECT_EQ(stored(10004, "Kundnr"), "5") << "not the number the run gave before";
    std::vector<std::string> registered;
    for (const auto& row : customers()->query("SELECT Navn, Felt1, a0 FROM Kunde ORDER BY Felt1"))
        registered.push_back(data::displayText(row[0]) + ":" + data::displayText(row[1]) + ":" +
                             data::displayText(row[2]));
    EXPECT_EQ(registered, (std::vector<std::string>{"Första Kund AB:1:", "Andra Kund AB:2:", "Anna Berg:3:10002",
                                                    "Cilla Dahl:4:10003", "Dan O'Neil:5:10004"}));
    ASSERT_EQ(sink->documents.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const printing::Page& page = sink->documents[i].pages.at(0);
        const printing::TextRun* label = page.findText("Kund nr.");
        ASSERT_NE(label, nullptr) << i;
        std::string line;
        for (const printing::TextRun* t : page.texts())
            if (std::abs(t->y - label->y) < 1 && t->x > label->x)
                line += t->text;
        EXPECT_EQ(line, std::to_string(3 + i)) << i;
    }
}

// The template need not be the last document: each member's copy is made
// of the invoice saved for the member before, found by its number.
TEST_F(MemberInvoicingTest, ATemplateThatIsNotTheLastDocumentLeadsNoMemberOntoAnotherDocument)
{
    addDocument({.number = 10001, .status = "O"});
    addDocument({.number = 10002, .status = "F", .name = "Annan Kund AB"});
    addMembers();
    openChoice();
    ASSERT_TRUE(editor().hentDokument(10001));
    user.click(app.form<members::Form2000>().Command1);
    Form2001& w = app.form<Form2001>();
    runByType(w, "Senior");
    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Anna Berg:F", "10002:Annan Kund AB:F",
                                                     "10003:Cilla Dahl:F", "10004:Dan O'Neil:F"}));
    EXPECT_EQ(stored(10002, "Adresse"), "");
    EXPECT_EQ(editor().Text8.text(), "10004");
}

TEST_F(MemberInvoicingTest, ACriterionNoMemberMeetsDoesNothingAndShowsTheCountZero)
{
    addDocument({});
    addMembers();
    Form2001& w = openPaper();
    runByType(w, "O'Hara");
    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Mall:O"}));
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_EQ(w.Text5.text(), "0");
    EXPECT_TRUE(w.Text5.visible());
}

TEST_F(MemberInvoicingTest, ACancelledPrinterDialogChangesNothing)
{
    addDocument({});
    addMembers();
    Form2001& w = openPaper();
    user.click(w.Option4);
    w.Text10.setText("Senior");
    answerPrinter(1, true);
    user.click(w.Command1);
    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Mall:O"}));
    EXPECT_FALSE(w.Text5.visible());
}

// A print that fails leaves its invoice saved unprinted; the next member
// gets a copy of it, the report names it.
TEST_F(MemberInvoicingTest, AFailedPrintLeavesThatInvoiceUnprintedAndTheRunGoesOn)
{
    printing::resetPrinter(std::make_shared<RefusingPrinter>(2));
    addDocument({});
    addMembers();
    Form2001& w = openPaper();
    runByType(w, "Senior");
    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Anna Berg:F", "10002:Cilla Dahl:O", "10003:Dan O'Neil:F"}));
    EXPECT_EQ(w.Text5.text(), "3");
    EXPECT_NE(lastMessage().find("10002 (Cilla Dahl)"), std::string::npos) << lastMessage();
    EXPECT_EQ(customerNumbers("Cilla Dahl"), "10002,");
}

TEST_F(MemberInvoicingTest, ALayoutThatPrintsNothingStillMarksEveryInvoicePrinted)
{
    addDocument({});
    addMembers();
    Form2001& w = openPaper();
    app.form<settings::Form6>().Text18.setText("4");
    runByType(w, "Senior");
    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Anna Berg:F", "10002:Cilla Dahl:F", "10003:Dan O'Neil:F"}));
    EXPECT_TRUE(sink->documents.empty());
}

// A customer whose list of documents is full is named once, at the end.
TEST_F(MemberInvoicingTest, AFullListOfDocumentsIsToldOnceAndTheInvoiceSaved)
{
    std::string columns = "Navn", marks = "?";
    std::vector<data::Value> values = {std::string("Anna Berg")};
    for (int i = 0; i < 100; ++i) {
        columns += ", a" + std::to_string(i);
        marks += ", ?";
        values.push_back(std::to_string(20000 + i));
    }
    customers()->execute("INSERT INTO Kunde (" + columns + ") VALUES (" + marks + ")", values);
    addDocument({.status = "F"});
    setMembers({{{"Navn", "Anna Berg"}, {"Kundetype", "Senior"}}, {{"Navn", "Cilla Dahl"}, {"Kundetype", "Senior"}}});
    Form2001& w = openPaper();
    runByType(w, "Senior");
    EXPECT_EQ(w.Text5.text(), "2");
    EXPECT_EQ(stored(10002, "Status"), "F");
    EXPECT_EQ(stored(10003, "Status"), "F");
    EXPECT_EQ(dialogs->messages.size(), 1u) << "told once, at the end";
    const std::string report = lastMessage();
    EXPECT_NE(report.find("lista över dokument är full (100 nummer), så fakturans nummer kunde inte läggas till:\nAnna "
                          "Berg"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("Cilla Dahl"), std::string::npos) << report;
}

// A copy that cannot be made stops the run before it touches the invoice
// saved for the member before: here no number is left above the highest.
TEST_F(MemberInvoicingTest, ACopyThatFailsStopsTheRunAndLeavesTheEarlierInvoice)
{
    addDocument({.number = 10001, .status = "F", .name = "Annan Kund AB"});
    addDocument({.number = 2147483647});
    addMembers();
    Form2001& w = openPaper();
    runByType(w, "Senior");
    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Annan Kund AB:F", "2147483647:Anna Berg:F"}));
    EXPECT_NE(lastMessage().find("Körningen stoppades vid Cilla Dahl"), std::string::npos) << lastMessage();
    EXPECT_FALSE(w.Text5.visible()) << "a stopped run shows no count";
    EXPECT_EQ(sink->documents.size(), 1u);
}

// A member that cannot be read (another program changed the register and
// holds it, and the user gives up waiting) stops the run where it is; every
// earlier invoice stays as it was saved, and the question stays open.
TEST_F(MemberInvoicingTest, AMemberThatCannotBeReadStopsTheRunAndKeepsTheEarlierInvoices)
{
    struct HoldingTheRegister : printing::RecordingSink {
        void deliver(printing::Document document) override
        {
            RecordingSink::deliver(std::move(document));
            if (documents.size() == 1) {
                other = std::make_unique<OtherProgram>(file);
                other->run("UPDATE kund SET Over = 'ny@example.se' WHERE Navn = 'Bo Ek'");
                other->run("BEGIN EXCLUSIVE");
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        std::filesystem::path file;
        std::unique_ptr<OtherProgram> other;
    };
    ShortBusyWait shortWait;
    auto holding = std::make_shared<HoldingTheRegister>();
    holding->file = members()->path();
    printing::resetPrinter(holding);
    addDocument({});
    addMembers();
    Form2001& w = openPaper();
    user.click(w.Command1);
    answerPrinter();
    user.click(app.form<FormMsgF62>().Command2);
    holding->other.reset();
    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Anna Berg:F"}));
    EXPECT_EQ(lastMessage(), "Körningen stoppades vid medlemmen efter Anna Berg: Filen används av ett annat program."
                             "\n\n1 faktura skapades före dess; de är sparade.");
    EXPECT_TRUE(shown<FormMsgF62>()) << "a stopped run leaves the question open";
    EXPECT_FALSE(w.Text5.visible());
    EXPECT_EQ(editor().Text8.text(), "10001");
}

// A member the invoice cannot take in the middle of being written into it:
// the copy made for that member is dropped, so no invoice carries one
// member's name and another's address, and the run stops there.
TEST_F(MemberInvoicingTest, AMemberTheInvoiceCannotTakeLeavesNoHalfWrittenCopy)
{
    addDocument({});
    setMembers({{{"Navn", "Anna Berg"}, {"Kontakt", "070-1"}, {"Kundetype", "Senior"}},
                {{"Navn", "Cilla Dahl"}, {"Adresse", "Torget 3"}, {"Kontakt", "070-3"}, {"Kundetype", "Senior"}},
                {{"Navn", "Dan O'Neil"}, {"Kundetype", "Senior"}}});
    Form2001& w = openPaper();
    editor().Text15.Change.set([this] {
        if (editor().Text15.text() == "070-3")
            throw RuntimeError(err::FieldTooSmall, "Kontakt");
    });
    runByType(w, "Senior");
    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Anna Berg:F"}));
    EXPECT_EQ(stored(10001, "Adresse"), "");
    EXPECT_EQ(lastMessage(), "Körningen stoppades vid Cilla Dahl: medlemmen kunde inte läsas in i fakturan. Texten "
                             "är för lång för fältet.\n\n1 faktura skapades före dess; de är sparade.");
    EXPECT_EQ(editor().Text8.text(), "10001");
    EXPECT_EQ(editor().Text1.text(), "Anna Berg");
    EXPECT_EQ(customerNumbers("Cilla Dahl"), "<none>");
}

// A credit note is no template. Made in the editor as a user makes one,
// from the printed invoice through "Kreditfaktura", it is the last document,
// on which "Medlems Fakturering" opens the editor. Neither run, on paper or
// by e-mail, by a criterion or over every member, makes invoices of it for
// members who owe nothing of it: the start tells that the template is a
// credit note, before it asks anything (neither the question of a run over
// all nor the printer), and nothing is stored, printed, mailed or
// registered; unprinted or printed alike. The invoice the user then brings
// into the editor is the template of a run as before.
TEST_F(MemberInvoicingTest, ACreditNoteIsNoTemplateAndTheInvoiceChosenInsteadRuns)
{
    addDocument({.status = "F"});
    addMembers();
    app.dispatch([&] { app::visFakturor(app); });
    invoicing::Form5& e = editor();
    ASSERT_EQ(e.Text8.text(), "10001");
    user.click(e.Command15);   // "Kreditfaktura"
    user.click(app.form<invoicing::Form69>().Command1);
    user.click(app.form<invoicing::Form70>().Command1);
    user.click(app.form<invoicing::Form71>().Command1);
    invoicing::Form72& step = app.form<invoicing::Form72>();
    user.click(step.Command1);   // "Skapa Kreditfaktura"
    ASSERT_EQ(e.Text8.text(), "10002");
    ASSERT_EQ(e.Text17.text(), "KO");
    user.click(step.Command3);

    const struct {
        const char* how;
        bool email;
        bool overAll;
    } starts[] = {{"on paper by type", false, false},
                  {"on paper over all", false, true},
                  {"by e-mail by type", true, false},
                  {"by e-mail over all", true, true}};
    for (const char* status : {"KO", "KF"}) {
        if (std::string(status) == "KF") {
            // Printed as the user prints it: its output choice, on paper.
            user.click(e.Command15);
            user.click(app.form<invoicing::Form69>().Command2);
            user.click(app.form<invoicing::Form3d>().Command1);
            answerPrinter();
            user.click(app.form<invoicing::Form73>().Command2);
        }
        for (const auto& start : starts) {
            SCOPED_TRACE(std::string(status) + ", " + start.how);
            members::MemberInvoicing& w = start.email ? static_cast<members::MemberInvoicing&>(openMail())
                                                      : openPaper();
            ASSERT_EQ(e.Text8.text(), "10002") << "the credit note is the template";
            ASSERT_EQ(stored(10002, "Status"), status);
            const int printerDialogs = dialogs->printerDialogs;
            const std::size_t printed = sink->documents.size();
            dialogs->messages.clear();
            if (start.overAll) {
                answerPrinter();
                user.click(w.Command1);
            } else {
                runByType(w, "Senior");
            }
            ASSERT_TRUE(shown<messages::FormMsgF52>());
            auto& told = app.form<messages::FormMsgF52>();
            EXPECT_EQ(told.caption(), "Mallen är en kreditfaktura");
            EXPECT_EQ(told.Label7.caption(), "Dokument 10002, som är mall för fakturorna, är en kreditfaktura. Inga "
                                             "fakturor har skapats. Välj Tillbaka och ta fram eller skapa en faktura "
                                             "att använda som mall.");
            EXPECT_FALSE(shown<members::FormMsgF62>() || shown<members::FormMsgF63>()) << "nothing asked";
            EXPECT_EQ(dialogs->printerDialogs, printerDialogs) << "no printer asked for";
            EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().prompt;
            EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Mall:F", std::string("10002:Mall:") + status}));
            EXPECT_EQ(sink->documents.size(), printed);
            EXPECT_TRUE(mailProgram->urls.empty());
            EXPECT_EQ(customerNumbers("Anna Berg"), "<none>");
            EXPECT_FALSE(w.Text5.visible()) << "no count";
            EXPECT_TRUE(w.visible()) << "the window stays for another template";
            dialogs->printerAnswers.clear();
            app.dispatch([&] {
                app.unload<messages::FormMsgF52>();
                w.unload();
            });
        }
    }

    // Nor is it the template of a run over all asked for while the editor
    // showed an invoice.
    {
        Form2001& w = openPaper();
        user.click(e.Command11);   // "<-"
        ASSERT_EQ(e.Text8.text(), "10001");
        user.click(w.Command1);
        user.click(e.Command10);   // "->", back to the credit note
        ASSERT_EQ(e.Text8.text(), "10002");
        answerPrinter();
        user.click(app.form<FormMsgF62>().Command2);
        ASSERT_TRUE(shown<messages::FormMsgF52>());
        EXPECT_EQ(app.form<messages::FormMsgF52>().caption(), "Mallen är en kreditfaktura");
        EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Mall:F", "10002:Mall:KF"}));
        dialogs->printerAnswers.clear();
        app.dispatch([&] {
            app.unload<messages::FormMsgF52>();
            app.unload<FormMsgF62>();
            w.unload();
        });
    }

    // The printed invoice brought back into the editor is the template.
    Form2001& w = openPaper();
    user.click(e.Command11);   // "<-"
    ASSERT_EQ(e.Text8.text(), "10001");
    runByType(w, "Senior");
    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Mall:F", "10002:Mall:KF", "10003:Anna Berg:F",
                                                     "10004:Cilla Dahl:F", "10005:Dan O'Neil:F"}));
    EXPECT_EQ(stored(10003, "Pris inkl"), "375,00");
    EXPECT_EQ(stored(10005, "d0"), "1");
    EXPECT_EQ(stored(10005, "i1"), "") << "no line of the credit note";
    EXPECT_EQ(w.Text5.text(), "3");
    EXPECT_FALSE(shown<messages::FormMsgF52>());
}

} // namespace
} // namespace zk::test
