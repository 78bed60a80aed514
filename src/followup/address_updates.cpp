/*
 * Builds a chooser and three run windows, whose constructors hand their layout, texts and a small
 * Run record to one shared routine. RegisterRun::run takes the direction of copying from
 * cardsFirst, and from kind whether missing names are added or found ones rewritten. Before it
 * writes, it asks mayRun and has a new record in the register window beneath finished. After the
 * walk it closes its own window if it may, refreshes the register beneath and only then tells the
 * outcome.
 */
#include "followup/address_updates.h"

#include "backup/backup_messages.h"
#include "customers/customer_register.h"
#include "followup/followup_card.h"
#include "followup/sync_notices.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"

namespace zk::followup {

namespace {

// The notice of a run that reached the end of its source.
void tellDone(forms::Application& app, const char* caption, const char* text)
{
    // The notice is shown first and gets this run's words through the reference that show returns.
    auto& done = app.show<backup::FormMsgF57>();
    done.setCaption(caption);
    done.Label7.setCaption(text);
}

} // namespace

// ---------------------------------------------------------------- the chooser

Form1018::Form1018(forms::Application& app) : Form(app, "Form1018")
{
    messages::lookAsNotice(*this, "Hämta in / Uppdatera från Kund Uppföljning", 6765, 1290);
    messages::placeNoticeText(Label2, 90, 90, 6555, 615,
         "Välj Hämta in för att hämta in alla företag från Kund Uppföljning. Välj Uppdatera för att uppdatera alla "
         "företag med adresser m.m. från Kund Uppföljning.");
    messages::placeNoticeButton(Command1, "Hämta in", 720, 720);
    messages::placeNoticeButton(Command2, "Uppdatera", 2750, 720);
    messages::placeNoticeButton(Command3, "Tillbaka", 4800, 720);
    Command3.setCancel(true);
    // The constructor's parameter app hides the method of that name, hence this->app() in the
    // handlers.
    messages::opens(Command1, *this, [this] { this->app().show<Form1022>(); });
    messages::opens(Command2, *this, [this] { this->app().show<Form1019>(); });
    Command3.Click.set([this] { unload(); });
}

void Form1018::Form_Load() { centre(); }

// ---------------------------------------------------------------- the runs

RegisterRun::RegisterRun(forms::Application& app, std::string name, const Register& data2, const Register& data1,
                         const Design& d, const Run& run)
    : PairWindow(app, std::move(name), data2, data1), run_(run)
{
    // The layout in d is used up in this constructor. run_ is kept as a copy, but its words stay a
    // reference, so they must outlive the window.
    messages::lookAsNotice(*this, d.caption, d.width, d.height);
    messages::placeNoticeText(Label11, d.textLeft, d.textTop, d.textWidth, d.textHeight, d.text);
    messages::placeNoticeButton(Command1, d.button, d.runLeft, d.buttonTop);
    messages::placeNoticeButton(Command2, d.back, d.backLeft, d.buttonTop);
    // Escape works as this button.
    Command2.setCancel(true);
    // this-> is needed: plain run would name the constructor's parameter, not the method.
    Command1.Click.set([this] { this->run(); });
    Command2.Click.set([this] { unload(); });
}

// The result is the data control of another window, not this window's own Data1 or Data2. Null
// means that window is not loaded, and run then skips both the check before the walk and the
// refresh after it.
data::DataControl* RegisterRun::shownTarget()
{
    forms::Application& program = app();
    if (run_.cardsFirst)
        return program.isLoaded<customers::Form8>() ? &program.form<customers::Form8>().Data1 : nullptr;
    return program.isLoaded<Form1001>() ? &program.form<Form1001>().Data1 : nullptr;
}

void RegisterRun::tellFinished()
{
    if (run_.kind == Kind::Fetch)
        tellDone(app(), "Överföringen är färdig", "Överföringen är nu färdig - Välj Tillbaka.");
    else
        tellDone(app(), "Uppdateringen är färdig", "Uppdateringen är nu färdig - Välj Tillbaka.");
}

void RegisterRun::run()
{
    // Asked first, so a run that cannot start does not make the window beneath save its record.
    if (!mayRun())
        return;
    // A record being added in the register window beneath is stored by
    // that window's own save before the run writes anything; one its save
    // refuses stays open there, and the run does not start.
    if (data::DataControl* beneath = shownTarget(); beneath && !beneath->newRecordFinished())
        return;
    forms::Application& program = app();
    // Set only after both early returns, which therefore have no pointer to restore.
    program.setMousePointer(forms::kPointerHourglass);
    data::DataControl& source = run_.cardsFirst ? Data2 : Data1;
    data::DataControl& target = run_.cardsFirst ? Data1 : Data2;
    NameWalk walk{.source = source, .target = target, .showsSource = false};
    // The label sets must swap together with the controls: data2Labels belongs to Data2,
    // data1Labels to Data1.
    const auto sourceLabels = run_.cardsFirst ? data2Labels() : data1Labels();
    const auto targetLabels = run_.cardsFirst ? data1Labels() : data2Labels();
    // Captures locals of this call by reference, so it may be used only while run is active. A
    // found record starts at pair 2, which leaves the name it was matched by unwritten.
    const auto write = [&](bool add) {
        data::Recordset& records = target.recordset();
        if (add)
            records.addNew();
        else
            records.edit();
        // A record added takes all ten pairs, a record found those after
        // the name.
        copyShownPairs(source, sourceLabels, target, targetLabels, add ? 1 : 2);
        records.update();
        // Every later find sees the record written (the data control finds
        // in the file as it stands): the target is not read again.
    };
    // Just one handler is set: a fetch leaves names already in the target alone, an update leaves
    // names the target lacks alone.
    if (run_.kind == Kind::Fetch)
        walk.missing = [&] { write(true); };
    else
        walk.found = [&] { write(false); };
    // Declared outside the block because the result is needed after the quiet has ended.
    StoredWalk done;
    {
        // Neither register's labels show the records walked, found or
        // written; they show where the run ended once it is done.
        data::DataControl::QuietMoves quiet(target);
        done = walkAndStore(walk);
    }
    // A failure between addNew or edit and update leaves a record open in the target; it has to go
    // before the window closes.
    if (done.failure)
        dropUnwritten(target);

    data::DataControl* beneath = shownTarget();
    // A failed fetch gives false, as neither half holds; a failed update gives true through its
    // kind.
    const bool closes = !done.failure || run_.kind == Kind::Update;
    if (closes)
        unload();
    // After a lost run nothing reached the file, so there is nothing new to show.
    if (beneath && !done.lost)
        tryEach([&] { showWritten(*beneath); });
    // Applies to Form1020 only, where the cards are the target. It follows showWritten, so the
    // blank card is what stays on view, and it runs after a lost run too.
    if (!run_.cardsFirst && program.isLoaded<Form1001>())
        tryEach([&] { program.form<Form1001>().standOnBlankCard(); });
    program.setMousePointer(forms::kPointerDefault);
    // A true result ends the run here, so the notice of a finished run does not follow.
    if (tellUnfinished(program, done, run_.words))
        return;
    tellFinished();
}

// With cardsFirst true, Data2 (the cards) is walked and Data1 (the customers) is written. The
// design names no back text, so the default "Tillbaka" stands.
Form1022::Form1022(forms::Application& app)
    : RegisterRun(app, "Form1022", {kCardFile, "kund", kCardPairs}, {kCustomerFile, "Kunde", kCustomerPairs},
                  {.caption = "Hämta in alla",
                   .text = "Alla företag som inte finns i kundregistret hämtas in.",
                   .button = "Hämta in",
                   .width = 3735, .height = 1185,
                   .textLeft = 405, .textTop = 60, .textWidth = 2925, .textHeight = 435,
                   .buttonTop = 600, .runLeft = 270, .backLeft = 2250},
                  {Kind::Fetch, true, kSwedishFetch})
{
}

// Same registers and direction as Form1022, but as an update it adds no customer for a card
// without one.
Form1019::Form1019(forms::Application& app)
    : RegisterRun(app, "Form1019", {kCardFile, "kund", kCardPairs}, {kCustomerFile, "Kunde", kCustomerPairs},
                  {.caption = "Uppdatera adresser från Kund Uppföljning",
                   .text = "Alla företag uppdateras med den adress m.m. som är registrerad i Kund Uppföljning. Om "
                           "det är många kunder som ligger inne så kan detta ta lite tid.",
                   .button = "Uppdatera",
                   .width = 5070, .height = 1755,
                   .textLeft = 165, .textTop = 75, .textWidth = 4695, .textHeight = 885,
                   .buttonTop = 1080, .runLeft = 690, .backLeft = 3150},
                  {Kind::Update, true, kSwedishUpdateRegister})
{
}

// The registers keep their places; cardsFirst false alone turns the direction, so Data1 is walked
// and Data2 written.
Form1020::Form1020(forms::Application& app)
    : RegisterRun(app, "Form1020", {kCardFile, "kund", kCardPairs}, {kCustomerFile, "Kunde", kCustomerPairs},
                  {.caption = "Uppdatera adresser från Kundregistret",
                   .text = "Alla företag uppdateras med den adress m.m. som är registrerad i Kundregistret. Om det "
                           "är många kunder som ligger inne så kan detta ta lite tid.",
                   .button = "Uppdatera",
                   .width = 5070, .height = 1755,
                   .textLeft = 165, .textTop = 75, .textWidth = 4695, .textHeight = 885,
                   .buttonTop = 1080, .runLeft = 690, .backLeft = 3150},
                  {Kind::Update, false, kSwedishUpdateCards})
{
}

ZK_WINDOW(Form1018);
ZK_WINDOW(Form1022);
ZK_WINDOW(Form1019);
ZK_WINDOW(Form1020);

} // namespace zk::followup
