// A member run as a second program on the parent's drive performs it (the
// interrupted-run tests start this test program again as a child): customer
// numbers in use, the members of type "Senior" chosen in the run's window,
// every print to PDF files of `pdfFolder` named `pdf`, "Spara och Skriv ut",
// with the file renames counted and killed where the parent asks
// (rename_kills.h). With ZK_CHILD_PAUSE naming a file the run waits at its
// first print, once it has made that file, until the parent makes the same
// file with "-vidare" added: a second program caught in its first member.
// With ZK_CHILD_PATIENT set it waits for a file the parent holds as long as
// it takes, as a user who answers the question to wait on.
#pragma once

#include "member_invoicing_fixture.h"

#include "app/menu_actions.h"
#include "members/member_invoicing.h"
#include "members/member_menu.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"
#include "settings/settings_window.h"
#include "support/child_program.h"
#include "support/rename_kills.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zk::test {

// The PDF files of a run, the first print waiting for the parent when it
// asks for it (ZK_CHILD_PAUSE).
class PausingPdfSink : public printing::QtPrintSink {
public:
    PausingPdfSink(const std::string& folder, std::optional<std::string> pause)
        : QtPrintSink(folder), pause_(std::move(pause))
    {
    }
    void deliver(printing::Document document) override
    {
        if (pause_) {
            const std::string at = *std::exchange(pause_, std::nullopt);
            std::ofstream(at) << "1";
            while (!std::filesystem::exists(at + "-vidare"))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        QtPrintSink::deliver(std::move(document));
    }

private:
    std::optional<std::string> pause_;
};

// `choice` is the chooser's button (Form2000) that opens `RunWindow`.
template <typename RunWindow>
void runSeniorsAsAChild(const std::string& drive, const std::string& pdfFolder,
                        forms::CommandButton members::Form2000::*choice, const char* pdf)
{
    sys::DriveC::setRoot(drive);
    if (childSetting("ZK_CHILD_PATIENT"))
        data::setBusyTimes({std::chrono::milliseconds(300), std::chrono::minutes(2)});
    rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5);
    printing::resetPrinter(std::make_shared<PausingPdfSink>(pdfFolder, childSetting("ZK_CHILD_PAUSE")));
    forms::Application app;
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    app.setDialogs(dialogs);
    forms::Driver user{app};
    app.form<settings::Form6>().Text18.setText("1");
    app.form<settings::Form6>().Text5.setText("Ja");
    app.dispatch([&] { app::visMedlemsFakturering(app); });
    user.click(app.form<members::Form2005>().Command13);
    user.click(app.form<members::Form2000>().*choice);
    auto& w = app.form<RunWindow>();
    user.click(w.Option4);
    w.Text10.setText("Senior");
    dialogs->printerAnswers.push_back({"PDF", pdf, 1, false});
    armRenameKills();
    user.click(w.Command1);
    writeRenameCount();
}

// The members of type "Senior" a run is over, in the order they are stored.
inline const std::vector<std::string> kSeniors = {"Anna Berg", "Bo Ek", "Cilla Dahl", "Dan O'Neil", "Eva Fors"};

// The parent's side: the run's two files kept as they were before the run
// and put back before each run, and the settings a child is started with.
class MemberRunOnTheDrive : public MemberInvoicingTest {
protected:
    MemberRunOnTheDrive() { std::filesystem::create_directories(pdfFolder); }

    // Called once the drive is as every run begins.
    void keepFiles()
    {
        data::closeAll();
        for (const char* file : {"fakt.mdb", "kunder.mdb"})
            before_[file] = fileText(drive.root() / "Tavrino" / file);
    }
    void putFilesBack()
    {
        data::closeAll();
        for (const auto& [file, bytes] : before_)
            std::ofstream(drive.root() / "Tavrino" / file, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string fileText(const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The members every run is over: five of type "Senior" at one address,
    // each with an e-mail address of their first name when `withMail`.
    void setSeniors(bool withMail)
    {
        addDocument({});
        std::vector<Fields> rows;
        for (const std::string& name : kSeniors) {
            Fields row = {{"Navn", name}, {"Adresse", "Gatan 1"}, {"Kundetype", "Senior"}};
            if (withMail)
                row["Over"] = text::lower(name.substr(0, name.find(' '))) + "@example.se";
            rows.push_back(row);
        }
        setMembers(rows);
    }
    std::map<std::string, std::string> child(const std::map<std::string, std::string>& more = {}) const
    {
        std::map<std::string, std::string> settings = {{"ZK_CHILD_DRIVE", drive.root().string()},
                                                       {"ZK_CHILD_PDF", pdfFolder.string()}};
        settings.insert(more.begin(), more.end());
        return settings;
    }

    std::filesystem::path pdfFolder = drive.root() / "utskrifter";

private:
    std::map<std::string, std::string> before_;
};

} // namespace zk::test
