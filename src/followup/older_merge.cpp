#include "followup/older_merge.h"

#include "followup/older_files.h"
#include "followup/pair_window.h"
#include "followup/sync_notices.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"

#include <array>

namespace zk::followup {

namespace {

const char* const kOlderFields[] = {"Navn", "Email"};
const char* const kCardFields[] = {"Navn", "Over"};

// The cards copied into the older register.
const RunWords kSwedishFetchOlder{
    .failedCaption = "Överföringen avbröts",
    .failedAt = "Överföringen avbröts vid kunden {name}: {reason}",
    .failedAtStart = "Överföringen kunde inte göras: {reason}",
    .doneBefore = "{n} kunder gicks igenom före det, och de som saknades i det äldre registret har förts över. "
                  "Övriga har inte förts över.",
    .lost = "Ingenting av överföringen kunde sparas: {reason}",
    .nothingChanged = "Det äldre registret är oförändrat.",
};

StoredWalk notRun(const std::string& problem)
{
    StoredWalk out;
    out.failure = std::make_exception_ptr(RuntimeError(err::FileAccess, problem, problem));
    return out;
}

} // namespace

MergeWindow::MergeWindow(forms::Application& app, std::string name, const char* olderFile)
    : Form(app, std::move(name)), olderFile_(olderFile)
{
    setCaption("Hent inn alle");
    setClientSize(4800, 1800);
    Data1.setDatabaseName(olderFile);
    // Each register is read through the two fields the merge uses.
    Data1.setRecordSource(fieldsSource("kund", kOlderFields));
    Data2.setDatabaseName(kCardFile);
    Data2.setRecordSource(fieldsSource("kund", kCardFields));
    Label12.bind(Data1, "Navn");
    Label20.bind(Data1, "Email");
    Label1.bind(Data2, "Navn");
    Label9.bind(Data2, "Over");
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Data1, &Data2, &Label1, &Label9, &Label12, &Label20})
        c->setVisible(false);
}

void MergeWindow::Form_Load()
{
    centre();
    const std::array<OlderRegister, 2> registers{OlderRegister{Data1, olderFile_, "kund", kOlderFields, false},
                                                 OlderRegister{Data2, cardFile_.c_str(), "kund", kCardFields, false}};
    openOnlyUsable(registers, kSwedishFileWords);
}

std::string MergeWindow::problem(bool olderWritten)
{
    std::string told = registerProblem(olderFile_, "kund", kOlderFields, olderWritten, kSwedishFileWords);
    if (told.empty())
        told = registerProblem(cardFile_, "kund", kCardFields, false, kSwedishFileWords);
    if (told.empty()) {
        const std::array<OlderRegister, 2> registers{OlderRegister{Data1, olderFile_, "kund", kOlderFields, false},
                                                     OlderRegister{Data2, cardFile_.c_str(), "kund", kCardFields, false}};
        openOnlyUsable(registers, kSwedishFileWords);
        for (data::DataControl* c : {&Data1, &Data2})
            if (!c->isOpen())
                c->refresh();
    }
    return told;
}

StoredWalk MergeWindow::mergeEmail(const std::string& cardFile)
{
    const bool moved = cardFile != cardFile_;
    cardFile_ = cardFile;
    Data2.setDatabaseName(cardFile_);
    if (const std::string told = problem(false); !told.empty())
        return notRun(told);
    if (moved && Data2.isOpen())
        Data2.refresh();
    // Each older card's address goes into its card as Label20 would show it
    // and Label9 write it, with neither register's labels filled for the
    // cards walked, found or written (they show where the merge ended).
    forms::Label* const address[] = {&Label20};
    forms::Label* const over[] = {&Label9};
    StoredWalk done;
    {
        data::DataControl::QuietMoves quiet(Data2);
        done = walkAndStore({.source = Data1,
                             .target = Data2,
                             .found =
                                 [&] {
                                     Data2.recordset().edit();
                                     copyShownPairs(Data1, address, Data2, over, 1);
                                     Data2.recordset().update();
                                 },
                             .showsSource = false});
    }
    if (done.failure)
        dropUnwritten(Data2);
    return done;
}

void MergeWindow::over()
{
    Label12.setCaption(Label1.caption());
    Label20.setCaption(Label9.caption());
}

StoredWalk MergeWindow::OpprettNyKunde()
{
    if (const std::string told = problem(true); !told.empty())
        return notRun(told);
    StoredWalk done = walkAndStore({.source = Data2, .target = Data1, .missing = [this] {
                                        Data1.recordset().addNew();
                                        over();
                                        Data1.recordset().update();
                                    }});
    if (done.failure)
        dropUnwritten(Data1);
    else if (done.walk.complete)
        unload();
    return done;
}

void MergeWindow::hentInnAlle()
{
    forms::Application& program = app();
    program.setMousePointer(forms::kPointerHourglass);
    const StoredWalk done = OpprettNyKunde();
    program.setMousePointer(forms::kPointerDefault);
    if (tellUnfinished(program, done, kSwedishFetchOlder))
        return;
    program.msgBox("Överföringen av data är färdig.");
    if (loaded())
        unload();
}

ZK_WINDOW(Form1023a, forms::Reach::Registry);
ZK_WINDOW(Form1023b, forms::Reach::Registry);
ZK_WINDOW(Form1023, forms::Reach::Registry);

} // namespace zk::followup
