// The reminder and collection-notice windows: the reminder "Påminnelse"
// (Form83), the collection notice "lnkassovarsel" (Form85) and their e-mail
// twins (Form83a, Form85a, reminder_mail_dialog.h). Each turns the document
// open in the editor Form5 into a reminder or a collection notice.
//
// The window gathers, in its left column, whether a reminder fee, a
// deduction of a part payment and interest for a period are to be added as
// lines, and in its right column the date, payment days and due date of the
// reminder (due_date_fields.h) and the page layout. Its buttons:
//
//   "Lägg till, Spara och Skriv Ut"  tests the fields, saves the document,
//        writes the date and due date into it, adds the lines into its
//        first free line slots and prints it through Form5::Fakt; only a
//        completed print keeps the lines and the new status ("P" or "I")
//        and saves them. A cancelled or failed print leaves the document
//        as the first save stored it and shows the window again.
//   "Skriv ut Kopia"  prints the reminder or collection notice once more as
//        it stands, nothing added.
//   "Gå Tillbaka" (Esc, the close box)  closes the window; only the layout
//        chosen stays, in the settings.
//
// The window keeps no record of its own: it writes into the editor's bound
// controls and saves the open document with the short save of the output
// windows (lagreForUtskrift), before and after printing.
//
// The four windows share one design; what differs (captions, the wording of
// their notices, the names of the part-payment and issuer controls, the
// kind printed) is a ReminderKind.
#pragma once

#include "invoicing/reminders/due_date_fields.h"
#include "invoicing/reminders/interest.h"
#include "platform/forms/application.h"

#include <array>
#include <vector>
#include <string>

namespace zk::invoicing {

class Form5;

// The caption and the line of a FormMsgF55 notice.
struct NoticeText {
    const char* caption;
    const char* text;
};

// The test of a fee field when it is left: a number within (low, high)
// stays, any other number becomes `replacement`; a text that is no number
// (an empty one included) is reported in FormMsgF55 and stays.
void keepWithin(forms::TextBox& box, rt::Currency low, rt::Currency high, const char* replacement,
                const NoticeText& notice);

// What tells one reminder window from another.
struct ReminderKind {
    const char* caption;
    bool collectionNotice;     // Form85, Form85a
    const char* dateLabel;     // Label4
    const char* dueDateLabel;  // Label5
    const char* copyLabel;     // Label18
    const char* backLabel;     // Label2
    const char* issuerLabel;   // "Påminnelsen skrivs ut från"
    // Leaving the fee quantity, the fee amount and the interest.
    NoticeText quantityLeft, amountLeft, interestLeft;
    // The tests of "Lägg till, Spara och Skriv Ut", in their order: fee
    // quantity, fee amount, amount paid, VAT, interest, days, date, due date.
    std::array<NoticeText, 8> saveTests;
    DueDateNotices dateNotices;
};

// The names the part-payment and issuer controls carry in a window.
struct PartPaymentNames {
    const char* question;      // "Vill du dra av delbetalning ?"
    const char* amountLabel;   // "Betalat belopp inkl. moms"
    const char* amount;
    const char* vatLabel;      // "Moms %"
    const char* vat;
    const char* issuerLabel;
    const char* issuer;
};

class ReminderDialog : public forms::Form {
public:
    // ------------------------------------------------------------ fee
    forms::Label Label3{*this, "Label3"};             // "Vill du lägga till Påminnelseavgift ?"
    forms::PictureBox Picture5{*this, "Picture5"};
    forms::OptionButton Option9{*this, "Option9"};    // "Ja": add the fee
    forms::OptionButton Option10{*this, "Option10"};  // "Nej"
    forms::Label Label6{*this, "Label6"};             // "Påminnelseavgift"
    forms::Label Label8{*this, "Label8"};             // "Antal"
    forms::TextBox Text7{*this, "Text7"};             // fee quantity, "1"
    forms::Label Label9{*this, "Label9"};             // "Belopp"
    forms::TextBox Text8{*this, "Text8"};             // fee amount, "60"

    // ------------------------------------------------------------ part payment
    forms::Label paidQuestion;                        // Label24 (Label25 in the e-mail twins)
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::OptionButton Option3{*this, "Option3"};    // "Ja": deduct a part payment
    forms::OptionButton Option4{*this, "Option4"};    // "Nej"
    forms::Label paidLabel;                           // Label23 (Label26)
    forms::TextBox paid;                              // Text9 (Text16): the amount paid incl. VAT
    forms::Label vatLabel;                            // Label12 (Label11)
    forms::TextBox vat;                               // Text10 (Text15): its VAT percent, "25"

    // ------------------------------------------------------------ interest
    forms::Label Label10{*this, "Label10"};           // "Vill du lägga till Ränta ?"
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::OptionButton Option1{*this, "Option1"};    // "Ja": add interest
    forms::OptionButton Option2{*this, "Option2"};    // "Nej"
    forms::Label Label21{*this, "Label21"};           // "Välj från datum till datum"
    forms::Label Label20{*this, "Label20"};           // "Från datum"
    forms::TextBox Text6{*this, "Text6"};             // from date
    forms::Label Label19{*this, "Label19"};           // "Till datum"
    forms::TextBox Text4{*this, "Text4"};             // to date
    forms::Label Label17{*this, "Label17"};           // "Välj belopp"
    forms::TextBox Text2{*this, "Text2"};             // amount bearing interest
    forms::Label Label16{*this, "Label16"};           // "Välj procentsats"
    forms::TextBox Text3{*this, "Text3"};             // yearly rate in percent
    forms::Label Label13{*this, "Label13"};           // "%"
    forms::Label Label15{*this, "Label15"};           // "Räntan blir"
    forms::TextBox Text5{*this, "Text5"};             // the interest

    // ------------------------------------------------------------ dates
    forms::Label Label7{*this, "Label7"};             // "Hur många dagars betalningstid vill du använda ?"
    forms::TextBox Text12{*this, "Text12"};           // payment days
    forms::Label Label4{*this, "Label4"};             // "Vilket datum vill du ha på påminnelsen ?"
    forms::TextBox Text14{*this, "Text14"};           // date of the reminder
    forms::Label Label5{*this, "Label5"};             // "Påminnelse förfallodag"
    forms::TextBox Text1{*this, "Text1"};             // due date of the reminder

    // ------------------------------------------------------------ printing
    forms::Label Label14{*this, "Label14"};           // "Välj faktura layout"
    forms::PictureBox Picture7{*this, "Picture7"};
    forms::OptionButton Option7{*this, "Option7"};    // "Standard"
    forms::OptionButton Option6{*this, "Option6"};    // "Bankgiro"
    forms::OptionButton Option5{*this, "Option5"};    // "Plusgiro"
    forms::Label Label1{*this, "Label1"};             // "Lägg till, Spara och Skriv ut"
    forms::CommandButton Command2{*this, "Command2"}; // "Lägg till, Spara och Skriv Ut"
    forms::Label Label18{*this, "Label18"};           // "Skriv ut kopia av Påminnelsen"
    forms::CommandButton Command1{*this, "Command1"}; // "Skriv ut Kopia"
    forms::Label Label2{*this, "Label2"};             // "Gå tillbaka till fakturan"
    forms::CommandButton Command3{*this, "Command3"}; // "Gå Tillbaka", Esc
    forms::Label issuerLabel;                         // Label22 (Label27): "Påminnelsen skrivs ut från"
    forms::TextBox issuer;                            // Text11 (Text17): the company's name, locked

    // ------------------------------------------------------------ procedures
    // The due date from the date and the days (due_date_fields.h).
    void regne4() { dates_.regne4(); }
    // The interest from amount, rate and period (interest.h).
    void regneRente() { interest_.regneRente(); }

    const ReminderKind& kind() const { return kind_; }
    // "2" reminder or "3" collection notice: the kind Form5::Fakt prints.
    const char* documentKind() const { return kind_.collectionNotice ? "3" : "2"; }
    // The status a completed print gives the document.
    const char* printedStatus() const { return kind_.collectionNotice ? "I" : "P"; }

    // Where the two layouts of the design differ: the e-mail twins carry
    // their mail part between the reminder part and the issuer row.
    static constexpr int kClientWidth = 11490;
    static constexpr int kReminderPartHeight = 4080;

protected:
    ReminderDialog(forms::Application& app, const char* name, const ReminderKind& kind,
                   const PartPaymentNames& names);

    void Form_Load() override;
    // Run after a completed print by both print buttons, before the second
    // save: the e-mail twins hand the prepared mail over here.
    virtual void afterPrint() {}
    // The PDF file the printer dialog suggests (the e-mail twins'), or none.
    virtual std::string suggestedPdfFile() const { return {}; }
    // The last controls of the tab order (after "Gå Tillbaka").
    virtual std::vector<forms::Control*> tabTail() { return {&issuer}; }
    // Sets the tab order; the twins call it again once their own controls
    // exist.
    void orderTabs();

private:
    void layOut();
    void wireKeys();
    void wireOptions();
    void wireFieldTests();

    void quantityLeft();
    void amountLeft();
    void interestLeft();
    void vatLeft();

    // "Lägg till, Spara och Skriv Ut" (reminder_printing.cpp).
    void Command2_Click();
    // "Skriv ut Kopia" (reminder_printing.cpp).
    void Command1_Click();
    // Hides the window and prints the open document as the window's kind;
    // a print that did not complete shows the window again.
    bool printDocument(Form5& editor);
    bool fieldsPassSaveTests();
    bool statusAllowsReminder(const std::string& status) const;
    void addLines(Form5& editor);

    const ReminderKind& kind_;
    DueDateFields dates_{Text14, Text12, Text1, kind_.dateNotices};
    InterestFields interest_{Text2, Text3, Text6, Text4, Text5};
};

// The two ordinary windows: printed on the printer chosen in the printer
// dialog. Only the names of the part-payment and issuer controls and the
// print heading are their own.
class PrintedReminderDialog : public ReminderDialog {
public:
    forms::Label& Label24 = paidQuestion;
    forms::Label& Label23 = paidLabel;
    forms::TextBox& Text9 = paid;
    forms::Label& Label12 = vatLabel;
    forms::TextBox& Text10 = vat;
    forms::Label& Label22 = issuerLabel;
    forms::TextBox& Text11 = issuer;
    forms::Label Label11{*this, "Label11"};   // "Skriv ut Påminnelsen", bold

protected:
    PrintedReminderDialog(forms::Application& app, const char* name, const ReminderKind& kind,
                          const char* printHeading);
};

class Form83 : public PrintedReminderDialog {
public:
    explicit Form83(forms::Application& app);
};

class Form85 : public PrintedReminderDialog {
public:
    explicit Form85(forms::Application& app);
};

// The texts of the four windows.
extern const ReminderKind kReminder;            // Form83
extern const ReminderKind kCollectionNotice;    // Form85
extern const ReminderKind kMailedReminder;      // Form83a
extern const ReminderKind kMailedCollectionNotice;   // Form85a

} // namespace zk::invoicing
