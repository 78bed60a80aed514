// A batch run of reminders into a PDF file that is cut off, or whose output
// or records cannot be completed: nothing of it is stored unless its job
// completed, then all of it; the PDF stands under its name only when it is
// whole and its records are stored; the next start says what happened and
// leaves no half-made file behind. The run is a second program on the
// drive (a child process), killed at a chosen moment.
#include "reminders_fixture.h"

#include "app/menu_actions.h"
#include "app/start_up.h"
#include "invoicing/reminders/batch_printing_window.h"
#include "platform/printing/qt_output.h"
#include "platform/data/backup_copy.h"
#include "support/child_program.h"
#include "support/kill_campaign.h"
#include "support/small_disk.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <regex>

namespace zk::test {
namespace {

namespace fs = std::filesystem;

constexpr int kFirst = 10001;
constexpr int kOverdue = 12;

// The run of "Skriv ut" in "Mängd Fakturering" as the user starts it: the
// overdue invoices of the drive as reminders with a fee, into the PDF file
// "Påminnelser" of the folder given.
void runBatch(forms::Application& app, forms::ScriptedDialogs& dialogs)
{
    app.form<settings::Form6>().Text18.setText("1");
    app.dispatch([&] { app::visMangdFakturering(app); });
    dialogs.printerAnswers.push_back({"PDF", "Påminnelser", 1, false});
    forms::Driver user{app};
    user.click(app.form<invoicing::Form40>().Command1);
}

// The child: the batch run on the parent's drive, as a program of its own.
TEST(BatchRunChild, DISABLED_Run)
{
    const auto drive = childSetting("ZK_CHILD_DRIVE");
    const auto pdfFolder = childSetting("ZK_CHILD_PDF");
    if (!drive || !pdfFolder)
        GTEST_SKIP() << "run by the batch tests only";
    sys::DriveC::setRoot(*drive);
    rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5);
    printing::resetPrinter(std::make_shared<printing::QtPrintSink>(*pdfFolder));
    forms::Application app;
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    app.setDialogs(dialogs);
    runBatch(app, *dialogs);
}

class BatchInterrupted : public RemindersTest {
protected:
    BatchInterrupted()
    {
        fs::create_directories(pdfFolder);
        for (int i = 0; i < kOverdue; ++i)
            addDocument({.number = kFirst + i, .dueDate = "2026-02-09"});
        addDocument({.number = kFirst + kOverdue, .dueDate = "2026-12-31"});
        printing::resetPrinter(std::make_shared<printing::QtPrintSink>(pdfFolder));
    }
    ~BatchInterrupted() override { printing::resetPrinter(std::make_shared<printing::RecordingSink>()); }

    // Reminded documents: status "P" with the run's date, each with one fee.
    int reminded()
    {
        int n = 0;
        for (int i = 0; i < kOverdue; ++i) {
            const int number = kFirst + i;
            const bool done = stored(number, "Status") == "P";
            EXPECT_EQ(stored(number, "Purredato"), done ? "2026-03-10" : "") << number;
            EXPECT_EQ(storedLines(number).size(), done ? 2u : 1u) << number << ": one fee, or none";
            n += done;
        }
        EXPECT_EQ(stored(kFirst + kOverdue, "Status"), "F");
        return n;
    }
    // The pages of the PDF under its name, 0 when there is none.
    int pdfPages()
    {
        if (!fs::exists(pdf))
            return 0;
        std::string info;
        if (FILE* p = popen(("pdfinfo '" + pdf.string() + "' 2>/dev/null").c_str(), "r")) {
            char buffer[4096];
            for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;)
                info.append(buffer, n);
            pclose(p);
        }
        std::smatch m;
        return std::regex_search(info, m, std::regex(R"(Pages: +(\d+))")) ? std::stoi(m[1]) : -1;
    }
    // Files of the program's own making left in the folders the run used.
    std::vector<std::string> halfMade()
    {
        std::vector<std::string> out;
        for (const fs::path& folder : {pdfFolder, drive.root() / "Tavrino", drive.root()})
            for (const auto& entry : fs::directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                if (name[0] == '.' && name.rfind(".zk-program-", 0) != 0 && name != ".filler")
                    out.push_back(name);
                if (name.ends_with("-journal"))
                    out.push_back(name);
            }
        return out;
    }
    bool jobMarkLeft() { return invoices()->hasTable("zk_utskriftsjobb"); }

    fs::path pdfFolder = drive.root() / "utskrifter";
    fs::path pdf = pdfFolder / "Påminnelser.pdf";
};

// Killed on the way to a completed job, the run stores nothing; killed
// once its records are stored with the job, the next start gives the PDF
// its name. Either way the start says what happened.
TEST_F(BatchInterrupted, AKilledRunStoresNothingOrAllAndTheStartSaysWhich)
{
    struct Case {
        const char* killAt;
        bool stored;
    } cases[] = {
        {"massutskrift-dokument:1", false},
        {"massutskrift-dokument:7", false},
        {"utskrift-klar:1", false},       // the PDF whole under its working name
        {"utskrift-sparas:1", false},     // its mark written, the records not yet stored
        {"utskrift-sparad:1", true},      // the records stored, the PDF not yet named
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killAt);
        data::closeAll();
        const ChildEnd end = runChild("BatchRunChild.DISABLED_Run", {{"ZK_CHILD_DRIVE", drive.root().string()},
                                                                     {"ZK_CHILD_PDF", pdfFolder.string()},
                                                                     {"ZK_KILL_AT", c.killAt}});
        ASSERT_TRUE(end.killed) << "exit " << end.exitCode;

        const std::vector<std::string> told = app::finishInterruptedWork();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(reminded(), c.stored ? kOverdue : 0);
        EXPECT_EQ(pdfPages(), c.stored ? kOverdue : 0);
        EXPECT_EQ(told[0], c.stored ? "Utskriften till Påminnelser.pdf avbröts när den var klar. Filen har nu fått "
                                      "sitt namn, och det som skrevs ut är sparat."
                                    : "Utskriften till Påminnelser.pdf avbröts innan den var klar. Ingenting av den "
                                      "sparades; skriv ut den på nytt.");
        EXPECT_EQ(halfMade(), std::vector<std::string>{});
        EXPECT_FALSE(jobMarkLeft());

        // The user runs it again: every overdue invoice reminded once.
        const ChildEnd again = runChild("BatchRunChild.DISABLED_Run", {{"ZK_CHILD_DRIVE", drive.root().string()},
                                                                       {"ZK_CHILD_PDF", pdfFolder.string()}});
        EXPECT_EQ(again.exitCode, 0);
        EXPECT_EQ(reminded(), kOverdue);
        EXPECT_TRUE(app::finishInterruptedWork().empty());
        EXPECT_EQ(halfMade(), std::vector<std::string>{});

        invoices()->execute("UPDATE fakt SET Status = 'F', Purredato = '', Ladr2 = '', i1 = '', d1 = NULL, "
                            "c1 = NULL, b1 = NULL, d21 = NULL");
        fs::remove(pdf);
    }
}

// A PDF folder on a full disk: the run stores nothing, names the file and
// the cause, and leaves no file under the name.
TEST_F(BatchInterrupted, AnOutputThatCannotBeCompletedStoresNothing)
{
    auto disk = SmallDisk::over(pdfFolder, 1 << 20);
    if (!disk)
        GTEST_SKIP() << SmallDisk::whyNot();
    disk->fill();
    runBatch(app, *dialogs);
    EXPECT_EQ(reminded(), 0);
    EXPECT_EQ(app.form<invoicing::Form40>().Text5.text(), "0");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt,
              "0 dokument skrevs ut.\n\nUtskriften kunde inte slutföras: Filen " + pdf.string() +
                  " kan inte skrivas. Disken är full.\n\nIngenting av utskriften har sparats: dokumenten är som de "
                  "var före utskriften.");
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(halfMade(), std::vector<std::string>{});

    disk->empty();
    dialogs->messages.clear();
    app.dispatch([&] { app.unloadByName("Form40"); });
    runBatch(app, *dialogs);
    EXPECT_EQ(reminded(), kOverdue);
    EXPECT_EQ(pdfPages(), kOverdue);
    EXPECT_TRUE(dialogs->messages.empty());
}

// The data file on a full disk: what the run wrote cannot be stored, so
// nothing of it stands as printed, and the PDF is not kept either.
TEST_F(BatchInterrupted, RecordsThatCannotBeStoredKeepNoOutput)
{
    auto disk = SmallDisk::over(drive.root() / "Tavrino");
    if (!disk)
        GTEST_SKIP() << SmallDisk::whyNot();
    data::closeAll();
    disk->fill();
    runBatch(app, *dialogs);
    disk->empty();
    data::closeAll();
    EXPECT_EQ(reminded(), 0);
    EXPECT_EQ(app.form<invoicing::Form40>().Text5.text(), "0");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_NE(dialogs->messages[0].prompt.find("Disken är full."), std::string::npos) << dialogs->messages[0].prompt;
    EXPECT_NE(dialogs->messages[0].prompt.find("Ingenting av utskriften har sparats"), std::string::npos);
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(halfMade(), std::vector<std::string>{});
}

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// Batch runs killed at random moments: every time, all overdue invoices
// reminded once with a whole PDF of their pages, or none reminded and no
// PDF; nothing half-made left, every data file whole.
TEST_F(BatchInterrupted, KilledAtRandomMomentsNothingIsLost)
{
    KillCampaign campaign("massutskrift");
    const std::map<std::string, std::string> child = {{"ZK_CHILD_DRIVE", drive.root().string()},
                                                      {"ZK_CHILD_PDF", pdfFolder.string()}};
    auto reset = [&] {
        invoices()->execute("UPDATE fakt SET Status = 'F', Purredato = '', Ladr2 = '', i1 = '', d1 = NULL, "
                            "c1 = NULL, b1 = NULL, d21 = NULL");
        fs::remove(pdf);
        data::closeAll();
    };
    data::closeAll();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(runChild("BatchRunChild.DISABLED_Run", child).exitCode, 0);
    const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_EQ(reminded(), kOverdue);
    reset();
    for (int run = 0; run < campaign.runs(); ++run) {
        Child program("BatchRunChild.DISABLED_Run", child);
        const ChildEnd end = program.waitOrKillAfter(campaign.nextDelay(span));
        app::finishInterruptedWork();
        int lost = 0;
        const int done = reminded();
        const int pages = pdfPages();
        lost += done != 0 && done != kOverdue;                 // a run half stored
        lost += (done == kOverdue) != (pages == kOverdue);     // records without pages, or pages without records
        lost += pages != 0 && pages != kOverdue;                // a PDF cut off under its name
        lost += static_cast<int>(halfMade().size());
        lost += jobMarkLeft();
        lost += !data::checkDatabase(drive.root() / "Tavrino" / "fakt.mdb").ok();
        campaign.record(end.killed, lost);
        reset();
    }
}

} // namespace
} // namespace zk::test
