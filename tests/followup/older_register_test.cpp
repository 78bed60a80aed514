// The customer-control product's register copied into the older invoicing
// product's register: the chooser Form15, the fetch of one customer Form22,
// the update of every address Form19 and the information Form20. Nothing
// opens them in the program; the tests open them directly.
#include "followup_fixture.h"

#include "followup/older_register.h"
#include "platform/data/jet_files.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zk;
using followup::Form15;
using followup::Form19;
using followup::Form20;
using followup::Form22;

namespace {

namespace fs = std::filesystem;

// Each test starts on two newly built databases, because the constructor runs makeBoth. The tests
// fill Ferrolin's kund as the source and Olvenor's Kunde as the target, then read the target back
// from its file instead of trusting what a window shows.
class OlderRegister : public test::FollowUpTest {
protected:
    OlderRegister() { makeBoth(); }
    static void makeBoth()
    {
        make(followup::kFerrolinFile,
             "CREATE TABLE kund (Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH, " + fields(kCard) + ");");
        // Navn is unique here but not in kund, so a second row of the same name would be refused
        // by the table itself. Felt1 has no counterpart in kund; it lets the tests see that a
        // transfer leaves other fields alone.
        make(followup::kOlvenorFile, "CREATE TABLE Kunde (Navn TEXT(50) NOT NULL DEFAULT '' UNIQUE COLLATE SWEDISH, " +
                                         fields(kCustomer) + ", Felt1 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH);");
    }

    // The two lists are parallel: the field at one index of kCard is carried to the field at the
    // same index of kCustomer. Index 0 takes Adresse to Adr1 and index 7 takes Email to Annet, so
    // neither list may be reordered alone.
    static constexpr const char* kCard[] = {"Adresse", "Adresse2", "Postnr", "Sted", "Telefon",
                                            "Fax",     "Mobil",    "Email",  "Kontakt"};
    static constexpr const char* kCustomer[] = {"Adr1", "Adr2", "Postnr", "Sted", "Tlf", "Fax", "Mob", "Annet", "Kontakt"};
    // Taking a reference to an array of nine makes a list of any other length fail to compile,
    // which keeps both tables equally wide.
    static std::string fields(const char* const (&names)[9])
    {
        std::string out;
        // The separator is left out while out is empty, so the text starts with the first field
        // and the caller puts its own comma after Navn.
        for (const char* n : names)
            out += std::string(out.empty() ? "" : ", ") + n + " TEXT(40) NOT NULL DEFAULT '' COLLATE SWEDISH";
        return out;
    }
    static void make(const char* windowsPath, const std::string& script)
    {
        const fs::path file = sys::DriveC::map(windowsPath);
        fs::create_directories(file.parent_path());
        // makeBoth also runs in the middle of a test that has already used both databases, so the
        // file is closed before it is removed. On the first run there may be no file, which
        // fs::remove accepts without an error.
        data::closeFile(file);
        fs::remove(file);
        data::createFromScript(file, script);
    }
    static std::shared_ptr<data::Database> ferrolin() { return data::openWindowsPath(followup::kFerrolinFile); }
    static std::shared_ptr<data::Database> olvenor() { return data::openWindowsPath(followup::kOlvenorFile); }
    std::string olvenorField(const std::string& name, const std::string& field)
    {
        auto rows = olvenor()->query("SELECT " + field + " FROM Kunde WHERE Navn = ?", {name});
        return rows.empty() ? "<none>" : data::displayText(rows.at(0).at(0));
    }
    // The prompts gather over the whole test, so a second transfer is seen as a second element.
    std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        for (const auto& m : dialogs->messages)
            out.push_back(m.prompt);
        return out;
    }
};

} // namespace

TEST_F(OlderRegister, TheChooserLeadsToEachWindowAndCloses)
{
    struct Case {
        forms::CommandButton Form15::*button;
        std::function<bool()> opened;
    };
    // The button is a pointer to member because each pass works on a newly shown chooser. For
    // Command2 only the chooser's own closing is tested, hence the constant true.
    const Case cases[] = {{&Form15::Command1, [&] { return shown<Form22>(); }},
                          {&Form15::Command3, [&] { return shown<Form19>(); }},
                          {&Form15::Command4, [&] { return shown<Form20>(); }},
                          {&Form15::Command2, [&] { return true; }}};
    for (const Case& c : cases) {
        auto& chooser = app.show<Form15>();
        EXPECT_EQ(chooser.caption(), "Ferrolin");
        user.click(chooser.*(c.button));
        EXPECT_FALSE(app.isLoaded<Form15>());
        EXPECT_TRUE(c.opened());
        // All three windows are unloaded whichever was opened; one left over could satisfy the
        // check of a later case.
        app.dispatch([&] {
            app.unload<Form22>();
            app.unload<Form19>();
            app.unload<Form20>();
        });
    }
    auto& info = app.show<Form20>();
    EXPECT_EQ(info.caption(), "Informasjon om Ferrolin");
    user.click(info.Command2);
    EXPECT_FALSE(app.isLoaded<Form20>());
}

TEST_F(OlderRegister, HentInnAddsTheCustomerFoundByTheTypedNameOnce)
{
    ferrolin()->execute("INSERT INTO kund (Navn, Adresse, Email, Kontakt, Telefon) VALUES "
                        "('Alm', 'Almvägen', 'a@alm.no', 'Eva', '1'), ('O''Hara', 'Hamnen 2', 'o@hara.no', 'Per', '2'), "
                        "('Pil', 'Pilgatan', '', '', '3')");
    // The address differs from Pilgatan in kund, so a fetch that overwrote the existing customer
    // would show.
    olvenor()->execute("INSERT INTO Kunde (Navn, Adr1) VALUES ('PIL', 'Egen adresse')");
    auto& w = app.show<Form22>();
    EXPECT_EQ(w.caption(), "Hent inn en kunde");
    // Of Alm, O'Hara and Pil, Alm sorts before "o'h" and O'Hara is the first that does not.
    user.type(w.Text1, "o'h");
    EXPECT_EQ(w.Label1.caption(), "O'Hara") << "the first name not less than the text, an apostrophe as any letter";
    EXPECT_EQ(w.Label2.caption(), "Hamnen 2");
    user.click(w.Command1);

    EXPECT_EQ(olvenorField("O'Hara", "Adr1"), "Hamnen 2");
    EXPECT_EQ(olvenorField("O'Hara", "Annet"), "o@hara.no") << "the e-mail address lands in Annet";
    EXPECT_EQ(olvenorField("O'Hara", "Tlf"), "2");
    EXPECT_EQ(olvenorField("O'Hara", "Felt1"), "");
    EXPECT_FALSE(app.isLoaded<Form22>());
    EXPECT_EQ(messages(), std::vector<std::string>{"Overføringen av data er ferdig."});
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);

    // A name the register holds in other letters is not fetched again; the
    // message is the same.
    auto& again = app.show<Form22>();
    user.type(again.Text1, "Pil");
    user.click(again.Command1);
    EXPECT_EQ(olvenorField("PIL", "Adr1"), "Egen adresse");
    EXPECT_EQ(column(*olvenor(), "Kunde", "Navn"), (std::vector<std::string>{"PIL", "O'Hara"}));
    EXPECT_EQ(messages().size(), 2u);
}

TEST_F(OlderRegister, OppdaterGivesEveryCustomerTheAddressOfFerrolinsCustomerOfItsName)
{
    // The names cover four situations: alm matches ALM in other letters, Berg's matches with every
    // field empty, Ceder is only in the source and Dahl only in the target.
    ferrolin()->execute("INSERT INTO kund (Navn, Adresse, Adresse2, Postnr, Sted, Telefon, Fax, Mobil, Email, Kontakt) "
                        "VALUES ('alm', 'Ny 1', 'Box 2', '0150', 'Oslo', '22', '23', '90', 'ny@alm.no', 'Eva'), "
                        "('Berg''s', '', '', '', '', '', '', '', '', ''), ('Ceder', 'Cedervei', '', '', '', '', '', '', "
                        "'', '')");
    olvenor()->execute("INSERT INTO Kunde (Navn, Adr1, Annet, Felt1) VALUES ('ALM', 'Gammel', 'g@alm.no', '7'), "
                       "('BERG''S', 'Bergveien', 'b@berg.no', ''), ('Dahl', 'Dahlveien', '', '')");
    auto& w = app.show<Form19>();
    EXPECT_EQ(w.caption(), "Oppdater adresser fra Ferrolin");
    user.click(w.Command1);

    const char* alm[] = {"Ny 1", "Box 2", "0150", "Oslo", "22", "23", "90", "ny@alm.no", "Eva"};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(olvenorField("ALM", kCustomer[k]), alm[k]) << kCustomer[k];
    EXPECT_EQ(olvenorField("ALM", "Felt1"), "7");
    EXPECT_EQ(olvenorField("BERG'S", "Adr1"), "") << "empty fields empty the customer's";
    EXPECT_EQ(olvenorField("BERG'S", "Annet"), "");
    EXPECT_EQ(olvenorField("Dahl", "Adr1"), "Dahlveien");
    EXPECT_EQ(column(*olvenor(), "Kunde", "Navn"), (std::vector<std::string>{"ALM", "BERG'S", "Dahl"}))
        << "a name the register lacks is passed over";
    EXPECT_FALSE(app.isLoaded<Form19>());
    EXPECT_EQ(messages(), std::vector<std::string>{"Overføringen av data er ferdig."});
}

TEST_F(OlderRegister, AFileThatCannotBeUsedIsToldByNameAndNothingChanges)
{
    const std::string ferrolinShown = sys::DriveC::shown(followup::kFerrolinFile);
    const std::string olvenorShown = sys::DriveC::shown(followup::kOlvenorFile);
    // spoil runs after both files are made and filled, and told is the middle part of the notice
    // expected from both windows.
    struct Case {
        const char* why;
        std::function<void()> spoil;
        std::string told;
    };
    const Case cases[] = {
        {"Ferrolin's register missing", [] { fs::remove(sys::DriveC::map(followup::kFerrolinFile)); },
         "Finner ikke filen " + ferrolinShown + "."},
        {"the register without the address fields",
         [] {
             const fs::path f = sys::DriveC::map(followup::kOlvenorFile);
             fs::remove(f);
             data::createFromScript(f, "CREATE TABLE Kunde (Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH);");
             data::closeFile(f);
         },
         "Filen " + olvenorShown + " mangler feltet Adr1 i tabellen Kunde."},
        {"the register an older Windows file",
         [] {
             const fs::path f = sys::DriveC::map(followup::kOlvenorFile);
             // The old file has to go first, since fs::copy_file without options fails when the
             // target exists.
             fs::remove(f);
             fs::copy_file(test::jet3File(), f);
         },
         "Filen " + olvenorShown + " kan ikke skrives i."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        makeBoth();
        ferrolin()->execute("INSERT INTO kund (Navn, Adresse) VALUES ('Alm', 'Almvägen')");
        olvenor()->execute("INSERT INTO Kunde (Navn, Adr1) VALUES ('Alm', 'Gammel')");
        // Both databases are closed so that spoil can replace the files and the windows then open
        // what it leaves behind.
        data::closeAll();
        c.spoil();
        const fs::path target = sys::DriveC::map(followup::kOlvenorFile);
        // Taken after spoil, so a later time could only come from one of the two windows.
        const auto before = fs::last_write_time(target);
        // Pass 0 is the fetch of one customer and pass 1 the update of all; both must refuse with
        // the same notice and, unlike after a transfer, stay open.
        for (int window = 0; window < 2; ++window) {
            if (window == 0) {
                auto& w = app.show<Form22>();
                user.type(w.Text1, "Alm");
                user.click(w.Command1);
                EXPECT_TRUE(shown<Form22>());
            } else {
                auto& w = app.show<Form19>();
                user.click(w.Command1);
                EXPECT_TRUE(shown<Form19>());
            }
            EXPECT_EQ(notice54(), "Filen kan ikke brukes | " + c.told + " | Ingenting er endret.");
            closeNotices();
            app.dispatch([&] {
                app.unload<Form22>();
                app.unload<Form19>();
            });
        }
        EXPECT_EQ(fs::last_write_time(target), before);
        // The refusal is told in the notice window, so a prompt here would mean that a transfer
        // was reported as finished.
        EXPECT_TRUE(dialogs->messages.empty());
    }
}
