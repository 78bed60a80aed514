// The member run on paper cut off: its invoices and their customers are
// stored in two files, fakt.mdb with the print job, then kunder.mdb. Cut off
// before the invoices are stored, nothing of the run is; cut off after, the
// next start names the PDF and registers every customer from the stored
// invoices, and says so. The run is a second program on the drive (a child
// process), killed at a chosen moment, at a rename of its own, or at random.
#include "member_invoicing_fixture.h"
#include "member_run_child.h"

#include "app/menu_actions.h"
#include "app/start_up.h"
#include "platform/data/backup_copy.h"
#include "platform/printing/qt_output.h"
#include "platform/system/runtime.h"
#include "support/child_program.h"
#include "support/kill_campaign.h"
#include "support/rename_kills.h"

#include <chrono>
#include <fstream>
#include <map>

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// The child: "Spara och Skriv ut" of the paper run over the members of type
// "Senior", customer numbers in use, into the PDF file "Medlemmar" of the
// folder given.
TEST(MemberRunChild, DISABLED_Run)
{
    const auto drive = childSetting("ZK_CHILD_DRIVE");
    const auto pdfFolder = childSetting("ZK_CHILD_PDF");
    if (!drive || !pdfFolder)
        GTEST_SKIP() << "run by the member run tests only";
    runSeniorsAsAChild<members::Form2001>(*drive, *pdfFolder, &members::Form2000::Command1, "Medlemmar");
}

class MemberRunInterrupted : public MemberRunOnTheDrive {
protected:
    MemberRunInterrupted()
    {
        setSeniors(false);
        keepFiles();
    }

    // The drive as before the run: its two files, no PDF.
    void reset()
    {
        putFilesBack();
        std::error_code ec;
        fs::remove(pdf, ec);
    }
    // The renames a whole run makes.
    int renamesOfARun()
    {
        const fs::path count = drive.root().string() + "-namnbyten";
        const ChildEnd end = runChild("MemberRunChild.DISABLED_Run", child({{"ZK_CHILD_RENAMES", count.string()}}));
        EXPECT_EQ(end.exitCode, 0);
        const int renames = std::stoi(fileText(count));
        fs::remove(count);
        return renames;
    }

    // What a start finds after a run cut off, one count per thing lost: the
    // run stored whole (every member's invoice printed, the PDF named, every
    // member's customer with the invoice's number in its list and the
    // invoice's customer number) or not at all; no mark or half-made file
    // left; both files whole. `stored` tells which it was.
    int lostAfter(bool& stored)
    {
        int lost = 0;
        const std::vector<std::string> docs = documents();
        std::vector<std::string> names;
        bool allPrinted = true;
        for (const std::string& d : docs) {
            const std::size_t colon = d.find(':'), last = d.rfind(':');
            names.push_back(d.substr(colon + 1, last - colon - 1));
            allPrinted = allPrinted && d.substr(last + 1) == "F";
        }
        const std::vector<std::string> ran = {"Anna Berg", "Bo Ek", "Cilla Dahl", "Dan O'Neil", "Eva Fors"};
        stored = names == ran && allPrinted;
        const bool untouched = docs == std::vector<std::string>{"10001:Mall:O"};
        lost += !stored && !untouched;
        for (const std::string& name : kSeniors) {
            const auto customer = customers()->query("SELECT a0, a1, Felt1 FROM Kunde WHERE Navn = ?", {name});
            if (!stored) {
                lost += !customer.empty();
                continue;
            }
            const auto invoice = invoices()->query("SELECT Fakturanr, Kundnr FROM fakt WHERE Navn = ?", {name});
            const bool registered = customer.size() == 1 && invoice.size() == 1 &&
                                    data::displayText(customer[0][0]) == data::displayText(invoice[0][0]) &&
                                    data::displayText(customer[0][1]).empty() &&
                                    data::displayText(customer[0][2]) == data::displayText(invoice[0][1]) &&
                                    !data::displayText(invoice[0][1]).empty();
            EXPECT_TRUE(registered) << name;
            lost += !registered;
        }
        lost += stored != fs::exists(pdf);
        lost += invoices()->hasTable("zk_kundregistrering") || invoices()->hasTable("zk_utskriftsjobb");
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

    fs::path pdf = pdfFolder / "Medlemmar.pdf";
};

constexpr const char* kCustomersRegistered =
    "Medlemsfaktureringen avbröts efter att fakturorna hade sparats, innan deras kunder hade lagts in i "
    "kundregistret. Kunderna till de 5 fakturorna har nu lagts in i kundregistret.";

// Cut off once the invoices are stored, before the customers are: at the
// job's completion, and at the PDF's rename (the run's last), before it and
// after it. The start names the PDF and registers every customer.
TEST_F(MemberRunInterrupted, CutOffAfterTheInvoicesAreStoredTheStartRegistersEveryCustomer)
{
    const int renames = renamesOfARun();
    reset();
    struct Case {
        std::string why;
        std::map<std::string, std::string> kill;
        bool pdfNamedByTheStart;
    } cases[] = {
        {"the invoices stored", {{"ZK_KILL_AT", "utskrift-sparad:1"}}, true},
        {"before the PDF's rename", {{"ZK_KILL_AT_RENAME", std::to_string(renames)}}, true},
        {"after the PDF's rename", {{"ZK_KILL_AT_RENAME", std::to_string(renames) + "+"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const ChildEnd end = runChild("MemberRunChild.DISABLED_Run", child(c.kill));
        ASSERT_TRUE(end.killed) << "exit " << end.exitCode;
        const std::vector<std::string> told = app::finishInterruptedWork();
        std::vector<std::string> expected;
        if (c.pdfNamedByTheStart)
            expected.push_back("Utskriften till Medlemmar.pdf avbröts när den var klar. Filen har nu fått sitt namn, "
                               "och det som skrevs ut är sparat.");
        expected.push_back(kCustomersRegistered);
        EXPECT_EQ(told, expected);
        bool stored = false;
        EXPECT_EQ(lostAfter(stored), 0);
        EXPECT_TRUE(stored);
        EXPECT_TRUE(app::finishInterruptedWork().empty()) << "told once";
        reset();
    }
}

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// Member runs killed at each of their renames (just before it and just
// after it) and at random moments: every time, after the next start, the
// run is stored whole, its customers included, or not at all.
TEST_F(MemberRunInterrupted, KilledAtEachRenameAndAtRandomMomentsNothingIsLost)
{
    KillCampaign campaign("medlemsfakturering");
    const int renames = renamesOfARun();
    reset();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(runChild("MemberRunChild.DISABLED_Run", child()).exitCode, 0);
    const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    bool stored = false;
    ASSERT_EQ(lostAfter(stored), 0);
    ASSERT_TRUE(stored);
    reset();
    const auto settings = [&](const std::map<std::string, std::string>& kill) { return child(kill); };
    const auto lost = [&] {
        app::finishInterruptedWork();
        const int n = lostAfter(stored);
        reset();
        return n;
    };
    campaign.killAtEachCall("MemberRunChild.DISABLED_Run", {{"ZK_KILL_AT_RENAME", renames}}, settings, lost);
    campaign.killAtRandomMoments("MemberRunChild.DISABLED_Run", span, settings, lost);
}

} // namespace
} // namespace zk::test
