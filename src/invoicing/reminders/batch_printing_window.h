// Batch printing "Mängd utskrift av Fakturor, Påminnelser osv." (Form40):
// many unpaid documents of fakt printed in one run, as invoices, reminders
// or collection notices, each moved on to its next status.
//
// The user chooses what to print (Faktura, Påminnelse, Inkassovarsel),
// which unpaid documents to take (status Order, Faktura or Påminnelse; an
// invoice run takes orders, and orders only), a limit (due date on or
// before a date, or number up to a number), the reminder fee, and the date,
// payment days and due date the printed documents get (due_date_fields.h).
// The choices hang together: the document kind selects its status, "Order"
// selects the invoice kind, and exactly one limit is ticked.
//
// "Skriv ut" (batch_printing_run.cpp) asks for the printer and the copies
// once and walks the unpaid documents with the editor Form5 as its cursor:
// each selected document gets its dates (and fee line), is printed on the
// chosen printer through Form5::faktdeskjet and, once every copy printed,
// gets its status and is written. The documents of one run go into one
// printer job, so a run printed to PDF is one file, and what the run wrote
// is stored with the job's completion, or not at all. A document the run
// cannot print or read is left as it was and named at the end, with the
// copies that did print.
//
// The window is opened by the main menu's "Mängd Fakturering" over the
// hidden editor; "Tillbaka" closes it and the editor.
#pragma once

#include "common/help_box.h"
#include "invoicing/reminders/due_date_fields.h"
#include "platform/forms/application.h"

#include <string>
#include <vector>

namespace zk::invoicing {

class Form5;

class Form40 : public forms::Form {
public:
    explicit Form40(forms::Application& app);

    // ------------------------------------------------------------ what to print
    forms::Label Label3{*this, "Label3"};             // "Välj vad du vill skriva ut:"
    forms::PictureBox Picture7{*this, "Picture7"};
    forms::OptionButton Option1{*this, "Option1"};    // "Faktura"
    forms::OptionButton Option2{*this, "Option2"};    // "Påminnelse"
    forms::OptionButton Option3{*this, "Option3"};    // "Inkassovarsel"

    // ------------------------------------------------------------ which documents
    forms::Label Label4{*this, "Label4"};             // "Välj vilka du vill skriva ut:"
    forms::Label Label7{*this, "Label7"};             // "Obetalda fakturor med status:"
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::OptionButton Option4{*this, "Option4"};    // "Order"
    forms::OptionButton Option5{*this, "Option5"};    // "Faktura"
    forms::OptionButton Option6{*this, "Option6"};    // "Påminnelse"
    forms::Label Label1{*this, "Label1"};             // "Som hade förfallodag senast den"
    forms::CheckBox Check5{*this, "Check5"};          // the due-date limit
    forms::TextBox Text3{*this, "Text3"};             // the last due date
    forms::Label Label6{*this, "Label6"};             // "Eller som har faktura nummer t.o.m. nr"
    forms::CheckBox Check6{*this, "Check6"};          // the number limit
    forms::TextBox Text4{*this, "Text4"};             // the last number

    // ------------------------------------------------------------ the fee
    forms::Label Label14{*this, "Label14"};           // "Vill du lägga till Påminnelseavgift ?"
    forms::PictureBox Picture5{*this, "Picture5"};
    forms::OptionButton Option9{*this, "Option9"};    // "Ja"
    forms::OptionButton Option10{*this, "Option10"};  // "Nej"
    forms::Label Label12{*this, "Label12"};           // "Påminnelseavgift"
    forms::Label Label5{*this, "Label5"};             // "Antal"
    forms::TextBox Text7{*this, "Text7"};             // fee quantity, "1"
    forms::Label Label9{*this, "Label9"};             // "Belopp:"
    forms::TextBox Text8{*this, "Text8"};             // fee amount, "60"

    // ------------------------------------------------------------ dates
    forms::Label Label10{*this, "Label10"};           // "Hur många dagars betalningstid vill du använda ?"
    forms::TextBox Text12{*this, "Text12"};           // payment days
    forms::Label Label13{*this, "Label13"};           // "Vilket datum vill du ha på Påminnelsen ?"
    forms::TextBox Text14{*this, "Text14"};           // date of the printed documents
    forms::Label Label2{*this, "Label2"};             // "Påminnelse förfallodag "
    forms::TextBox Text1{*this, "Text1"};             // their due date

    // ------------------------------------------------------------ the run
    forms::TextBox Text2{*this, "Text2"};             // copies, from the printer dialog; never shown
    forms::Label Label8{*this, "Label8"};             // "Antal utskrivna:"
    forms::TextBox Text5{*this, "Text5"};             // documents printed, read only
    forms::CommandButton Command1{*this, "Command1"}; // "Skriv ut"
    forms::CommandButton Command3{*this, "Command3"}; // "Tillbaka", Esc

    forms::TextBox Text41{*this, "Text41"};           // help box
    common::HoverHelp help{Text41};

    // The due date from the date and the days (due_date_fields.h).
    void regne4() { dates_.regne4(); }
    // Prints the editor's open document as many times as Text2 says, as the
    // chosen kind, and writes its status only when every copy printed.
    // Returns how many copies printed before one failed (all of them when
    // none failed).
    int utskrift();

    static constexpr common::HelpPlace kHelpPlace{270, 4500, 4800, 1100};
    static constexpr const char* kOpeningHelp =
        "Här skriver du på samma gång ut påminnelser till alla som inte har betalat fakturan i tid. Du kan "
        "också skriva ut många inkassovarsler och fakturor. Först - Välj vad du vill skriva ut.";

protected:
    void Form_Load() override;

private:
    void layOut();
    void wireOptions();
    void wireFields();
    void kindChosen(forms::OptionButton& status, bool fee, const char* dateCaption);
    void statusRefused(const char* caption, const char* line1, const char* line2);
    void setFeeRows(bool show);
    void limitClicked(forms::CheckBox& clicked, forms::CheckBox& other, forms::TextBox& otherField,
                      forms::TextBox& ownField);

    // The run (batch_printing_run.cpp).
    void Command1_Click();
    bool fieldsPassRunTests();
    void forberedPurring(Form5& editor);

    DueDateFields dates_;
};

} // namespace zk::invoicing
