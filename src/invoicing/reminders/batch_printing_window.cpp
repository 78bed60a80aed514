// The batch printing window's design, choices, help, keys and field tests;
// the run behind "Skriv ut" is in batch_printing_run.cpp.
#include "invoicing/reminders/batch_printing_window.h"

#include "common/control_lists.h"
#include "common/key_filters.h"
#include "common/look.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/reminders/reminder_dialog.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "platform/forms/window_registry.h"
#include "platform/system/runtime.h"

namespace zk::invoicing {

namespace {

// The run in batch_printing_run.cpp has its own constant with this text; change both together.
constexpr const char* kDateCaption = "Datum är inte lagt in på rätt sätt";

// Shown when the field is left. fieldsPassRunTests repeats both wordings for a value that is still
// not numeric when the run starts.
constexpr NoticeText kQuantityLeft{"Vänligen korrigera antal",
                                   "Antal ska normalt vara 1. Endast tal kan användas. Vänligen korrigera detta."};
constexpr NoticeText kAmountLeft{"Vänligen korrigera belopp",
                                 "Endast tal kan användas i Fältet belopp. Vänligen korrigera detta."};

void place(forms::Label& label, int left, int top, int width, int height, const std::string& caption)
{
    label.move(left, top, width, height);
    label.setCaption(caption);
}

void placeFrame(forms::PictureBox& frame, int left, int top, int width, int height)
{
    frame.move(left, top, width, height);
    frame.setBackColor(common::kLightBlue);
    frame.setTabStop(false);
}

// The frame becomes the option's container, so left and top count from the frame's corner: Option2
// at 0, 360 in Picture7 at 270, 1000 appears at about 270, 1360. Three rows of 360 fit the frame
// height of 1100.
void placeOption(forms::OptionButton& option, forms::PictureBox& frame, int left, int top, int width,
                 const char* caption)
{
    option.setContainer(&frame);
    option.move(left, top, width, 315);
    option.setCaption(caption);
    option.setBackColor(common::kLightBlue);
}

} // namespace

Form40::Form40(forms::Application& app)
    : Form(app, "Form40"),
      dates_(Text14, Text12, Text1, {kDateCaption, kDateCaption, "Vänligen korrigera antal dagar"}, true)
{
    setCaption("Mängd utskrift av Fakturor, Påminnelser osv.");
    setClientSize(10365, 5835);
    setFont(common::arial());
    setPicture(common::backgroundPicture());
    borderStyle = 3;
    maxButton = false;
    minButton = false;
    // Laying out comes before wiring: the start values set there meet no Click handlers, so
    // ticking Check5 neither runs limitClicked nor moves the focus of a window still being built.
    layOut();
    wireOptions();
    wireFields();
    Command1.Click.set([this] { Command1_Click(); });
    Command3.Click.set([this] {
        // The application is fetched before unload(), so closing the editor afterwards needs
        // nothing from this window.
        forms::Application& program = this->app();
        unload();
        program.unload<Form5>();
    });
}

void Form40::layOut()
{
    place(Label3, 270, 300, 2835, 255, "Välj vad du vill skriva ut:");
    Label3.setFont(common::arial(9.75, true));
    placeFrame(Picture7, 270, 1000, 1365, 1100);
    placeOption(Option1, Picture7, 0, 0, 1305, "Faktura");
    placeOption(Option2, Picture7, 0, 360, 1305, "Påminnelse");
    placeOption(Option3, Picture7, 0, 720, 1305, "Inkassovarsel");

    place(Label4, 3360, 300, 2745, 255, "Välj vilka du vill skriva ut:");
    Label4.setFont(common::arial(9.75, true));
    place(Label7, 3360, 630, 2685, 495, "Obetalda fakturor med status:");
    placeFrame(Picture1, 3360, 1000, 1365, 1100);
    placeOption(Option4, Picture1, 0, 0, 1305, "Order");
    placeOption(Option5, Picture1, 0, 360, 1305, "Faktura");
    placeOption(Option6, Picture1, 0, 720, 1305, "Påminnelse");

    place(Label1, 6690, 630, 3500, 315, "Som hade förfallodag senast den");
    Check5.move(6690, 1020, 220, 250);
    Check5.setBackColor(common::kLightBlue);
    Text3.move(7000, 1000, 1395, 285);
    place(Label6, 6696, 1404, 3624, 288, "Eller som har faktura nummer t.o.m. nr");
    Check6.move(6690, 1760, 220, 250);
    Check6.setBackColor(common::kLightBlue);
    Text4.move(7000, 1740, 1395, 285);

    place(Label14, 270, 2805, 3135, 375, "Vill du lägga till Påminnelseavgift ?");
    placeFrame(Picture5, 3240, 2760, 1470, 345);
    placeOption(Option9, Picture5, 0, 0, 705, "Ja");
    placeOption(Option10, Picture5, 740, 0, 705, "Nej");
    place(Label12, 270, 3405, 1700, 255, "Påminnelseavgift");
    place(Label5, 2040, 3405, 555, 255, "Antal");
    Text7.move(2700, 3375, 480, 285);
    // This start value and the "60" below are also the texts handed to keepWithin in wireFields;
    // keep them the same.
    Text7.setText("1");
    place(Label9, 3480, 3405, 600, 255, "Belopp:");
    Text8.move(4125, 3375, 525, 285);
    Text8.setText("60");

    place(Label10, 5400, 2805, 4200, 375, "Hur många dagars betalningstid vill du använda ?");
    Text12.move(9585, 2775, 480, 285);
    Text12.setForeColor(forms::rgb(255, 0, 0));
    place(Label13, 5400, 3405, 3500, 375, "Vilket datum vill du ha på Påminnelsen ?");
    Text14.move(8940, 3375, 1125, 285);
    place(Label2, 5400, 4005, 2655, 375, "Påminnelse förfallodag ");
    Text1.move(8940, 3975, 1125, 285);
    Text1.setForeColor(forms::rgb(255, 0, 0));

    // The hidden box carries the number of copies: Command1_Click writes the printer dialog's
    // answer here and utskrift reads it back as a number.
    Text2.move(600, 4320, 525, 285);
    Text2.setText("1");
    Text2.setVisible(false);
    Text2.setTabStop(false);
    place(Label8, 270, 4930, 1755, 255, "Antal utskrivna:");
    Text5.move(2000, 4900, 1395, 285);
    Text5.setLocked(true);
    Text5.setTabStop(false);
    common::placeButton(Command1, "Skriv ut", 6500, 4920, 1500, 420);
    common::placeButton(Command3, "Tillbaka", 8550, 4920, 1500, 420);
    Command3.setCancel(true);
    Text41.move(4320, 5280, 1215, 315);

    // The start: reminders of invoices due by today, with the fee.
    Option2.setValueSilently(true);
    // Set without a click, so kindChosen and setFeeRows do not run. The captions and the visible
    // fee fields laid out above must therefore already suit a reminder with a fee.
    Option5.setValueSilently(true);
    Option9.setValueSilently(true);
    Check5.setValue(1);

    // The frames, Text2 and Text5 are left out and have their tab stops turned off above. A new
    // input field needs a place in this list.
    common::setTabOrder({&Text3, &Text4, &Check5, &Check6, &Command1, &Command3, &Option1, &Option2, &Option3,
                         &Option9, &Option10, &Text7, &Text8, &Text12, &Text14, &Text1, &Option4, &Option5,
                         &Option6});
}

void Form40::wireOptions()
{
    // Each kind brings its usual status, whether a fee applies, and its date question. Choosing
    // Option3, for example, selects status "Påminnelse", so the run looks for "P" and moves those
    // documents to "I"; the user may still switch to Option5 afterwards.
    Option1.Click.set([this] { kindChosen(Option4, false, "Vilket datum vill du ha på fakturan ?"); });
    Option2.Click.set([this] { kindChosen(Option5, true, "Vilket datum vill du ha på påminnelsen ?"); });
    Option3.Click.set([this] { kindChosen(Option6, true, "Vilket datum vill du använda ?"); });
    // Option1 selects Option4 and Option4 selects Option1. This comes to rest only as long as
    // setting an option that is already chosen raises no new Click.
    Option4.Click.set([this] { Option1.setValue(true); });
    Option5.Click.set([this] {
        statusRefused("Faktura kan inte väljas som status när det samtidigt är valt att skriva ut Faktura",
                      "Faktura kan inte väljas som status när det samtidigt är valt att skriva ut Faktura. Om du "
                      "vill",
                      "skriva ut de som har status Faktura - välj då först att skriva ut Påminnelse eller "
                      "Inkassovarsel.");
    });
    Option6.Click.set([this] {
        statusRefused("Påminnelse kan inte väljas som status när det samtidigt är valt att skriva ut Faktura",
                      "Påminnelse kan inte väljas som status när det samtidigt är valt att skriva ut Faktura. Om "
                      "du vill",
                      "skriva ut de med status Påminnelse - välj då först att skriva ut Påminnelse eller "
                      "Inkassovarsel.");
    });
    Option9.Click.set([this] { setFeeRows(true); });
    Option10.Click.set([this] { setFeeRows(false); });
    // The arguments are the clicked box, the other box, the other box's field and the clicked
    // box's own field. Swapping the last two would send the focus to the limit that is not in use.
    Check5.Click.set([this] { limitClicked(Check5, Check6, Text4, Text3); });
    Check6.Click.set([this] { limitClicked(Check6, Check5, Text3, Text4); });

    // Help over the choices and limits; only the two buttons hide it.
    const char* kindHelp = "Här väljer du om du vill skriva ut fakturor, påminnelser eller inkassovarsler. När du "
                           "har valt - Välj vilka du skall skriva ut.";
    const char* statusHelp = "Här väljer du vad du vill skriva ut. Dvs. t.ex. skriva ut alla fakturor som inte är "
                             "betalda. De skrivs ut som påminnelse eller inkassovarsel beroende på ert val till "
                             "vänster.";
    const std::string dateHelp = std::string("Påminnelsen (eller det som du har valt) skrivs ut till alla som hade "
                                             "förfallodag innan valt datum. ") + common::kHelpOffHint;
    const std::string numberHelp = std::string("Med detta val skrivs påminnelsen (eller det som du har valt) ut "
                                               "till alla som har faktura nummer t.o.m. ") + common::kHelpOffHint;
    help.add({&Option1, &Option2, &Option3}, kHelpPlace, kindHelp);
    help.add({&Option4, &Option5, &Option6}, kHelpPlace, statusHelp);
    help.add({&Check5, &Text3}, kHelpPlace, dateHelp);
    help.add({&Check6, &Text4}, kHelpPlace, numberHelp);
    help.hideOver(Command1);
    help.hideOver(Command3);
}

// A document kind selects its status first, then shows or hides the fee
// (which then starts at "Ja") and last names the date it asks for.
void Form40::kindChosen(forms::OptionButton& status, bool fee, const char* dateCaption)
{
    // A Click raised by this ends in statusRefused for Option5 and Option6. That does nothing
    // here, because Option1 is no longer chosen once a reminder or collection notice is.
    status.setValue(true);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label12, &Label14, &Label9, &Label5, &Text7,
                                                                    &Text8, &Picture5, &Option9, &Option10})
        c->setVisible(fee);
    // The loop has just shown quantity and amount even if "Nej" was chosen earlier; selecting "Ja"
    // makes the choice agree with them. Without a fee Option9 keeps its value while hidden, and an
    // invoice run still adds no fee line because it does not go through forberedPurring.
    if (fee)
        Option9.setValue(true);
    Label13.setCaption(dateCaption);
}

// Invoices are printed of orders only: another status goes back to "Order"
// with a word why.
void Form40::statusRefused(const char* caption, const char* line1, const char* line2)
{
    if (!Option1.value())
        return;
    // The choice is put right before the notice appears, so the window already shows a valid pair
    // behind it.
    Option4.setValue(true);
    messages::showMsgF54(app(), caption, line1, line2);
}

// The question and its two options stay visible, so the user can switch back. Hidden fields keep
// their texts, and fieldsPassRunTests wants both numeric even when "Nej" is chosen.
void Form40::setFeeRows(bool show)
{
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label5, &Label12, &Label9, &Text7, &Text8})
        c->setVisible(show);
}

// The two limits are one choice: exactly one is ticked, and the focus goes
// to its field.
void Form40::limitClicked(forms::CheckBox& clicked, forms::CheckBox& other, forms::TextBox& otherField,
                          forms::TextBox& ownField)
{
    // Unticking a box ticks the other instead of leaving none. The run depends on this: with
    // neither ticked it would apply no limit and take every unpaid document of the wanted status.
    // If Check5 is unticked, Check6 becomes ticked and the focus goes to Text4.
    if (clicked.value() == 1) {
        other.setValue(0);
        common::moveFocus(&ownField);
    } else {
        other.setValue(1);
        common::moveFocus(&otherField);
    }
}

void Form40::wireFields()
{
    // The fields are chained in two runs, days to date to due date and quantity to amount; nullptr
    // ends a chain.
    common::applyKeys(Text12, {.next = &Text14});
    common::applyKeys(Text14, {.next = &Text1});
    common::applyKeys(Text1, {.next = nullptr});
    common::applyKeys(Text7, {.next = &Text8});
    common::applyKeys(Text8, {.next = nullptr});

    // This only tells the user and leaves the text as typed. The run tests the date again, and
    // then only when the due-date limit is ticked.
    Text3.LostFocus.set([this] {
        if (!rt::isDate(Text3.text()))
            messages::reportNoDate(app(), {}, kDateCaption);
    });
    Text4.LostFocus.set([this] {
        // An empty number passes here, since the field is unused while the due-date limit is
        // ticked.
        if (!Text4.text().empty() && !rt::isNumeric(Text4.text()))
            messages::showMsgF55(app(), "Vänligen korrigera fakturanumret",
                                 "Endast tal kan användas i fältet fakturanummer. Vänligen korrigera detta.");
    });
    // The limits are 0 and 10 for the quantity, 0 and 10000 for the amount. fieldsPassRunTests
    // asks only whether the two are filled and numeric, not whether they lie within these limits.
    Text7.LostFocus.set([this] { keepWithin(Text7, rt::Currency{}, rt::Currency::fromInt(10), "1", kQuantityLeft); });
    Text8.LostFocus.set([this] { keepWithin(Text8, rt::Currency{}, rt::Currency::fromInt(10000), "60", kAmountLeft); });
}

void Form40::Form_Load()
{
    centre();
    // Today is the starting limit. The run skips a document only when its due date is later than
    // this, so one due today is included.
    Text3.setText(rt::shortDate(rt::today()));
    // Fills the date fields through dates_, which the constructor has bound to Text14, Text12 and
    // Text1.
    dates_.preset();
    help.show(kHelpPlace, kOpeningHelp);
}

ZK_WINDOW(Form40);

} // namespace zk::invoicing
