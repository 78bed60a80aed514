// The reminder windows' design, load, keys, options and field tests; the
// two print buttons are in reminder_printing.cpp.
#include "invoicing/reminders/reminder_dialog.h"

#include "common/key_filters.h"
#include "common/look.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/output/output_steps.h"
#include "messages/message_windows.h"
#include "platform/forms/window_registry.h"
#include "platform/system/runtime.h"

#include <array>
#include <exception>

namespace zk::invoicing {

// ------------------------------------------------------------ the texts

namespace {

// Shared by all four kinds below, which differ only in the caption they put beside it. A change
// here reaches every reminder window.
constexpr const char* kQuantityLeftText = "Antal ska normalt vara 1. Endast tal kan användas. Vänligen korrigera detta.";
constexpr const char* kInterestLeftText = "Endast tal kan användas i räntebelopp fältet. Vänligen korrigera detta.";
// This notice and the next three are the same for every kind, so saveTests puts them in itself and
// takes only the three that vary.
constexpr NoticeText kQuantityTest{"Vänligen korrigera Antal", "Antal måste vara ett tal. Vänligen korrigera detta."};
constexpr NoticeText kAmountTest{"Vänligen korrigera Belopp", "Belopp måste vara ett tal. Vänligen korrigera detta."};
constexpr NoticeText kDaysTest{"Vänligen korrigera Fristen",
                               "Betalningstid måste vara ett tal. Vänligen korrigera detta."};
constexpr NoticeText kDueDateTest{"Vänligen korrigera Datumet",
                                  "Förfallodag måste vara ett tal. Vänligen korrigera detta."};

// The notices of the save's number tests, in the order the save makes
// them: quantity, amount twice, VAT, interest, payment days, the reminder
// date and the due date. Each kind words its VAT, interest and date notices
// its own way.
constexpr std::array<NoticeText, 8> saveTests(NoticeText vat, NoticeText interest, NoticeText date)
{
    // The position is the meaning: counting from 0, the VAT notice is 3, the interest notice 4 and
    // the date notice 6. The amount notice fills both 1 and 2, so dropping one of them would shift
    // every later notice onto the wrong test.
    return {kQuantityTest, kAmountTest, kAmountTest, vat, interest, kDaysTest, date, kDueDateTest};
}

} // namespace

// The five labels from dateLabel to issuerLabel are taken over by kMailedReminder, so a new
// wording here changes the e-mail window too. The caption and the notices are written out for each
// kind.
const ReminderKind kReminder{
    .caption = "Påminnelse",
    .collectionNotice = false,
    .dateLabel = "Vilket datum vill du ha på påminnelsen ?",
    .dueDateLabel = "Påminnelse förfallodag",
    .copyLabel = "Skriv ut kopia av Påminnelsen",
    .backLabel = "Gå tillbaka till fakturan",
    .issuerLabel = "Påminnelsen skrivs ut från",
    .quantityLeft = {"Vänligen korrigera antal", kQuantityLeftText},
    .amountLeft = {"Vänligen korrigera belopp", "Endast tal kan användas i fältet belopp. Vänligen korrigera detta."},
    .interestLeft = {"Vänligen korrigera Räntan", kInterestLeftText},
    .saveTests = saveTests({"Vänligen korrigera Moms", "Momssats måste vara ett tal. Vänligen korrigera detta."},
                           {"Vänligen korrigera Räntan",
                            "Räntbeloppet måste vara ett tal. Vänligen korrigera detta."},
                           {"Vänligen korrigera Datumet",
                            "Påminnelsedatumet måste vara ett tal. Vänligen korrigera detta."}),
    .dateNotices = {"Datum är inte lagt in på rätt sätt", "Datum är inte lagt in på rätt sätt",
                    "Vänligen korrigera antal dagar"},
};

// Lends its five labels to kMailedCollectionNotice in the same way as kReminder does to its e-mail
// twin.
const ReminderKind kCollectionNotice{
    .caption = "lnkassovarsel",
    .collectionNotice = true,
    .dateLabel = "Vilket datum vill du ha på inkassovarslet ?",
    .dueDateLabel = "Inkassovarsel förfallodag",
    .copyLabel = "Skriv ut kopia",
    .backLabel = "Gå tillbaka",
    .issuerLabel = "lnkassovarslet skrivs ut från",
    .quantityLeft = {"Vänligen korrigera antal.", kQuantityLeftText},
    .amountLeft = {"Vänligen korrigera belopp.", "Endast tal kan användas i fältet belopp. Vänligen korrigera detta."},
    .interestLeft = {"Vänligen korrigera Räntan.", kInterestLeftText},
    .saveTests = saveTests({"Vänligen korrigera moms", "Moms måste vara ett tal. Vänligen korrigera detta."},
                           {"Vänligen korrigera Räntan",
                            "Räntebeloppet måste vara ett tal. Vänligen korrigera detta."},
                           {"Vänligen korrigera Datumet",
                            "Påminnelsedatum måste vara ett tal. Vänligen korrigera detta."}),
    .dateNotices = {"Datum är inte lagt in på rätt sätt.", "Datum är inte lagt in på rätt sätt",
                    "Vänligen korrigera antal dagar."},
};

// Has to stay below kReminder: objects of one source file are initialised in the order they are
// defined, and the labels here are read from it.
const ReminderKind kMailedReminder{
    .caption = "Skriv ut Påminnelse och Skicka per email",
    .collectionNotice = false,
    .dateLabel = kReminder.dateLabel,
    .dueDateLabel = kReminder.dueDateLabel,
    .copyLabel = kReminder.copyLabel,
    .backLabel = kReminder.backLabel,
    .issuerLabel = kReminder.issuerLabel,
    .quantityLeft = {"Vänligen korrigera antal.", kQuantityLeftText},
    .amountLeft = {"Vänligen korrigera belopp.", "Endast tal kan användas i fältet Belopp. Vänligen korrigera detta."},
    .interestLeft = {"Vänligen korrigera räntan.", kInterestLeftText},
    .saveTests = saveTests({"Vänligen korrigera Moms", "Moms sats måste vara ett tal. Vänligen korrigera detta."},
                           {"Vänligen korrigera Räntan",
                            "Räntebeloppet måste vara ett tal. Vänligen korrigera detta."},
                           {"Vänligen korrigera Datumet",
                            "Påminnelsesdatumet måste vara ett tal. Vänligen korrigera detta."}),
    .dateNotices = {"Datum är inte lagt in på rätt sätt ", "Datum är inte lagt in på rätt sätt",
                    "Vänligen korrigera antal dagar"},
};

// Has to stay below kCollectionNotice, from which it reads its labels.
const ReminderKind kMailedCollectionNotice{
    .caption = "Skriv ut lnkassovarsel och Skicka per email",
    .collectionNotice = true,
    .dateLabel = kCollectionNotice.dateLabel,
    .dueDateLabel = kCollectionNotice.dueDateLabel,
    .copyLabel = kCollectionNotice.copyLabel,
    .backLabel = kCollectionNotice.backLabel,
    .issuerLabel = kCollectionNotice.issuerLabel,
    .quantityLeft = {"Vänligen korrigera antal", kQuantityLeftText},
    .amountLeft = {"Vänligen korrigera belopp.", "Endast tal kan användas i fältet belopp. Vänligen korrigera detta."},
    .interestLeft = {"Vänligen korrigera Räntan.", kInterestLeftText},
    .saveTests = saveTests({"Vänligen korrigera Moms", "Moms måste vara ett tal. Vänligen korrigera detta."},
                           {"Vänligen korrigera Räntan",
                            "Räntbeloppet måste vara ett tal. Vänligen korrigera detta."},
                           {"Vänligen korrigera Datumet",
                            "Påminnelsedatumet måste vara ett tal. Vänligen korrigera detta."}),
    .dateNotices = {"Datum är inte lagt in på rätt sätt.", "Datum är inte lagt in på rätt sätt.",
                    "Vänligen korrigera antal dagar."},
};

// ------------------------------------------------------------ the design

namespace {

// Labels are 255 high and text boxes 285. The callers set a label 30 lower than the box on its
// row, for example Label8 at kFeeTop + 450 beside Text7 at kFeeTop + 420, so a row has to be moved
// as a whole.
void place(forms::Label& label, int left, int top, int width, const std::string& caption)
{
    label.move(left, top, width, 255);
    label.setCaption(caption);
}

void place(forms::TextBox& box, int left, int top, int width)
{
    box.move(left, top, width, 285);
    box.setFont(common::arial(9));
}

// A yes/no pair or the layout choice in a picture box of its own, so that
// the groups select apart.
void placeGroup(forms::PictureBox& box, int left, int top,
                std::initializer_list<std::pair<forms::OptionButton*, const char*>> buttons, int buttonWidth)
{
    // The box is exactly as wide as its buttons need: two at 760 give 1520, three at 1130 give
    // 3390.
    box.move(left, top, static_cast<int>(buttons.size()) * buttonWidth, 315);
    // The box itself is no stop for the Tab key; the option buttons inside it get their own places
    // in orderTabs.
    box.setTabStop(false);
    int x = 0;
    for (const auto& [button, caption] : buttons) {
        // The container is set before the move, since the positions count from the left edge of
        // the picture box, where x starts at 0.
        button->setContainer(&box);
        // Each button is 30 narrower than its step, which leaves a gap to the next one. The layout
        // buttons stand at 0, 1130 and 2260, each 1100 wide.
        button->move(x, 0, buttonWidth - 30, 315);
        button->setCaption(caption);
        x += buttonWidth;
    }
}

// Rows of the left column.
constexpr int kFeeTop = 240;
// The three groups start 900 apart, and their rows are placed by offsets from these tops. Moving a
// group takes only a change of its constant, as long as the taller interest group keeps room below
// it.
constexpr int kPaidTop = 1140;
constexpr int kInterestTop = 2040;
// The right column.
constexpr int kRight = 6000;

} // namespace

// Builds everything the reminder windows have in common. What differs comes in from outside: the
// wording through `kind`, and through `names` the control names of the part payment and issuer
// fields, which are not the same in every window.
ReminderDialog::ReminderDialog(forms::Application& app, const char* name, const ReminderKind& kind,
                               const PartPaymentNames& names)
    : Form(app, name),
      paidQuestion(*this, names.question),
      paidLabel(*this, names.amountLabel),
      paid(*this, names.amount),
      vatLabel(*this, names.vatLabel),
      vat(*this, names.vat),
      issuerLabel(*this, names.issuerLabel),
      issuer(*this, names.issuer),
      kind_(kind)
{
    setCaption(kind.caption);
    setFont(common::arial());
    borderStyle = 3;
    maxButton = false;
    minButton = false;
    setClientSize(kClientWidth, kReminderPartHeight + 480);
    // The layout comes first, so that the design texts and choices are in place before the calls
    // below wire the keys, options and field tests.
    layOut();
    wireKeys();
    wireOptions();
    wireFieldTests();
    orderTabs();
    Command2.Click.set([this] { Command2_Click(); });
    Command1.Click.set([this] { Command1_Click(); });
    // Going back only unloads the window; this handler saves and prints nothing.
    Command3.Click.set([this] { unload(); });
}

// Places all shared controls and sets the state the window opens with. The rows shown here must
// agree with the options selected at the end: the fee rows are visible and "Ja" is chosen, while
// the part payment and interest rows are hidden and "Nej" is chosen.
void ReminderDialog::layOut()
{
    // The fee.
    place(Label3, 240, kFeeTop + 30, 3300, "Vill du lägga till Påminnelseavgift ?");
    placeGroup(Picture5, 3700, kFeeTop, {{&Option9, "Ja"}, {&Option10, "Nej"}}, 760);
    place(Label6, 240, kFeeTop + 450, 1500, "Påminnelseavgift");
    place(Label8, 1860, kFeeTop + 450, 540, "Antal");
    place(Text7, 2400, kFeeTop + 420, 600);
    place(Label9, 3180, kFeeTop + 450, 660, "Belopp");
    place(Text8, 3840, kFeeTop + 420, 1000);
    // "1" and "60" are also what quantityLeft and amountLeft put back for a figure out of range,
    // so the defaults should be changed in both places.
    Text7.setText("1");
    Text8.setText("60");

    // The part payment: its rows start hidden.
    place(paidQuestion, 240, kPaidTop + 30, 3300, "Vill du dra av delbetalning ?");
    placeGroup(Picture2, 3700, kPaidTop, {{&Option3, "Ja"}, {&Option4, "Nej"}}, 760);
    place(paidLabel, 240, kPaidTop + 450, 2100, "Betalat belopp inkl. moms");
    place(paid, 2400, kPaidTop + 420, 1100);
    place(vatLabel, 3660, kPaidTop + 450, 700, "Moms %");
    place(vat, 4380, kPaidTop + 420, 460);
    // The same rate that vatLeft falls back to.
    vat.setText("25");
    // The casts give the braced list one element type; without them the labels and text boxes
    // would have no common type for the loop to deduce.
    for (forms::Control* c : {static_cast<forms::Control*>(&paidLabel), static_cast<forms::Control*>(&paid),
                              static_cast<forms::Control*>(&vatLabel), static_cast<forms::Control*>(&vat)})
        c->setVisible(false);

    // Interest: its rows start hidden.
    place(Label10, 240, kInterestTop + 30, 3300, "Vill du lägga till Ränta ?");
    placeGroup(Picture1, 3700, kInterestTop, {{&Option1, "Ja"}, {&Option2, "Nej"}}, 760);
    place(Label21, 240, kInterestTop + 420, 3000, "Välj från datum till datum");
    Label21.setFontBold(true);
    place(Label20, 240, kInterestTop + 780, 1100, "Från datum");
    place(Text6, 1380, kInterestTop + 750, 1200);
    place(Label19, 2760, kInterestTop + 780, 900, "Till datum");
    place(Text4, 3640, kInterestTop + 750, 1200);
    place(Label17, 240, kInterestTop + 1140, 1100, "Välj belopp");
    place(Text2, 1380, kInterestTop + 1110, 1200);
    place(Label16, 2760, kInterestTop + 1140, 1300, "Välj procentsats");
    place(Text3, 4080, kInterestTop + 1110, 560);
    place(Label13, 4680, kInterestTop + 1140, 200, "%");
    place(Label15, 240, kInterestTop + 1500, 1100, "Räntan blir");
    place(Text5, 1380, kInterestTop + 1470, 1200);
    // These twelve controls are the ones the `interest` lambda in wireOptions shows again. A
    // control added to the group belongs in both lists, or it would stay visible under "Nej" or
    // hidden under "Ja".
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label13, &Label15, &Label16, &Label17, &Label19,
                                                                    &Label20, &Label21, &Text2, &Text3, &Text4,
                                                                    &Text5, &Text6})
        c->setVisible(false);

    // The dates.
    place(Label7, kRight, 270, 4300, "Hur många dagars betalningstid vill du använda ?");
    place(Text12, 10380, 240, 720);
    place(Label4, kRight, 690, 4000, kind_.dateLabel);
    place(Text14, 9900, 660, 1200);
    place(Label5, kRight, 1110, 4000, kind_.dueDateLabel);
    place(Text1, 9900, 1080, 1200);
    Text12.setForeColor(forms::rgb(255, 0, 0));
    Text1.setForeColor(forms::rgb(255, 0, 0));

    // Printing.
    place(Label14, kRight, 1950, 1700, "Välj faktura layout");
    placeGroup(Picture7, 7700, 1920, {{&Option7, "Standard"}, {&Option6, "Bankgiro"}, {&Option5, "Plusgiro"}}, 1130);
    struct Row {
        forms::Label* label;
        const char* caption;
        forms::CommandButton* button;
        const char* buttonCaption;
    };
    // The captions come partly from the kind, but the order of the buttons is the same in every
    // window. The rows fall at 2460, 2970 and 3480: buttons 420 high with 90 between them.
    const Row rows[] = {{&Label1, "Lägg till, Spara och Skriv ut", &Command2, "Lägg till, Spara och Skriv Ut"},
                        {&Label18, kind_.copyLabel, &Command1, "Skriv ut Kopia"},
                        {&Label2, kind_.backLabel, &Command3, "Gå Tillbaka"}};
    int top = 2460;
    for (const Row& r : rows) {
        place(*r.label, kRight, top + 90, 2800, r.caption);
        common::placeButton(*r.button, r.buttonCaption, 8800, top, 2300, 420);
        top += 510;
    }
    Command3.setCancel(true);

    // The issuer, along the bottom.
    place(issuerLabel, 240, kReminderPartHeight + 30, 2400, kind_.issuerLabel);
    place(issuer, 2700, kReminderPartHeight, 4200);
    // The user cannot edit the issuer; ReminderChoice::preset fills it from the company settings.
    issuer.setLocked(true);

    // The design's choices, selected without their reactions.
    Option9.setValueSilently(true);
    Option4.setValueSilently(true);
    Option2.setValueSilently(true);
    // The reaction of this option would write the Standard layout into the settings. Selecting it
    // silently keeps the mere opening of a window from changing the stored layout, which
    // ReminderChoice::preset then reads to select the right option.
    Option7.setValueSilently(true);
}

// Numbers the controls from 0 in the order of the list, so a new control only has to be put in its
// place here. What tabTail returns follows after the shared controls.
void ReminderDialog::orderTabs()
{
    std::vector<forms::Control*> order = {&Option9, &Option10, &Text7, &Text8,  &Option4, &Option3, &paid,
                                          &vat,     &Option1,  &Option2, &Text6, &Text4,   &Text2,   &Text3,
                                          &Text5,   &Text12,   &Text14, &Text1,  &Option7, &Option6, &Option5,
                                          &Command2, &Command1, &Command3};
    for (forms::Control* c : tabTail())
        order.push_back(c);
    int index = 0;
    for (forms::Control* c : order)
        c->setTabIndex(index++);
}

// Enter moves along a fixed chain and never presses a button; "|" and "'"
// are swallowed. The part-payment boxes take every key.
void ReminderDialog::wireKeys()
{
    // From the fee, Text7 leads to Text8 and on to the "Nej" of the interest question, passing
    // over the part payment. The interest boxes run Text6, Text4, Text2, Text3, Text5 and then
    // join the payment days at Text12; the chain ends with the focus on the print button.
    const std::pair<forms::TextBox*, forms::Control*> chain[] = {
        {&Text7, &Text8},   {&Text8, &Option2}, {&Text6, &Text4},  {&Text4, &Text2},    {&Text2, &Text3},
        {&Text3, &Text5},   {&Text5, &Text12},  {&Text12, &Text14}, {&Text14, &Text1},  {&Text1, &Command2}};
    for (const auto& [box, next] : chain)
        common::applyKeys(*box, {.next = next});
    // The interest question is where the chain forks: "Ja" goes on to the from date, while "Nej"
    // jumps past the five interest boxes to the payment days, since those boxes are hidden then.
    Option1.KeyPress.set([this](int& key) { common::filterKey({.next = &Text6}, key); });
    Option2.KeyPress.set([this](int& key) { common::filterKey({.next = &Text12}, key); });
}

// The yes/no options show or hide their rows and change no value; the
// layout options write the layout into the settings and the editor at once.
void ReminderDialog::wireOptions()
{
    // The helper lambdas are locals of this method, so they are captured by value all the way into
    // the Click handlers. A capture by reference would dangle as soon as wireOptions returns.
    auto rows = [](std::initializer_list<forms::Control*> controls, bool show) {
        for (forms::Control* c : controls)
            c->setVisible(show);
    };
    // Only visibility changes, so a user who picks "Nej" and then "Ja" finds the typed quantity
    // and amount again. Code that reads these boxes cannot tell from their text whether the fee is
    // wanted.
    auto fee = [this, rows](bool show) { rows({&Label6, &Label8, &Label9, &Text7, &Text8}, show); };
    auto partPayment = [this, rows](bool show) { rows({&vatLabel, &paidLabel, &paid, &vat}, show); };
    auto interest = [this, rows](bool show) {
        rows({&Label13, &Label15, &Label16, &Label17, &Label19, &Label20, &Label21, &Text2, &Text3, &Text4, &Text5,
              &Text6},
             show);
    };
    Option9.Click.set([fee] { fee(true); });
    Option10.Click.set([fee] { fee(false); });
    Option3.Click.set([partPayment] { partPayment(true); });
    Option4.Click.set([partPayment] { partPayment(false); });
    Option1.Click.set([interest] { interest(true); });
    Option2.Click.set([interest] { interest(false); });

    // The layout is written at the click and not at the print, and Command3 does nothing to take
    // it back: a layout chosen here outlasts "Gå Tillbaka".
    Option7.Click.set([this] { chooseInvoiceLayout(app(), InvoiceLayout::Standard); });
    Option6.Click.set([this] { chooseInvoiceLayout(app(), InvoiceLayout::Bankgiro); });
    Option5.Click.set([this] { chooseInvoiceLayout(app(), InvoiceLayout::Plusgiro); });
}

// Covers only the boxes that the two field groups do not wire. DueDateFields handles the leave of
// the date, days and due date, and InterestFields that of its four inputs; Text5 is free for a
// test here because InterestFields only writes to it.
void ReminderDialog::wireFieldTests()
{
    Text7.LostFocus.set([this] { quantityLeft(); });
    Text8.LostFocus.set([this] { amountLeft(); });
    Text5.LostFocus.set([this] { interestLeft(); });
    vat.LostFocus.set([this] { vatLeft(); });
}

// Treats two kinds of bad input differently: a text that is no number is reported and left for the
// user to correct, while a number outside the limits is replaced without a notice.
void keepWithin(forms::TextBox& box, rt::Currency low, rt::Currency high, const char* replacement,
                const NoticeText& notice)
{
    // Tested before the conversion, because ccur raises on a text that is no number and nothing
    // here catches it.
    if (!rt::isNumeric(box.text())) {
        messages::showMsgF55(box.app(), notice.caption, notice.text);
        return;
    }
    const rt::Currency value = rt::ccur(box.text());
    // Both limits are excluded, so a `low` of zero refuses zero itself. The comparison uses the
    // currency value with its four decimals: "0,00001" counts as 0 and is replaced.
    if (!(value > low && value < high))
        box.setText(replacement);
}

void ReminderDialog::quantityLeft()
{
    // "9" and "9,5" stay; "0", "-1" and "10" become "1".
    keepWithin(Text7, rt::Currency{}, rt::Currency::fromInt(10), "1", kind_.quantityLeft);
}

void ReminderDialog::amountLeft()
{
    // "9999,99" stays; "0" and "10000" become "60".
    keepWithin(Text8, rt::Currency{}, rt::Currency::fromInt(10000), "60", kind_.amountLeft);
}

// Has no limits and puts nothing back: any number the user types stands, even a negative one,
// until leaving the amount, the rate or one of the interest dates works the field out again.
void ReminderDialog::interestLeft()
{
    if (!rt::isNumeric(Text5.text()))
        messages::showMsgF55(app(), kind_.interestLeft.caption, kind_.interestLeft.text);
}

// Only the VAT rates of the suite stay; anything else becomes "25" without
// a word.
void ReminderDialog::vatLeft()
{
    if (rt::isNumeric(vat.text())) {
        const double rate = rt::cdbl(vat.text());
        // Comparing doubles exactly is sound here, since these whole numbers have exact values.
        // "25,0" also matches and keeps its typed form, while "24" falls through to the
        // replacement.
        if (rate == 25 || rate == 12 || rate == 6 || rate == 0)
            return;
    }
    // Reached both by a number that is no listed rate and by a text that is no number, so the VAT
    // box needs no notice of its own.
    vat.setText("25");
}

// The presets: the interest period runs from the day after the document's
// due date to today on the document's total at 8,5 %. A due date or total
// that cannot be read ends the presets there, without a word; the fields
// not yet set keep their design texts.
void ReminderDialog::Form_Load()
{
    centre();
    try {
        Form5& editor = app().form<Form5>();
        const rt::DateSerial today = rt::today();
        // Text7 here is the editor's due date, not this window's quantity. With a due date of
        // 2030-10-01 the period starts on 2030-10-02, and on 2030-10-31 it counts 29 days. This is
        // the first conversion that can fail, and it runs before any field is written.
        Text6.setText(rt::shortDate(rt::addDays(rt::cdate(editor.Text7.text()), 1)));
        Text4.setText(rt::shortDate(today));
        // Fills the date, the days and the due date together with a payment time of 14 days.
        // ReminderChoice::preset replaces that when the company's own payment days are more than
        // 14.
        dates_.preset();
        Text2.setText(editor.Label26.caption());
        Text3.setText("8,5");
        // Comes last because it reads the four boxes set above. It is called directly, as the
        // calculation otherwise runs only when the user leaves one of them. The result is not
        // looked at: an unreadable total just leaves Text5 as it was. The figure is worked out
        // although its rows are hidden, so it is ready when the user picks "Ja".
        interest_.computeQuietly();
    } catch (const std::exception&) {
    }
}

// The control names are matched by position to the members of PartPaymentNames, so their order
// must follow that struct.
PrintedReminderDialog::PrintedReminderDialog(forms::Application& app, const char* name, const ReminderKind& kind,
                                             const char* printHeading)
    : ReminderDialog(app, name, kind,
                     {"Label24", "Label23", "Text9", "Label12", "Text10", "Label22", "Text11"})
{
    // The heading fills the gap the shared layout leaves in the right column, between the due date
    // at 1110 and the layout choice at 1950.
    place(Label11, kRight, 1590, 3000, printHeading);
    Label11.setFontBold(true);
}

Form83::Form83(forms::Application& app) : PrintedReminderDialog(app, "Form83", kReminder, "Skriv ut Påminnelsen") {}

// Differs from Form83 only in its name, its kind and its heading; behaviour changed in the base
// classes reaches both windows.
Form85::Form85(forms::Application& app)
    : PrintedReminderDialog(app, "Form85", kCollectionNotice, "Skriv ut Inkassovarsel")
{
}

ZK_WINDOW(Form83);
ZK_WINDOW(Form85);

} // namespace zk::invoicing
