// The member run by e-mail cut off: each member's invoice (fakt.mdb) and its
// customer (kunder.mdb) are one unit. Cut off before the invoice is stored,
// neither is; cut off after, the next start registers the customer from the
// stored invoice, and says so. Either way the drive holds what a whole run
// would have made of the members before the cut: their invoices, their PDF
// files and their customers, field for field. The run is a second program
// on the drive (a child process), killed at a chosen moment, at a rename or
// a file removal of its own, or at random.
#include "member_invoicing_fixture.h"
#include "member_run_child.h"

#include "app/menu_actions.h"
#include "app/start_up.h"
#include "platform/data/backup_copy.h"
#include "platform/printing/qt_output.h"
#include "platform/system/runtime.h"
#include "platform/system/shell.h"
#include "support/child_program.h"
#include "support/kill_campaign.h"
#include "support/rename_kills.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// The child: "Spara och Skriv ut" of the e-mail run over the members of type
// "Senior", customer numbers in use, each invoice a PDF file of the folder
// given, each message to a mail program that takes it.
TEST(MemberMailRunChild, DISABLED_Run)
{
    const auto drive = childSetting("ZK_CHILD_DRIVE");
    const auto pdfFolder = childSetting("ZK_CHILD_PDF");
    if (!drive || !pdfFolder)
        GTEST_SKIP() << "run by the member run tests only";
    sys::setShell(std::make_shared<sys::RecordingShell>());
    runSeniorsAsAChild<members::Form2002>(*drive, *pdfFolder, &members::Form2000::Command3, "Faktura");
    sys::setShell(nullptr);
}

// What the drive holds of the run: every invoice (every field, by number)
// and every customer (every field, by name).
struct Stored {
    std::vector<std::string> invoices;
    std::vector<std::string> invoiceNames;       // Navn of each, in the same order
    std::vector<std::string> invoiceNumbers;
    std::map<std::string, std::string> customers;
    bool operator==(const Stored&) const = default;
};

std::string rowText(const std::vector<data::Value>& row)
{
    std::string text;
    for (const data::Value& v : row)
        text += data::displayText(v) + "|";
    return text;
}

class MemberMailRunInterrupted : public MemberRunOnTheDrive {
protected:
    MemberMailRunInterrupted()
    {
        setSeniors(true);
        // Bo Ek is a known customer with a number of his own and no
        // documents; the others are new, each given the first free number.
        customers()->execute("DELETE FROM Kunde");
        customers()->execute("INSERT INTO Kunde (Navn, Adr1, Felt1) VALUES ('Bo Ek', 'Gamla vägen 9', '2')");
        keepFiles();
        initial_ = stored();
        data::closeAll();
    }

    // The drive as before the run: its two files, no PDF.
    void reset()
    {
        putFilesBack();
        fs::remove_all(pdfFolder);
        fs::create_directories(pdfFolder);
    }

    static Stored stored()
    {
        Stored s;
        for (const auto& row : invoices()->query("SELECT Fakturanr, Navn, * FROM fakt ORDER BY Fakturanr")) {
            s.invoiceNumbers.push_back(data::displayText(row.at(0)));
            s.invoiceNames.push_back(data::displayText(row.at(1)));
            s.invoices.push_back(rowText(row));
        }
        for (const auto& row : customers()->query("SELECT Navn, * FROM Kunde"))
            s.customers[data::displayText(row.at(0))] = rowText(row);
        return s;
    }

    // A whole run, as every cut-off run is compared with. `renames` and
    // `unlinks` get the counts of its renames and file removals.
    std::chrono::milliseconds wholeRun(int* renames = nullptr, int* unlinks = nullptr)
    {
        const fs::path renameCount = drive.root().string() + "-namnbyten";
        const fs::path unlinkCount = drive.root().string() + "-borttagningar";
        const auto start = std::chrono::steady_clock::now();
        const ChildEnd end = runChild("MemberMailRunChild.DISABLED_Run",
                                      child({{"ZK_CHILD_RENAMES", renameCount.string()},
                                             {"ZK_CHILD_UNLINKS", unlinkCount.string()}}));
        const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        EXPECT_EQ(end.exitCode, 0);
        if (renames)
            *renames = std::stoi(fileText(renameCount));
        if (unlinks)
            *unlinks = std::stoi(fileText(unlinkCount));
        fs::remove(renameCount);
        fs::remove(unlinkCount);
        whole_ = stored();
        EXPECT_EQ(whole_.invoiceNames,
                  (std::vector<std::string>{"Anna Berg", "Bo Ek", "Cilla Dahl", "Dan O'Neil", "Eva Fors"}));
        data::closeAll();
        reset();
        return span;
    }

    // What the whole run would have left after its first `members` members.
    Stored wholeRunUpTo(std::size_t members) const
    {
        if (members == 0)
            return initial_;
        Stored s;
        s.invoices.assign(whole_.invoices.begin(), whole_.invoices.begin() + members);
        s.invoiceNames.assign(whole_.invoiceNames.begin(), whole_.invoiceNames.begin() + members);
        s.invoiceNumbers.assign(whole_.invoiceNumbers.begin(), whole_.invoiceNumbers.begin() + members);
        s.customers = initial_.customers;
        for (const std::string& name : s.invoiceNames)
            s.customers[name] = whole_.customers.at(name);
        return s;
    }

    // What a start finds after a run cut off, one count per thing lost: the
    // invoices and customers of the whole run up to some member and nothing
    // else, each stored invoice's PDF file, no mark or half-made file left,
    // both files whole. `members` tells how many members the run got done.
    int lostAfter(std::size_t& members)
    {
        int lost = 0;
        const Stored now = stored();
        members = now.invoices.size();
        if (now.invoiceNames.size() == 1 && now.invoiceNames[0] == "Mall")
            members = 0;
        const Stored expected = wholeRunUpTo(std::min(members, whole_.invoices.size()));
        // Before the first member the template may be written as the editor
        // writes it (its empty cells as zeros, its sums).
        const bool invoicesKept = members == 0 ? now.invoiceNumbers == expected.invoiceNumbers &&
                                                     now.invoiceNames == expected.invoiceNames &&
                                                     invoices()->query("SELECT 1 FROM fakt WHERE Status = 'O'").size() == 1
                                               : now.invoices == expected.invoices;
        if (members > 0) {
            EXPECT_EQ(now.invoices, expected.invoices);
        }
        EXPECT_TRUE(invoicesKept);
        EXPECT_EQ(now.customers, expected.customers);
        lost += !invoicesKept;
        for (const auto& [name, customer] : expected.customers)
            lost += now.customers.count(name) == 0 || now.customers.at(name) != customer;
        lost += now.customers.size() > expected.customers.size();
        for (std::size_t i = 0; i < members; ++i) {
            const bool pdf = fs::exists(pdfFolder / ("Faktura " + now.invoiceNumbers[i] + ".pdf"));
            EXPECT_TRUE(pdf) << now.invoiceNumbers[i];
            lost += !pdf;
        }
        // A PDF file of an invoice that is not stored gives the member an
        // invoice whose number the next run gives another member.
        const std::set<std::string> storedFiles = [&] {
            std::set<std::string> files;
            for (std::size_t i = 0; i < members; ++i)
                files.insert("Faktura " + now.invoiceNumbers[i] + ".pdf");
            return files;
        }();
        for (const auto& entry : fs::directory_iterator(pdfFolder)) {
            const std::string name = entry.path().filename().string();
            const bool withoutInvoice = name[0] != '.' && storedFiles.count(name) == 0;
            EXPECT_FALSE(withoutInvoice) << name << " without its stored invoice";
            lost += withoutInvoice;
        }
        for (const char* mark : {"zk_kundregistrering", "zk_medlemsmail"}) {
            const bool marked = invoices()->hasTable(mark);
            EXPECT_FALSE(marked) << mark;
            lost += marked;
        }
        for (const fs::path& folder : {pdfFolder, drive.root() / "Tavrino", drive.root()})
            for (const auto& entry : fs::directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                const bool left = (name[0] == '.' && name.rfind(".zk-program-", 0) != 0) || name.ends_with("-journal");
                EXPECT_FALSE(left) << name;
                lost += left;
            }
        for (const char* file : {"fakt.mdb", "kunder.mdb"})
            lost += !data::checkDatabase(drive.root() / "Tavrino" / file).ok();
        data::closeAll();
        return lost;
    }

    // The numbers a customer's list names that are not an invoice of that
    // customer, or that another customer's list names too.
    static std::vector<std::string> misfiledNumbers()
    {
        std::vector<std::string> misfiled;
        std::set<std::string> seen;
        std::string columns = "Navn";
        for (int i = 0; i < 100; ++i)
            columns += ", a" + std::to_string(i);
        for (const auto& row : customers()->query("SELECT " + columns + " FROM Kunde")) {
            const std::string name = data::displayText(row.at(0));
            for (std::size_t i = 1; i < row.size(); ++i) {
                const std::string number = data::displayText(row[i]);
                if (number.empty())
                    continue;
                const auto invoice =
                    invoices()->query("SELECT Navn FROM fakt WHERE Fakturanr = ?", {std::int64_t{std::stoll(number)}});
                if (invoice.size() != 1 || data::displayText(invoice[0][0]) != name || !seen.insert(number).second)
                    misfiled.push_back(name + ": " + number);
            }
        }
        data::closeAll();
        return misfiled;
    }

    Stored initial_, whole_;
};

constexpr const char* kCustomerRegistered =
    "Medlemsfaktureringen avbröts efter att fakturorna hade sparats, innan deras kunder hade lagts in i "
    "kundregistret. Kunden till fakturan har nu lagts in i kundregistret.";

// What the start says of the member whose message the run was opening.
std::string mailMayHaveGone(const std::string& number, const std::string& member, const std::string& address)
{
    return "Medlemsfaktureringen per e-post avbröts vid fakturan " + number + " till " + member +
           ". Fakturan är sparad och utskriven, men mailet till medlemmen (" + address +
           ") kan ha öppnats i mailprogrammet eller inte. Se efter där, och skicka annars fakturan till medlemmen.";
}

// Cut off in a member's unit: once its customer is registered (the known
// customer, and a new one given the first free number), once its PDF is
// written, once its invoice is stored (with its PDF not yet named, and
// named) but the register not yet, and once its customer is stored but the
// marks not yet removed. The start leaves what the whole run would have
// made of the members before, the last one included when its invoice was
// stored, with its PDF under its name, registering its customer (with the
// invoice's customer number and number) and saying so; it names the member
// whose message may have been opened, and no PDF stands without its
// invoice; the next run then numbers on without a customer listing
// another's invoice.
TEST_F(MemberMailRunInterrupted, CutOffInAMembersInvoiceTheStartLeavesItWholeWithItsCustomerOrNotAtAll)
{
    wholeRun();
    const std::string boMail = mailMayHaveGone("10002", "Bo Ek", "bo@example.se");
    const std::string cillaMail = mailMayHaveGone("10003", "Cilla Dahl", "cilla@example.se");
    struct Case {
        std::string why;
        std::string killAt;
        std::size_t members;             // the members done after the start
        std::vector<std::string> told;   // by the start
    } cases[] = {
        {"the known customer registered", "medlemskund-registrerad:2", 1, {}},
        {"a new customer registered", "medlemskund-registrerad:3", 2, {}},
        {"the new customer's PDF written",
         "utskrift-klar:3",
         2,
         {"Utskriften till Faktura 10003.pdf avbröts innan den var klar. Ingenting av den sparades; skriv ut den på "
          "nytt."}},
        {"the new customer's invoice stored, its PDF not yet named",
         "utskrift-sparad:3",
         3,
         {"Utskriften till Faktura 10003.pdf avbröts när den var klar. Filen har nu fått sitt namn, och det som "
          "skrevs ut är sparat.",
          kCustomerRegistered, cillaMail}},
        {"the known customer's invoice stored", "medlemsfaktura-sparad:2", 2, {kCustomerRegistered, boMail}},
        {"the new customer's invoice stored", "medlemsfaktura-sparad:3", 3, {kCustomerRegistered, cillaMail}},
        {"the new customer stored, the marks not yet removed", "medlemskund-sparad:3", 3, {cillaMail}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const ChildEnd end = runChild("MemberMailRunChild.DISABLED_Run", child({{"ZK_KILL_AT", c.killAt}}));
        ASSERT_TRUE(end.killed) << "exit " << end.exitCode;
        EXPECT_EQ(app::finishInterruptedWork(), c.told);
        std::size_t members = 0;
        EXPECT_EQ(lostAfter(members), 0);
        EXPECT_EQ(members, c.members);
        EXPECT_TRUE(app::finishInterruptedWork().empty()) << "told once";

        ASSERT_EQ(runChild("MemberMailRunChild.DISABLED_Run", child()).exitCode, 0);
        EXPECT_EQ(misfiledNumbers(), std::vector<std::string>{});
        reset();
    }
}

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// E-mail runs killed at each of their renames and file removals (just
// before and just after each; the removals in a campaign of
// tools/kill-campaign) and at random moments: every time, after the
// next start, the drive holds what the whole run made of some first members
// and nothing of the others.
TEST_F(MemberMailRunInterrupted, KilledAtEachRenameAndUnlinkAndAtRandomMomentsNothingIsLost)
{
    KillCampaign campaign("medlemsfakturering per e-post");
    int renames = 0, unlinks = 0;
    const std::chrono::milliseconds span = wholeRun(&renames, &unlinks);
    EXPECT_GE(renames, 5) << "one PDF file for each member";
    EXPECT_GE(unlinks, 10) << "each member's invoice and customer written";
    // ./test kills at the renames; the campaign at the file removals too,
    // where each file's writes become whole.
    if (!std::getenv("ZK_KILL_CAMPAIGN"))
        unlinks = 0;
    std::size_t members = 0;
    const auto settings = [&](const std::map<std::string, std::string>& kill) { return child(kill); };
    const auto lost = [&] {
        app::finishInterruptedWork();
        const int n = lostAfter(members);
        reset();
        return n;
    };
    campaign.killAtEachCall("MemberMailRunChild.DISABLED_Run",
                            {{"ZK_KILL_AT_RENAME", renames}, {"ZK_KILL_AT_UNLINK", unlinks}}, settings, lost);
    campaign.killAtRandomMoments("MemberMailRunChild.DISABLED_Run", span, settings, lost);
}

} // namespace
} // namespace zk::test
