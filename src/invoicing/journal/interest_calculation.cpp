/*
 * Works out the interest on an amount between two dates and, on request, writes it as a line into
 * the document open in the editor. The text boxes hold the whole state: the load handler presets
 * them, and both buttons read them anew, so no earlier result is reused. Texts are turned into
 * dates and numbers before anything is written, so a failed conversion leaves the result box and
 * the document untouched. regneForfall works apart from this, on the editor's own date fields.
 */
#include "invoicing/journal/interest_calculation.h"

#include "common/look.h"
#include "invoicing/editor/editor_commands.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/reminders/interest.h"
#include "messages/message_windows.h"
#include "platform/forms/window_registry.h"
#include "platform/system/text.h"

#include <cmath>
#include <exception>
#include <string>

namespace zk::invoicing {

namespace {

// The most characters a line's text holds.
constexpr int kLineTextLimit = 50;

} // namespace

Form52::Form52(forms::Application& app) : Form(app, "Form52")
{
    setCaption("Renteberegning");
    setClientSize(6900, 3300);
    borderStyle = 3;
    minButton = false;
    maxButton = false;

    Label1.move(240, 150, 4000, 360);
    Label1.setCaption("Renteberegning");
    Label1.setFont(common::arial(12, true));
    Label2.move(240, 630, 4000, 255);
    Label2.setCaption("Velg fra dato til dato.");

    struct Field {
        forms::Label* label;
        const char* caption;
        int labelLeft;
        forms::TextBox* box;
        int left;
        int top;
        int width;
    };
    const Field fields[] = {
        {&Label3, "Fra dato:", 240, &Text2, 1250, 960, 1300},  {&Label4, "til dato:", 2700, &Text4, 3500, 960, 1300},
        {&Label5, "Velg beløp.", 240, &Text1, 1250, 1440, 1300}, {&Label6, "Velg prosentsats.", 240, &Text3, 1750, 1920, 700},
        {&Label8, "Renten blir:", 240, &Text5, 1250, 2400, 1300},
    };
    int tab = 0;
    // The tab order follows the table, 0 for Text2 to 4 for Text5, and the buttons go on from 5.
    // Each label ends 60 units short of its box: "Fra dato:" gets 1250 - 240 - 60 = 950.
    for (const Field& f : fields) {
        f.label->move(f.labelLeft, f.top + 30, f.left - f.labelLeft - 60, 255);
        f.label->setCaption(f.caption);
        f.box->move(f.left, f.top, f.width, 315);
        f.box->setTabIndex(tab++);
    }
    Label7.move(2500, 1950, 300, 255);
    Label7.setCaption("%");
    Label9.move(240, 2850, 4800, 255);
    Label9.setCaption("Trykk Legg Til for å legge dette til fakturaen.");

    Command3.move(5300, 900, 1350, 420);
    Command3.setCaption("Beregne");
    Command3.setTabIndex(tab++);
    Command3.Click.set([this] { Command3_Click(); });
    Command2.move(5300, 1440, 1350, 420);
    Command2.setCaption("Tilbake");
    Command2.setCancel(true);
    Command2.setTabIndex(tab++);
    Command2.Click.set([this] { unload(); });
    Command1.move(5300, 1980, 1350, 420);
    Command1.setCaption("Legg Til");
    Command1.setTabIndex(tab++);
    Command1.Click.set([this] { Command1_Click(); });
}

// The open document's due date and total, today and 12 %; then the interest.
void Form52::Form_Load()
{
    centre(0);
    forms::Application& program = app();
    // The editor's fields are read only when it is already loaded; otherwise the first date and
    // the amount get no preset.
    if (program.isLoaded<Form5>())
        Text2.setText(program.form<Form5>().Text7.text());
    Text4.setText(rt::shortDate(rt::today()));
    if (program.isLoaded<Form5>())
        Text1.setText(program.form<Form5>().Label26.caption());
    Text3.setText("12");
    // Runs the button's own handler, so presets that cannot be computed are caught there and do
    // not break the opening.
    Command3_Click();
}

int Form52::dayCount() const
{
    // The first day is not counted: 1 March to 31 March gives 30.
    const std::int64_t days = rt::dayDiff(rt::cdate(Text2.text()), rt::cdate(Text4.text()));
    return rt::cint(static_cast<double>(days));
}

std::string Form52::interestText() const
{
    // The qualified name is needed: inside the class the plain name finds this member, which takes
    // no arguments.
    return invoicing::interestText(Text2.text(), Text4.text(), Text1.text(), Text3.text());
}

void Form52::Command3_Click()
{
    try {
        Text5.setText(interestText());
    } catch (const std::exception&) {
        // The result keeps what it showed.
    }
}

void Form52::Command1_Click()
{
    forms::Application& program = app();
    // The line goes into the editor's open document; with the editor closed
    // there is none, and no editor is loaded hidden to take it.
    if (!editorOrClose(*this))
        return;
    try {
        // Both values are computed before the first cell is touched, so a bad date or amount
        // leaves the document's lines as they were.
        const int days = dayCount();
        Text5.setText(interestText());
        Form5& editor = program.form<Form5>();
        for (int row = 0; row < kLines; ++row) {
            // The first row with an empty text takes the line; rows already filled are left alone.
            if (!editor.g[row].text().empty())
                continue;
            // With a two-digit day count the fixed words and the days take 25 of the 50
            // characters, so an amount of up to 25 characters is kept whole.
            editor.g[row].setText(
                text::left("Rente for " + std::to_string(days) + " dager av kr " + Text1.text(), kLineTextLimit));
            editor.d[row].setText("1");
            editor.c[row].setText(Text5.text());
            break;
        }
        editor.regne();
        unload();
    } catch (const std::exception&) {
        // No line was written; the window stays open and says why.
        messages::showMsgF54(program, InterestFields::kCaption, InterestFields::kLine1, InterestFields::kLine2);
    }
}

void Form52::regneForfall()
{
    forms::Application& program = app();
    if (!program.isLoaded<Form5>())
        return;
    Form5& editor = program.form<Form5>();
    try {
        // The payment days may be typed with decimals; they are rounded to whole days before they
        // are added.
        const int days = static_cast<int>(rt::roundTo(rt::val(editor.Text12.text()), 0));
        const rt::DateSerial today = rt::today();
        rt::DateSerial from = today;
        if (editor.Text6.text().empty()) {
            editor.Text6.setText(rt::shortDate(today));
        } else {
            from = rt::cdate(editor.Text6.text());
            // Only the day is compared, without a time of day. A date that means today is
            // rewritten in the short form, while another date keeps the form it was typed in.
            if (std::floor(from) == std::floor(today))
                editor.Text6.setText(rt::shortDate(today));
        }
        // An invoice date of 10 March with 14 payment days gives 24 March.
        editor.Text7.setText(rt::shortDate(rt::addDays(from, days)));
    } catch (const std::exception&) {
        // An invoice date that is no date leaves both dates as they were.
    }
}

forms::Form* visRenteberegning(forms::Application& app) { return &app.show<Form52>(); }

ZK_WINDOW(Form52);

} // namespace zk::invoicing
