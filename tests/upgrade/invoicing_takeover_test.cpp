// The takeover of an older invoicing version: the way in from the settings
// window, the data holders of the transfer window, every old invoice,
// customer and product added with a report of the keys passed over, the
// company data over the first company, and nothing changed when the old
// data cannot be read.
#include "upgrade_fixture.h"

#include "app/main_menu.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/message_windows.h"
#include "messages/number_only_notices.h"
#include "platform/data/data_control.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"
#include "settings/settings_window.h"
#include "support/file_helpers.h"
#include "upgrade/invoicing_takeover.h"
#include "upgrade/old_company_forms.h"
#include "upgrade/takeover_windows.h"
#include "upgrade/target_settings_window.h"

#include "../platform/data/jet_files.h"

using namespace zk;
using test::OldRecord;
namespace fs = std::filesystem;

namespace {

// Drives a takeover through the windows as a user would, and builds the old data it reads. The
// builders return a record as a map from old field name to value, so a test can change or add
// single fields before layOutOldInvoicing writes the files. A usual test lays out the old files,
// calls runTakeover, then reads the present tables and the one message through report.
class InvoicingTakeoverTest : public test::UpgradeTest {
protected:
    // "Mitt Företag", "Uppgradering", the version, "Fortsätt".
    upgrade::InvoicingTakeoverStart& openTransfer(bool version489 = true)
    {
        // Walks main menu, settings, chooser and confirmation, one click each. Every step takes
        // its window from the click before it, so the order is fixed. The result is the base type
        // shared by both transfer windows, which lets callers press Command2 or Command3 without
        // knowing the version.
        app.dispatch([&] { app.show<app::Form9>(); });
        user.click(app.form<app::Form9>().Command5);
        user.click(app.form<settings::Form6>().Command2);
        auto& chooser = app.form<upgrade::Form42>();
        // In the chooser, Command2 leads to version 4.89 and Command3 to 4.67. Each has its own
        // confirmation and transfer window, hence the two branches below.
        user.click(version489 ? chooser.Command2 : chooser.Command3);
        if (version489) {
            user.click(app.form<upgrade::Form42b>().Command1);
            return app.form<upgrade::Form38b>();
        }
        user.click(app.form<upgrade::Form42c>().Command1);
        return app.form<upgrade::Form38c>();
    }
    // Leaves the message list holding just what the run itself says, which report relies on. A
    // test that must also count messages from the way in has to call openTransfer itself.
    void runTakeover(bool version489 = true)
    {
        auto& transfer = openTransfer(version489);
        // Cleared after the transfer window is open and before the start button, so nothing told
        // while its data holders were loading counts as part of the report.
        dialogs->messages.clear();
        // The run is over when the click returns; the tests read tables and messages straight
        // after it.
        user.click(transfer.Command3);
    }
    // Holds the run to exactly one message. The check doesn't stop the test, so an empty list
    // gives an empty string here instead of reading the last element of nothing.
    std::string report()
    {
        EXPECT_EQ(dialogs->messages.size(), 1u);
        return dialogs->messages.empty() ? std::string() : dialogs->messages.back().prompt;
    }
    // An invoice with one filled row. The fields are picked for what becomes of them: c0 is a
    // fraction and reads back as "125,5", Betalt is copied word for word, and Ladr has a value
    // that must not arrive.
    static OldRecord invoice(std::int64_t number, const std::string& name)
    {
        return {{"Fakturanr", number}, {"Navn", name}, {"Status", "F"}, {"Betalt", "Nei"}, {"i0", "Rad ett"},
                {"d0", 2.0},           {"c0", 125.5},  {"d20", 25.0},   {"Ladr", "Lagret 1"}};
    }
    // The old field Annet lands in the present field Email, so its text tells whether a customer
    // record was copied.
    static OldRecord customer(const std::string& name) { return {{"Navn", name}, {"Annet", "post@exempel.se"}}; }
    static OldRecord product(const std::string& name) { return {{"Produkt", name}, {"Pris", "100"}}; }
    // Each yes/no field has a different spelling, to exercise the conversion: "jA" becomes Ja, "Y"
    // in Kundenr becomes Nei, an empty Betstand becomes Ja. The check boxes hold 0, 1 and 2, where
    // 2 counts as ticked. Bgirokryss and pgriokryss are both 1, which the test of the old company
    // window depends on.
    static OldRecord company()
    {
        return {{"Navn", "Gamla Firman AB"}, {"Adresse", "Gamla vägen 1"}, {"Telefon", "08-111"},
                {"Postgiro", "12345-6"},     {"momsinst", "jA"},          {"Betstand", ""},
                {"Oresavr", "nei"},          {"Kundenr", "Y"},            {"Bgirokryss", 1},
                {"pgriokryss", 1},           {"fsedelkryss", 2},          {"inkkryss", 0},
                {"Text1", "Fakturatext"},    {"Moms", "25"},              {"Dager", "30"}};
    }
};

} // namespace

TEST_F(InvoicingTakeoverTest, TheWayInAndOutClosesEachWindowAsTheUserExpects)
{
    // The first steps are clicked one by one instead of through openTransfer, because the windows
    // have to be checked between the clicks.
    app.dispatch([&] { app.show<app::Form9>(); });
    user.click(app.form<app::Form9>().Command5);
    user.click(app.form<settings::Form6>().Command2);
    ASSERT_TRUE(shown<upgrade::Form42>());
    EXPECT_TRUE(shown<settings::Form6>()) << "the settings stay open beneath the chooser";
    // Command1 is the chooser's way back: it closes the chooser and leaves the settings as they
    // were.
    user.click(app.form<upgrade::Form42>().Command1);
    EXPECT_FALSE(app.isLoaded<upgrade::Form42>());
    EXPECT_TRUE(shown<settings::Form6>());

    user.click(app.form<settings::Form6>().Command2);
    user.click(app.form<upgrade::Form42>().Command3);
    EXPECT_FALSE(app.isLoaded<upgrade::Form42>());
    EXPECT_EQ(app.form<upgrade::Form42c>().Label1.caption(),
              "Alla data i Tavrino ersätts nu med dina fakturor, kunder m.m. från Version 4.67.");
    // Command3 is the confirmation's way back. It returns to the settings, skipping the chooser
    // that led here.
    user.click(app.form<upgrade::Form42c>().Command3);
    EXPECT_FALSE(app.isLoaded<upgrade::Form42c>());
    EXPECT_FALSE(app.isLoaded<upgrade::Form42>()) << "the chooser is not opened again";
    EXPECT_TRUE(shown<settings::Form6>());

    // "Fortsätt": the transfer window with its holders, the suite closed.
    auto& transfer = openTransfer();
    ASSERT_TRUE(shown<upgrade::Form38b>());
    EXPECT_EQ(transfer.caption(), "Överföring av Fakturor m.m. från Version 4.89");
    for (const char* closed : {"Form9", "Form6", "Form42b"})
        EXPECT_EQ(app.findLoaded(closed), nullptr) << closed;
    // The holders are windows loaded for their data and never shown. The list comes from the
    // transfer window itself, so a holder added there is checked here too. A missing one stops the
    // test before it is used.
    for (const auto& h : transfer.holders()) {
        forms::Form* holder = app.findLoaded(h.name);
        ASSERT_NE(holder, nullptr) << h.name;
        EXPECT_FALSE(holder->visible()) << h.name;
    }
    EXPECT_TRUE(app.form<upgrade::Form38_5_ZK>().Data1.isOpen()) << "the present invoices are open";

    // "Tillbaka": the holders go and the main menu comes back; nothing copied.
    const auto invoices = column("fakt.mdb", "fakt", "Fakturanr");
    // The invoice numbers were read just before this click, with the transfer window already open,
    // so the comparison below covers what leaving the window does.
    user.click(transfer.Command2);
    EXPECT_FALSE(app.isLoaded<upgrade::Form38b>());
    // The holders of version 4.89 by name. They are looked up by name because asking for a window
    // through app.form would load it.
    for (const char* holder : {"Form38_5_12", "Form38_5_ZK", "Form38_6_489", "Form38_6_ZK"})
        EXPECT_EQ(app.findLoaded(holder), nullptr) << holder;
    EXPECT_TRUE(shown<app::Form9>());
    EXPECT_FALSE(app.isLoaded<settings::Form6>());
    EXPECT_EQ(column("fakt.mdb", "fakt", "Fakturanr"), invoices);
}

// Every old record is added unless its key is there; the report names the
// keys passed over, per table; a second run adds nothing.
TEST_F(InvoicingTakeoverTest, EveryOldRecordIsAddedAndTheKeysFoundAreReported)
{
    // Sets up the check of "Rabatt inkl" further down: with mvainst "Ja" an added invoice gets
    // "1". It has to be in place before the run, which replaces the first company's settings.
    present("Varedata.mdb")->execute("UPDATE vardat SET mvainst = 'Ja'");
    OldRecord fullList = {{"Navn", "Hundra fakturor"}};
    // Fills all hundred slots, a0 = 20001 up to a99 = 20100. Each number differs, so a slot that
    // is skipped or shifted shows up.
    for (int j = 0; j < 100; ++j)
        fullList["a" + std::to_string(j)] = std::int64_t{20001 + j};
    // Each list mixes new keys, keys already present, keys repeated within the old data and
    // records without a key. The order matters: the report names keyless records by their place in
    // the old table, so the invoice without a number must be the fifth and the customer of blanks
    // the sixth. Names that differ in case alone, "Ny produkt" and "ny PRODUKT", are one key, and
    // a name with an apostrophe checks that it gets through the lookup whole.
    layOutOldInvoicing("C:\\dovozezo\\Olvenor",
                       {invoice(1, "Demo krockar"), invoice(10001, "Åkessons Bygg"), invoice(10002, "O'Hara"),
                        invoice(10002, "Andra med samma nummer"), {{"Navn", "Utan nummer"}}},
                       {customer("Berg & Söner HB"), customer("BERG & SÖNER HB"), customer("O'Hara"),
                        {{"Navn", "Luckor"}, {"a0", 10001}, {"a1", 10002}, {"a3", 10005}}, fullList, customer("   ")},
                       {product("Pensel 50 mm"), product("Ny produkt"), product("ny PRODUKT"), {{"Pris", "5"}},
                        product("  ")},
                       {company()});
    // Read before the run, as the number of products afterwards is compared with this one.
    const auto products = column("fakt.mdb", "Produkter", "Produkt");
    runTakeover();

    // Four present invoices plus two new ones. 10002 occurs twice in the old data and is added
    // once.
    EXPECT_EQ(column("fakt.mdb", "fakt", "Fakturanr"),
              (std::vector<std::string>{"1", "2", "3", "4", "10001", "10002"}));
    EXPECT_EQ(fieldOf("fakt.mdb", "fakt", "Fakturanr", std::int64_t(1), "Navn"), "Andersson Bygg AB")
        << "the present invoice of that number stays";
    // Of two old records with the same number the first is added; the second finds the key taken
    // and is reported.
    EXPECT_EQ(fieldOf("fakt.mdb", "fakt", "Fakturanr", std::int64_t(10002), "Navn"), "O'Hara");
    EXPECT_EQ(fieldOf("fakt.mdb", "fakt", "Fakturanr", std::int64_t(10001), "i0"), "Rad ett");
    EXPECT_EQ(fieldOf("fakt.mdb", "fakt", "Fakturanr", std::int64_t(10001), "c0"), "125,5");
    EXPECT_EQ(fieldOf("fakt.mdb", "fakt", "Fakturanr", std::int64_t(10001), "Betalt"), "Nei") << "copied as it was";
    EXPECT_EQ(fieldOf("fakt.mdb", "fakt", "Fakturanr", std::int64_t(10001), "Ladr"), "") << "not taken over";
    EXPECT_EQ(fieldOf("fakt.mdb", "fakt", "Fakturanr", std::int64_t(10001), "Rabatt inkl"), "1")
        << "from the settings in force before the run";

    EXPECT_EQ(fieldOf("kunder.mdb", "Kunde", "Navn", "O'Hara", "Email"), "post@exempel.se");
    // The old record of this customer had a text for Email. The field staying empty shows that a
    // record whose key is found is passed over whole, with no gaps filled in from it.
    EXPECT_EQ(fieldOf("kunder.mdb", "Kunde", "Navn", "Berg & Söner HB", "Email"), "")
        << "the present customer stays as it was";
    // The old list has numbers in a0, a1 and a3. If the takeover closed the gap, 10005 would turn
    // up in a2.
    for (const auto& [slot, number] : std::vector<std::pair<const char*, const char*>>{
             {"a0", "10001"}, {"a1", "10002"}, {"a2", ""}, {"a3", "10005"}, {"a4", ""}})
        EXPECT_EQ(fieldOf("kunder.mdb", "Kunde", "Navn", "Luckor", slot), number) << slot << " keeps its slot";
    for (int j = 0; j < 100; ++j)
        EXPECT_EQ(fieldOf("kunder.mdb", "Kunde", "Navn", "Hundra fakturor", "a" + std::to_string(j)),
                  std::to_string(20001 + j))
            << "every slot of the list";
    // A new product goes last. The old list had five, of which two were already known by then and
    // two had no name, so the table grows by one.
    EXPECT_EQ(column("fakt.mdb", "Produkter", "Produkt").back(), "Ny produkt");
    EXPECT_EQ(column("fakt.mdb", "Produkter", "Produkt").size(), products.size() + 1) << "no nameless product";
    for (const std::string& name : column("kunder.mdb", "Kunde", "Navn"))
        EXPECT_NE(text::trim(name), "") << "no customer whose name is only blanks";

    const std::string told = report();
    EXPECT_EQ(dialogs->messages.back().title, "Överföringen är klar");
    // Every old record is counted once: five invoices are 2 added, 2 found and 1 without a number;
    // six customers are 3, 2 and 1; five products are 1, 2 and 2. Keys found are listed in the old
    // file's spelling, so two spellings of one key both appear.
    for (const char* line :
         {"Fakturor: 2 tillagda. Fanns redan och fördes inte över (2): 1, 10002. Utan nummer och därför inte överförda "
          "(post nr i den gamla tabellen): 5.",
          "Kunder: 3 tillagda. Fanns redan och fördes inte över (2): Berg & Söner HB, BERG & SÖNER HB. Utan namn och "
          "därför inte överförda (post nr i den gamla tabellen): 6.",
          "Produkter: 1 tillagda. Fanns redan och fördes inte över (2): Pensel 50 mm, ny PRODUKT. Utan namn och "
          "därför inte överförda (post nr i den gamla tabellen): 4, 5.",
          "Företagsuppgifterna har förts över till det första företaget."})
        EXPECT_NE(told.find(line), std::string::npos) << line << "\n" << told;
    // One kept copy for each of the three files written, whatever the number of records added to
    // it.
    EXPECT_EQ(keptFiles(drive.root() / "Tavrino").size(), 3u) << "the previous fakt, kunder and Varedata are kept";
    EXPECT_TRUE(shown<app::Form9>());
    EXPECT_FALSE(app.isLoaded<upgrade::Form38b>());
    EXPECT_FALSE(app.isLoaded<upgrade::Form38_5_12>());

    // A second run finds every key.
    runTakeover();
    // Still the six invoices of the first run. "Ny produkt" was new then and is now found, so the
    // products passed over go from two to three.
    EXPECT_EQ(column("fakt.mdb", "fakt", "Fakturanr").size(), 6u);
    const std::string second = report();
    EXPECT_NE(second.find("Fakturor: 0 tillagda."), std::string::npos);
    EXPECT_NE(second.find("Produkter: 0 tillagda. Fanns redan och fördes inte över (3): Pensel 50 mm, Ny produkt, "
                          "ny PRODUKT. Utan namn och därför inte överförda (post nr i den gamla tabellen): 4, 5."),
              std::string::npos)
        << second;
}

// A record a present field cannot take is not added and is named with the
// field; the others are added.
TEST_F(InvoicingTakeoverTest, ARecordAFieldCannotTakeIsReportedAndTheOthersAdded)
{
    OldRecord tooLong = company();
    // Fifteen characters against a field of ten. The value has to be refused, not cut to "25
    // procent".
    tooLong["Moms"] = std::string("25 procent moms");   // vardat.mva keeps 10 characters
    // The name of 51 characters is more than the present Navn takes, while invoice 30002 fits. One
    // of each kind in the same list shows that a refusal does not end the copying.
    layOutOldInvoicing("C:\\dovozezo\\Olvenor", {invoice(30001, std::string(51, 'x')), invoice(30002, "Ryms")},
                       {customer("Kund med text i Betbet"), {{"Navn", "Ok kund"}, {"Betbet", 30}}}, {}, {tooLong});
    auto kunder = sys::DriveC::map("C:\\dovozezo\\Olvenor\\KUNDER.MDB");
    // Puts text where the present table wants a number. The other customer has 30 in the same
    // field and is taken over, so the value is what is refused, not the field.
    data::open(kunder)->execute("UPDATE Kunde SET Betbet = '30 dagar' WHERE Navn = 'Kund med text i Betbet'");
    // The old file is let go again before the run opens it.
    data::closeFile(kunder);
    const std::string before = firstCompany("Navn");
    runTakeover();
    // Invoice 30002 comes after the refused one in the old table, so finding it last shows that
    // the run went on.
    EXPECT_EQ(column("fakt.mdb", "fakt", "Fakturanr").back(), "30002");
    EXPECT_EQ(fieldOf("fakt.mdb", "fakt", "Fakturanr", std::int64_t(30001), "Navn"), "<none>");
    EXPECT_EQ(fieldOf("kunder.mdb", "Kunde", "Navn", "Ok kund", "Betbet"), "30");
    EXPECT_EQ(fieldOf("kunder.mdb", "Kunde", "Navn", "Kund med text i Betbet", "Navn"), "<none>");
    // The settings are one record and go in whole or not at all. The old company name would have
    // fitted, but the refused mva holds it back as well, while the invoices and customers of the
    // same run are still added.
    EXPECT_EQ(firstCompany("Navn"), before) << "the settings stay whole";
    const std::string told = report();
    for (const char* line : {"Fakturor: 1 tillagda. Kunde inte föras över (1): 30001: fältet Navn kan inte ta värdet",
                             "Kunder: 1 tillagda. Kunde inte föras över (1): Kund med text i Betbet: fältet Betbet "
                             "kan inte ta värdet \"30 dagar\"",
                             "Fältet mva kan inte ta värdet \"25 procent moms\""})
        EXPECT_NE(told.find(line), std::string::npos) << line << "\n" << told;
}

TEST_F(InvoicingTakeoverTest, TheCompanyDataReplaceTheFirstCompanysSettings)
{
    auto settings = present("Varedata.mdb");
    // The first company is the row with the lowest rowid. The others get a name of their own here,
    // so a run that wrote to every row would be seen.
    settings->execute("UPDATE vardat SET Email = 'kvar@exempel.se', res3 = '2', Navn = 'Andra bolaget' "
                      "WHERE rowid <> (SELECT min(rowid) FROM vardat)");
    // Email and res3 get values that company() has no source for; they must still be there after
    // the run.
    settings->execute("UPDATE vardat SET Email = 'kvar@exempel.se', res3 = '2' WHERE rowid = (SELECT min(rowid) FROM "
                      "vardat)");
    // Empty lists are allowed: a run with no invoices, customers or products still takes over the
    // company data.
    layOutOldInvoicing("C:\\dovozezo\\Olvenor", {}, {}, {}, {company()});
    runTakeover();
    // Three sorts of result: texts moved to fields of other names, such as Telefon to Tlf and
    // Postgiro to res7; words and check boxes turned into Ja or Nei, such as Oresavr "nei" to ore
    // "Nei" and fsedelkryss 2 to Freg "Ja"; and last Email and res3, which keep the values set
    // above.
    const std::map<std::string, std::string> expected = {
        {"Navn", "Gamla Firman AB"}, {"Adr1", "Gamla vägen 1"}, {"Tlf", "08-111"}, {"res7", "12345-6"},
        {"mvainst", "Ja"},           {"betbet", "Ja"},          {"ore", "Nei"},    {"knr", "Nei"},
        {"res8", "Ja"},              {"Freg", "Ja"},            {"res9", "Nei"},   {"ftext", "Fakturatext"},
        {"mva", "25"},               {"dager", "30"},           {"skriver", "1"},  {"giro", "Ja"},
        {"res1", "Ja"},              {"res6", "Nei"},           {"eng", "Nei"},    {"engtext", "All prices are in US $."},
        {"Email", "kvar@exempel.se"}, {"res3", "2"}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(firstCompany(field), value) << field;
    EXPECT_EQ(column("Varedata.mdb", "vardat", "Navn").at(1), "Andra bolaget") << "the other companies stay";
}

// The yes/no words of the old settings, each list compared exactly.
TEST(OldSettingsTest, TheYesNoWordsAndCheckBoxesBecomeJaOrNei)
{
    // Calls the conversion directly, with no files or windows. A case lists only the fields it is
    // about; others in the result are not looked at.
    struct Case {
        std::map<std::string, std::string> old;
        // Whether Oresavr is read at all. When false, ore becomes "Ja" whatever the old record
        // says, as in the third case, where "nei" has no effect.
        bool oreFromOld;
        std::map<std::string, std::string> expected;
    };
    // The first case gives the defaults for missing fields: betbet and ore are Ja, the others Nei.
    // The next two show that the words differ by field and that case counts: "jA" is a yes for
    // momsinst but "yes" is not, "J" is a yes for Kundenr but "Y" is not, and "Nej" is no known no
    // for Betstand, so betbet stays Ja. In the last, both "1" and "2" count as ticked.
    const Case cases[] = {
        {{}, true, {{"mvainst", "Nei"}, {"betbet", "Ja"}, {"ore", "Ja"}, {"knr", "Nei"}, {"Freg", "Nei"}}},
        {{{"momsinst", "jA"}, {"Kundenr", "Y"}, {"Betstand", "neI"}, {"Oresavr", "NO"}},
         true,
         {{"mvainst", "Ja"}, {"knr", "Nei"}, {"betbet", "Nei"}, {"ore", "Nei"}}},
        {{{"momsinst", "yes"}, {"Kundenr", "J"}, {"Betstand", "Nej"}, {"Oresavr", "nei"}},
         false,
         {{"mvainst", "Nei"}, {"knr", "Ja"}, {"betbet", "Ja"}, {"ore", "Ja"}}},
        {{{"fsedelkryss", "2"}, {"Bgirokryss", "1"}, {"inkkryss", "0"}},
         true,
         {{"Freg", "Ja"}, {"res8", "Ja"}, {"res9", "Nei"}}},
    };
    for (const Case& c : cases) {
        // Fields are read with at, so one absent from the result fails the test instead of passing
        // as an empty text.
        const auto values = upgrade::settingsFromOldRecord(c.old, c.oreFromOld);
        for (const auto& [field, value] : c.expected)
            EXPECT_EQ(values.at(field), value) << field;
    }
    struct Discount { const char* mvainst; const char* expected; };
    // Here a word outside the list gives an empty text and not a guess: "y" gives "1", but "Yes"
    // and "jA" give "". An empty setting is a known value and gives "0". The first entry names its
    // type so that the type of the whole list can be deduced.
    for (const Discount& d : {Discount{"Ja", "1"}, {"y", "1"}, {"", "0"}, {"NEI", "0"}, {"Yes", ""}, {"jA", ""}})
        EXPECT_EQ(upgrade::discountInclFromPricesInclVat(d.mvainst), d.expected) << d.mvainst;
}

// The version 4.67 run reads its own folder and keeps öre rounding on.
TEST_F(InvoicingTakeoverTest, Version467ReadsItsOwnFolder)
{
    OldRecord old = company();
    // The company record says "nei" to rounding, which a 4.89 run turns into ore "Nei". That makes
    // the "Ja" below a result of the version and not of the data.
    layOutOldInvoicing("C:\\MORVIK\\OLVENOR", {invoice(20001, "Från 4.67")}, {customer("Kund 4.67")}, {}, {old});
    runTakeover(false);
    EXPECT_EQ(fieldOf("fakt.mdb", "fakt", "Fakturanr", std::int64_t(20001), "Navn"), "Från 4.67");
    EXPECT_EQ(fieldOf("kunder.mdb", "Kunde", "Navn", "Kund 4.67", "Navn"), "Kund 4.67");
    EXPECT_EQ(firstCompany("ore"), "Ja") << "4.67 always rounds";
    EXPECT_NE(report().find("Olvenor Version 4.67"), std::string::npos);
}

TEST_F(InvoicingTakeoverTest, OldDataThatCannotBeTakenOverChangeNothing)
{
    // Each case names its layout and the words expected in the message. The text is searched for,
    // not compared whole, since the message goes on after it.
    struct Case {
        const char* what;
        std::function<void()> layOut;
        std::string told;
    };
    // The folder as messages print it, which differs from the path used to create the files.
    const std::string folder = sys::DriveC::shown("C:\\dovozezo\\Olvenor");
    // The cases stop the run at different checks: no folder, a file missing from it, a readable
    // file without the expected table, and a file that is no database.
    const Case cases[] = {
        {"no old folder", [] {}, "Hittar inte mappen " + folder + ", där Olvenor Version 4.89 har sina data."},
        {"no customer file", [&] {
             // A complete layout first and then one file removed, so the missing file is the one
             // thing wrong.
             layOutOldInvoicing("C:\\dovozezo\\Olvenor", {}, {}, {}, {});
             fs::remove(sys::DriveC::map("C:\\dovozezo\\Olvenor\\KUNDER.MDB"));
         }, "Hittar inte filen KUNDER.MDB i " + folder + "."},
        {"a Jet file of other data", [&] {
             // The folder holds FAKT.MDB and no KUNDER.MDB. The message is still about FAKT.MDB,
             // so the wrong file is told ahead of the missing one.
             fs::create_directories(sys::DriveC::map("C:\\dovozezo\\Olvenor"));
             fs::copy_file(test::jet3File(), sys::DriveC::map("C:\\dovozezo\\Olvenor") / "FAKT.MDB");
         }, "Filen FAKT.MDB i " + folder + " hör inte till Olvenor Version 4.89: tabellen fakt saknas."},
        {"no database", [&] { test::putFile(sys::DriveC::map("C:\\dovozezo\\Olvenor") / "FAKT.MDB", "text\n"); },
         "Filen FAKT.MDB i " + folder + " kan inte läsas"},
    };
    // Read once ahead of the loop: every case is held to the same starting state, so a change made
    // in one would show in those after it too.
    const auto invoices = column("fakt.mdb", "fakt", "Fakturanr");
    const auto settings = firstCompany("Navn");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Databases are closed before their folder is deleted, so no case goes on reading the
        // files of the one before.
        data::closeAll();
        fs::remove_all(sys::DriveC::map("C:\\dovozezo"));
        c.layOut();
        runTakeover();
        const std::string told = report();
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        EXPECT_NE(told.find("Inget har ändrats."), std::string::npos);
        EXPECT_EQ(dialogs->messages.back().title, "Överföringen misslyckades");
        EXPECT_EQ(column("fakt.mdb", "fakt", "Fakturanr"), invoices);
        EXPECT_EQ(firstCompany("Navn"), settings);
        // Copies of the previous files are kept when a run replaces them. A refused run must end
        // before that step.
        EXPECT_TRUE(keptFiles(drive.root() / "Tavrino").empty());
        EXPECT_TRUE(shown<app::Form9>());
    }
}

// Old data that cannot be read, from the choice of the version to the end
// of the run: the run's one message is all the user sees. The data holders
// the transfer window loads say nothing of the files the run checks itself.
TEST_F(InvoicingTakeoverTest, OldDataThatCannotBeReadIsToldOnceByTheRun)
{
    const fs::path folder = sys::DriveC::map("C:\\dovozezo\\Olvenor");
    struct Case {
        // Receives the path of a complete FAKT.MDB that has just been laid out and damages it in
        // place.
        const char* what;
        std::function<void(const fs::path& fakt)> spoil;
    };
    // Damage of different depth, from no folder at all to a file whose start is intact. The zero
    // bytes are given as a count, because a text literal would end at its first zero. A page size
    // has to be a power of two, which 0x7fff is not.
    const Case cases[] = {
        {"no old folder", [&](const fs::path&) { fs::remove_all(folder); }},
        {"random bytes", [](const fs::path& fakt) { test::putFile(fakt, std::string(9000, '\x13')); }},
        {"half a file", [](const fs::path& fakt) { fs::resize_file(fakt, fs::file_size(fakt) / 2); }},
        {"a zeroed header", [&](const fs::path& fakt) { test::overwriteAt(fakt, 0, std::string(100, '\0')); }},
        {"page size 0x7fff", [&](const fs::path& fakt) { test::overwriteAt(fakt, 16, "\x7f\xff"); }},
        {"empty", [](const fs::path& fakt) { fs::resize_file(fakt, 0); }},
        {"half a Jet file",
         [](const fs::path& fakt) {
             // The laid-out file is replaced by a Jet file and then cut, so the size halved is
             // that of the Jet file.
             fs::copy_file(test::jet3File(), fakt, fs::copy_options::overwrite_existing);
             fs::resize_file(fakt, fs::file_size(fakt) / 2);
         }},
    };
    const auto invoices = column("fakt.mdb", "fakt", "Fakturanr");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data::closeAll();
        fs::remove_all(folder);
        // Laid out afresh for each case, as the one before spoiled or removed the files.
        layOutOldInvoicing("C:\\dovozezo\\Olvenor", {invoice(10001, "Ny")}, {customer("Ny kund")},
                           {product("Ny produkt")}, {company()});
        c.spoil(folder / "FAKT.MDB");
        // Cleared before the windows are opened, not after as in runTakeover. A message from a
        // data holder loading over the spoiled file would then make the count two.
        dialogs->messages.clear();

        auto& transfer = openTransfer();
        user.click(transfer.Command3);
        std::string prompts;
        for (const auto& m : dialogs->messages)
            prompts += "[" + m.prompt + "] ";
        EXPECT_EQ(dialogs->messages.size(), 1u) << prompts;
        EXPECT_EQ(dialogs->messages.back().title, "Överföringen misslyckades");
        EXPECT_NE(dialogs->messages.back().prompt.find("Inget har ändrats."), std::string::npos) << prompts;
        // This notice is a window of the program and is not in the list of message boxes, so it
        // needs a check of its own.
        EXPECT_FALSE(messages::isShown<messages::FormMsgF55>(app));
        EXPECT_EQ(column("fakt.mdb", "fakt", "Fakturanr"), invoices);
        EXPECT_TRUE(shown<app::Form9>());
    }
}

// The old company-data window reads its record as it stands: both account
// boxes ticked stay ticked, and the old file is never written.
TEST_F(InvoicingTakeoverTest, TheOldCompanyWindowReadsItsRecordWithoutWritingIt)
{
    layOutOldInvoicing("C:\\dovozezo\\Olvenor", {}, {}, {}, {company()});
    const fs::path fakt = sys::DriveC::map("C:\\dovozezo\\Olvenor\\FAKT.MDB");
    // The bytes before any window has opened the file; the end of the test compares with these.
    const auto before = test::fileText(fakt);
    // Asking for the window loads it and fills it from the old record without showing it.
    auto& old = app.form<upgrade::Form38_6_489>();
    EXPECT_EQ(old.Text14.text(), "Gamla Firman AB");
    EXPECT_EQ(old.Check1.value(), 1);
    EXPECT_EQ(old.Check2.value(), 1) << "reading the record runs no rule of the boxes";
    // The user's tick clears the other box; the old record still stays.
    app.dispatch([&] { old.show(); });
    // A click turns the box over. It starts ticked, so the first click clears it and the second
    // ticks it, and the second is what clears Check2.
    user.click(old.Check1);   // clears it
    user.click(old.Check1);   // ticks it again
    EXPECT_EQ(old.Check2.value(), 0);
    // Unloading the window and closing the databases are the last moments at which the changed
    // boxes could reach the file, so the bytes are compared after both.
    app.dispatch([&] { app.unload<upgrade::Form38_6_489>(); });
    data::closeAll();
    EXPECT_EQ(test::fileText(fakt), before);
}

TEST_F(InvoicingTakeoverTest, TheOldCompanyWindowsEntryRules)
{
    // With only a name in the record the other boxes start empty, which the first rule needs.
    layOutOldInvoicing("C:\\dovozezo\\Olvenor", {}, {}, {}, {{{"Navn", "Firma"}}});
    auto& old = app.form<upgrade::Form38_6_489>();
    app.dispatch([&] { old.show(); });
    // The rule runs when the focus leaves an empty box: the click into the box and the click on
    // Text14 make that happen. Each box gets its own value, for instance "2" in Text6.
    for (auto [box, becomes] : std::vector<std::pair<forms::TextBox*, const char*>>{
             {&old.Text4, "0"}, {&old.Text6, "2"}, {&old.Text18, "3"}, {&old.Text21, "0"}}) {
        user.click(*box);
        user.click(old.Text14);
        EXPECT_EQ(box->text(), becomes) << box->name();
    }
    old.Text18.setText(" ");
    user.click(old.Text18);
    user.click(old.Text14);
    EXPECT_EQ(old.Text18.text(), " ") << "a blank is no empty box";
    // The bar and the apostrophe are dropped as they are typed, and the final \r is the Enter key,
    // so "ab" remains and the focus moves on.
    user.type(old.Text25, "a|'b\r");
    EXPECT_EQ(old.Text25.text(), "ab");
    EXPECT_TRUE(old.Command1.hasFocus()) << "Enter in the last text line goes to Tillbaka";
    EXPECT_FALSE(app.form<upgrade::Form38_6_467>().Command2.visible()) << "4.67 hides its Uppgradering";
}

// "Fortsätt" closes the editor before the number-only notices; a notice
// closing after its editor touches nothing and loads it no more.
TEST_F(InvoicingTakeoverTest, FortsattLeavesNoEditorLoadedBehindANumberNotice)
{
    app.dispatch([&] { app.show<app::Form9>(); });
    app.dispatch([&] { app.show<invoicing::Form5>(); });
    // Puts a number notice up with the editor loaded behind it. This is the state that matters:
    // both are open when the confirmation is answered.
    app.dispatch([&] { messages::reportNumberCell<messages::FormMsgF53a>(app, "5-d", 0); });
    // The confirmation is opened directly, because the way through menu and settings plays no part
    // here.
    app.dispatch([&] { app.show<upgrade::Form42b>(); });
    user.click(app.form<upgrade::Form42b>().Command1);
    EXPECT_TRUE(shown<upgrade::Form38b>());
    // Looked up after everything has closed. Had the notice asked for its editor while closing,
    // Form5 would have been loaded again and would be found here.
    for (const char* closed : {"Form5", "FormMsgF53a", "Form9", "Form6"})
        EXPECT_EQ(app.findLoaded(closed), nullptr) << closed;
}

// A damaged present fakt.mdb, kunder.mdb or Varedata.mdb (the files the run
// writes), one that is no database, an empty one or an older version's Jet
// file, whichever way the run is started: from opening the main menu to the
// main menu shown again, the user sees one box, which names the file and
// says what is wrong with it in the words a window opening it uses (a
// damaged one: that a backup can be put back). It is the run's refusal; the
// settings window, which shows and keeps the companies of Varedata.mdb,
// does not open over a Varedata.mdb it cannot open, and "Mitt Företag"
// tells it instead, so that no run starts over it. The main menu, and the
// mouse over its buttons, tell nothing of the files; nothing of the present
// files changes and no copy is left behind.
TEST_F(InvoicingTakeoverTest, ADamagedPresentFileIsToldInOneBoxNamingIt)
{
    const fs::path tavrino = drive.root() / "Tavrino";
    // What the run says of the file, and (empty: the same) what the settings
    // window's opening says of it.
    struct Words {
        std::string told;      // the whole reason, or (startOnly) how it starts
        // Set for the cut Jet file, where the reason goes on with a part the test does not fix.
        // The others are compared whole.
        bool startOnly = false;
        // Filled in for one case, the whole Jet file: the run says that it can only be read, while
        // opening the settings says that the table vardat is missing.
        std::string atOpening;
    };
    struct Case {
        // The expected words are made by a function of the path, since each message names the file
        // and every case is used on three files.
        const char* what;
        std::function<void(const fs::path&)> spoil;
        std::function<Words(const fs::path&)> words;
    };
    const auto damaged = [](const fs::path& f) { return Words{damagedText(f.string()), false, {}}; };
    const auto noDatabase = [](const fs::path& f) {
        return Words{"Filen " + f.string() +
                     " är varken en databasfil av programmets format eller en äldre versions Jet-databas och kan "
                     "inte öppnas.",
                     false,
                     {}};
    };
    // What is left of the start of the file decides the words. If it can still be recognised, as
    // in half a file or one with page 2 zeroed, the file is called damaged; if the start is gone,
    // it is no database at all. An empty file counts as damaged.
    const Case cases[] = {
        {"half a file", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, damaged},
        {"a zeroed page 2", [](const fs::path& f) { test::overwriteAt(f, 4096, std::string(4096, '\0')); }, damaged},
        {"a page size of 0x7fff", [](const fs::path& f) { test::overwriteAt(f, 16, "\x7f\xff"); }, damaged},
        {"random bytes",
         [](const fs::path& f) {
             std::string bytes(fs::file_size(f), '\0');
             // A fixed pattern in place of real random numbers, so every run of the test meets the
             // same bytes: 13, then 151 and so on, all below 251. The file keeps its length.
             for (std::size_t i = 0; i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
             test::putFile(f, bytes);
         },
         noDatabase},
        {"a zeroed header", [](const fs::path& f) { test::overwriteAt(f, 0, std::string(100, '\0')); }, noDatabase},
        {"a line of text", [](const fs::path& f) { test::putFile(f, "text\n"); }, noDatabase},
        {"half a Jet file",
         [](const fs::path& f) { test::writeCut(test::jet3File(), f, fs::file_size(test::jet3File()) / 2); },
         [](const fs::path& f) { return Words{"Filen " + f.string() + " är skadad: ", true, {}}; }},
        {"an empty file", [](const fs::path& f) { fs::resize_file(f, 0); }, damaged},
        {"a whole Jet file of an older version",
         [](const fs::path& f) { fs::copy_file(test::jet3File(), f, fs::copy_options::overwrite_existing); },
         [](const fs::path& f) {
             return Words{"Filen " + f.string() + " är en äldre versions databas och kan bara läsas, inte ändras.",
                          false, missingTableText(f.string(), "vardat")};
         }},
    };
    // The ways to the run: "Mitt Företag", "Uppgradering" and a version in
    // the main menu, opened over the spoilt file, with the mouse over the
    // menu's buttons first (which loads the settings window for its help
    // switch) or not; or the file spoilt with the settings window open, or
    // loaded hidden by the mouse over the menu.
    enum class Spoilt { BeforeTheMenu, UnderTheSettings, AfterALook };
    struct Way {
        const char* what;
        bool version489;
        Spoilt spoilt;
        bool lookFirst;
    };
    // Each way is combined with each of the nine kinds of damage and each of the three files, 135
    // runs in all. Version 4.67 has one way, as what differs in the others happens before a
    // version is chosen.
    const Way ways[] = {
        {"version 4.89 from a main menu opened over the file", true, Spoilt::BeforeTheMenu, false},
        {"version 4.67 from a main menu opened over the file", false, Spoilt::BeforeTheMenu, false},
        {"version 4.89, the mouse over the menu's buttons first", true, Spoilt::BeforeTheMenu, true},
        {"version 4.89, the file spoilt under the open settings window", true, Spoilt::UnderTheSettings, false},
        {"version 4.89, the file spoilt after the mouse over the menu", true, Spoilt::AfterALook, true},
    };
    for (const char* folder : {"C:\\dovozezo\\Olvenor", "C:\\MORVIK\\OLVENOR"})
        layOutOldInvoicing(folder, {invoice(10001, "Ny")}, {customer("Ny kund")}, {product("Ny produkt")},
                           {company()});
    // Everything is closed before the files are read as bytes, so the copies taken below are
    // complete.
    data::closeAll();
    for (const char* name : {"fakt.mdb", "kunder.mdb", "Varedata.mdb"}) {
        const fs::path file = tavrino / name;
        // The sound file. It is put back before every case and once more before the next file's
        // turn.
        const std::string whole = test::fileText(file);
        // Two pages of 4096 bytes are needed, or zeroing page 2 would add to the file and not
        // spoil it.
        ASSERT_GE(whole.size(), 2u * 4096) << name << " has a page 2 to spoil";
        for (const Way& way : ways) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(name) + ", " + way.what + ", " + c.what);
                // Windows go before databases: a window still loaded from the last case would keep
                // its data open over a file about to be replaced.
                for (auto& f : app.loadedForms())
                    app.unloadForm(*f);
                data::closeAll();
                test::putFile(file, whole);
                if (way.spoilt == Spoilt::BeforeTheMenu)
                    c.spoil(file);
                // Used for the two files that are not the target. The target is compared with a
                // later copy, since in some of the ways it is spoiled after this point.
                const std::string before[] = {test::fileText(tavrino / "fakt.mdb"),
                                              test::fileText(tavrino / "kunder.mdb"),
                                              test::fileText(tavrino / "Varedata.mdb")};
                // Not cleared again before the end of the case, so the single box allowed is
                // counted from opening the menu to the end of the run.
                dialogs->messages.clear();
                app.dispatch([&] { app.show<app::Form9>(); });
                auto& menu = app.form<app::Form9>();
                if (way.lookFirst) {
                    user.mouseMove(menu.Command1);
                    user.mouseMove(menu.Command5);
                }
                // By now the mouse has loaded the hidden settings window over a sound file, so the
                // next click shows it without a complaint even when the target is Varedata.mdb.
                if (way.spoilt == Spoilt::AfterALook)
                    c.spoil(file);
                EXPECT_TRUE(dialogs->messages.empty()) << "the menu shows nothing of the files";
                user.click(menu.Command5);
                const Words words = c.words(file);
                std::string prompts;
                for (const auto& m : dialogs->messages)
                    prompts += "[" + m.prompt + "] ";
                // The settings can refuse only their own file, and only if it was spoiled before
                // they were loaded. In the other combinations they open and the run does the
                // refusing.
                const bool refusedByTheSettings = file.filename() == "Varedata.mdb" && way.spoilt == Spoilt::BeforeTheMenu;
                if (refusedByTheSettings) {
                    // Stops the case at once if the count is wrong, because the lines below read
                    // the first message.
                    ASSERT_EQ(dialogs->messages.size(), 1u) << prompts;
                    // The box bears the program's own title here; a refusal by the run has the
                    // title of a failed transfer. That tells which of the two spoke.
                    EXPECT_EQ(dialogs->messages[0].title, app.title);
                    const std::string& told = dialogs->messages[0].prompt;
                    // Searching backwards from position 0 finds the text only at the very start,
                    // so this asks whether the message begins with it.
                    if (words.startOnly)
                        EXPECT_EQ(told.rfind(words.told, 0), 0u) << told;
                    else
                        EXPECT_EQ(told, words.atOpening.empty() ? words.told : words.atOpening);
                    EXPECT_FALSE(app.isLoaded<settings::Form6>()) << "no settings window over the file";
                    EXPECT_FALSE(app.isLoaded<upgrade::Form42>());
                } else {
                    EXPECT_TRUE(dialogs->messages.empty()) << prompts;
                    // The settings window is open and has read the sound file; the damage comes
                    // between that and the click on "Uppgradering".
                    if (way.spoilt == Spoilt::UnderTheSettings)
                        c.spoil(file);
                    user.click(app.form<settings::Form6>().Command2);
                    auto& chooser = app.form<upgrade::Form42>();
                    if (way.version489) {
                        user.click(chooser.Command2);
                        user.click(app.form<upgrade::Form42b>().Command1);
                        user.click(app.form<upgrade::Form38b>().Command3);
                    } else {
                        user.click(chooser.Command3);
                        user.click(app.form<upgrade::Form42c>().Command1);
                        user.click(app.form<upgrade::Form38c>().Command3);
                    }
                    // Collected anew, since the text gathered earlier is from before the run.
                    prompts.clear();
                    for (const auto& m : dialogs->messages)
                        prompts += "[" + m.prompt + "] ";
                    // One message for the whole way, so anything said by the chooser, the
                    // confirmation or a data holder would fail here as well.
                    ASSERT_EQ(dialogs->messages.size(), 1u) << prompts;
                    EXPECT_EQ(dialogs->messages[0].title, "Överföringen misslyckades");
                    const std::string& told = dialogs->messages[0].prompt;
                    if (words.startOnly) {
                        EXPECT_EQ(told.rfind(words.told, 0), 0u) << told;
                        // The middle of the reason is left open, but its end and the promise that
                        // nothing has changed are fixed.
                        EXPECT_NE(told.find(" kan inte läsas.\n\nInget har ändrats."), std::string::npos) << told;
                    } else {
                        EXPECT_EQ(told, words.told + "\n\nInget har ändrats.");
                    }
                }
                EXPECT_TRUE(shown<app::Form9>());
                EXPECT_FALSE(messages::isShown<messages::FormMsgF55>(app));
                // Taken while the windows are still loaded. The comparison after they are unloaded
                // and the databases closed shows that none of them writes its record to the
                // spoiled file on the way out.
                const std::string spoilt = test::fileText(file);
                for (auto& f : app.loadedForms())
                    app.unloadForm(*f);
                data::closeAll();
                EXPECT_EQ(test::fileText(file), spoilt);
                const char* names[] = {"fakt.mdb", "kunder.mdb", "Varedata.mdb"};
                for (std::size_t i = 0; i < std::size(names); ++i) {
                    // The target is left out: when it was spoiled after the snapshot, its entry
                    // there still holds the sound bytes.
                    if (names[i] == std::string(name))
                        continue;
                    EXPECT_EQ(test::fileText(tavrino / names[i]), before[i]) << names[i];
                }
                EXPECT_TRUE(keptFiles(tavrino).empty());
                // Unfinished copies have names that start with a dot, which keptFiles is not asked
                // about, so the folder is searched for them separately.
                for (const auto& e : fs::directory_iterator(tavrino))
                    EXPECT_NE(e.path().filename().string().front(), '.') << "a copy left behind: " << e.path();
            }
        }
        data::closeAll();
        // Without this the last kind of damage would stay in the file while the next one is
        // tested, and the single message could be about the wrong file.
        test::putFile(file, whole);
    }
}
