// Member invoicing: one invoice for each chosen member of the member
// register, made from the invoice open in the order and invoice editor
// Form5, the template (the editor in member mode, opened by the module's
// menu).
//
//   Form2000   "Vanlig" or "Email": opens Form2001 or Form2002 with the
//              invoice layout preset from the settings
//   Form2001   the run on paper: which members (all, or those whose field
//              equals a typed text), the run's invoice date, payment days
//              and due date, the layout; "Spara och Skriv ut" starts it
//   Form2002   the same run by e-mail (member_mail.h)
//   FormMsgF62 "Faktura kommer nu att skapas till alla": its "Ja" runs the
//              run over every member
//
// A run asks for the printer and the copies once and walks the members
// (Data1 over kund of Medlem.mdb, read only). For each member:
//
//   1  the invoice: the template itself for the first member while its
//      status is an order's ("O", "AO", "OB", "FS", "PS") and it is stored
//      as the editor read it (no other program's run has used it
//      meanwhile), otherwise a copy of the invoice saved for the member
//      before (of the template for the first), numbered from the series
//      (kopierMedlem; kopier in the run over all members)
//   2  kundeover: the member's name, addresses, contact and e-mail address
//      and the run's dates into its header; the customer number and the
//      delivery address emptied, so that nothing of the template's stays
//   3  regne, regne2
//   4  lagre: its customer registered with the invoice's number, and the
//      customer's number into the invoice (a known customer's own; a new
//      customer, where customer numbers are used, gets the first free one)
//   5  the number series moved on
//   6  utskrift: printed as many times as asked; "F" only when every copy
//      printed (or the layout prints nothing)
//   7  saved, and found again by its number
//      (e-mail: the member's message opened once its invoice is stored
//      after a completed print)
//   8  counted
//
// The run ends on the last member's invoice, with the count in Text5. A
// template that is a credit note is refused before the run asks anything. A
// copy that is refused or fails, and a member that cannot be read into the
// invoice (its unsaved changes dropped), stop the run before anything
// touches the invoice saved before; what was saved for the earlier members
// stays. Invoices that could not be printed are saved unprinted and named
// at the end, with the customers whose list of documents is full and, by
// e-mail, the members without a usable address; a stop says where.
//
// On paper, all invoices of a run go into one printer job (one PDF file),
// and what the run writes into the documents and the customer register is
// stored with the completion of that job: an output that cannot be
// completed stores nothing of the run. By e-mail, every invoice is a file
// of its own, named by its number ("Faktura 10002.pdf"), a print job of its
// own that is stored with the invoice: the file takes its name only once
// the invoice is stored, and the member's message opens after that. Each
// member's invoice and customer are stored as one: the customer's
// registration stays in a transaction of the register until the invoice is
// stored with the mark of the customer it owes the register
// (customers/owed_customers.h), which a start after a stop in between
// registers, and with the mark of the message about to open
// (mail_run_marks.h), by which that start names the member whose message
// may have gone out; an invoice that cannot be stored takes its customer
// and its file with it and stops the run. Each member's unit holds
// kunder.mdb and then fakt.mdb from its invoice's number on (on paper the
// run holds them so), so that a run of another program waits for it rather
// than giving its number again or using the template it holds.
#pragma once

#include "common/help_box.h"
#include "customers/document_registration.h"
#include "invoicing/output/output_choice.h"
#include "invoicing/reminders/due_date_fields.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <optional>
#include <string>
#include <vector>

namespace zk::invoicing {
class Form5;
}

namespace zk::members {

// "Medlems Fakturering": printer or e-mail.
class Form2000 : public invoicing::OutputChoice {
public:
    explicit Form2000(forms::Application& app);

private:
    // Opens the chosen window, presets its layout and closes.
    template <typename Window>
    void open();
};

// What the paper and the e-mail windows share: their fields, options,
// rules and the run.
class MemberInvoicing : public forms::Form {
public:
    // ------------------------------------------------------------ members
    data::DataControl Data1{*this, "Data1"};   // kund of c:\Tavrino\Medlem.MDB, read only

    // ------------------------------------------------------------ which members
    forms::Label Label4{*this, "Label4"};             // "2. Välj vilka du vill skicka till."
    forms::Label Label7{*this, "Label7"};             // "Följande medlemmar i Medlemsregistret:"
    forms::OptionButton Option1{*this, "Option1"};    // "Alla"
    forms::OptionButton Option2{*this, "Option2"};    // "Alla med Nästa Kontakt datum ="
    forms::OptionButton Option3{*this, "Option3"};    // "Alla med Nästa Faktura datum ="
    forms::OptionButton Option4{*this, "Option4"};    // "Alla med Medlemstyp ="
    forms::OptionButton Option5{*this, "Option5"};    // "Alla med Val 1 ="
    forms::OptionButton Option6{*this, "Option6"};    // "Alla med Val 2 ="
    forms::OptionButton Option7{*this, "Option7"};    // "Alla med Val 3 ="
    forms::OptionButton Option8{*this, "Option8"};    // "Alla med Val 4 ="
    forms::TextBox Text9{*this, "Text9"};             // Kontaktdato
    forms::TextBox Text11{*this, "Text11"};           // Fakturedato
    forms::TextBox Text10{*this, "Text10"};           // Kundetype
    forms::TextBox Text15{*this, "Text15"};           // Felt1
    forms::TextBox Text13{*this, "Text13"};           // Felt2
    forms::TextBox Text17{*this, "Text17"};           // Felt3
    forms::TextBox Text16{*this, "Text16"};           // Felt4

    // ------------------------------------------------------------ the invoices' dates
    forms::Label Label3{*this, "Label3"};             // "1. Kontrollera att du är nöjd med fakturan ..."
    forms::Label Label11{*this, "Label11"};           // "Om inte, välj Tillbaka ..."
    forms::Label Label13{*this, "Label13"};           // "Vilket datum önskar du på fakturorna ?"
    forms::TextBox Text14{*this, "Text14"};           // invoice date
    forms::Label Label1{*this, "Label1"};             // "Här kan du välja ett annat datum on du önskar."
    forms::Label Label10{*this, "Label10"};           // "Hur många dagars betalningsfrist önskar du ?"
    forms::TextBox Text12{*this, "Text12"};           // payment days
    forms::Label Label2{*this, "Label2"};             // "Förfallodag:"
    forms::TextBox Text1{*this, "Text1"};             // due date

    // ------------------------------------------------------------ layout
    forms::Label Label20{*this, "Label20"};           // "Välj faktura layout:"
    forms::PictureBox Picture7{*this, "Picture7"};
    forms::OptionButton Option10{*this, "Option10"};  // "Standard"
    forms::OptionButton Option9{*this, "Option9"};    // "Bankgiro"
    forms::OptionButton Option11{*this, "Option11"};  // "Plusgiro"

    // ------------------------------------------------------------ the run
    forms::TextBox Text2{*this, "Text2"};             // prints of each invoice, from the printer dialog; hidden
    forms::Label Label8{*this, "Label8"};             // "Antal utskrivna:", hidden until a run ends
    forms::TextBox Text5{*this, "Text5"};             // members done in the last run
    forms::CommandButton Command1{*this, "Command1"}; // "Spara och Skriv ut"
    forms::CommandButton Command3{*this, "Command3"}; // "Tillbaka"

    forms::TextBox Text41{*this, "Text41"};           // help box
    common::HoverHelp help{Text41};

    // The due date from the invoice date and the payment days.
    void regne4() { dates_.regne4(); }

    // The member steps on the member Data1 stands on (see above). kundeover
    // raises when the member cannot be read; lagre raises when the customer
    // register cannot be written, and answers how the customer took the
    // number (none for an invoice without a name); utskrift answers whether
    // every copy printed (and so whether "F" was set).
    void kundeover();
    std::optional<customers::Registration> lagre();
    bool utskrift();
    // Whether utskrift prints anything: a layout that prints and at least
    // one print of each invoice.
    bool printsDocuments();
    // Saves the open document and adds a new one after the last, numbered
    // from the series, with the company's reference and payment days and
    // unpaid. No window calls it.
    void nyfakt();

    // "Ja" of the confirmation: the run over every member. True when the
    // run went through to its end.
    bool runOverAll();

    // The member table's fields the options compare.
    static const char* criterionField(int option);

protected:
    struct Variant {
        const char* name;          // "Form2001"
        const char* codePrefix;    // "2001-": the date notices' field codes
        bool email;
    };
    MemberInvoicing(forms::Application& app, const Variant& variant);
    void Form_Load() override;

    // The confirmation of a run over every member.
    virtual void showConfirmation() = 0;
    // After a completed print of the member's invoice (the e-mail window):
    // the member's message handed to the mail program; false when no mail
    // program took it.
    virtual bool mailStep(const std::string& /*address*/) { return true; }

    // The member kundeover read last.
    struct Member {
        std::string name, address, address2, postCode, town, contact, email;
    };

    const Variant variant_;
    Member member_;

private:
    friend class MemberRun;
    void layOut();
    void wireFields();
    void Command1_Click();
    // The run: the printer dialog, the walk over the members the criterion
    // takes (every member without one), the closing steps and the report.
    // True when it went through to its end.
    bool run(const std::optional<data::Criteria>& criterion);
    // A credit note is no template (its lines credit an invoice; made into
    // invoices they would bill every member its negative amounts): told,
    // before anything is asked or done, and true.
    bool refusesTemplate(const invoicing::Form5& editor);
    int chosenOption() const;
    forms::TextBox* criterionBox(int option);

    invoicing::DueDateFields dates_;
};

// The run on paper.
class Form2001 : public MemberInvoicing {
public:
    explicit Form2001(forms::Application& app);

    // "(Om du skapar en ny faktura så behövs inte namn och adress läggas in ...)"
    forms::Label Label15{*this, "Label15"};

protected:
    void showConfirmation() override;
};

// "Faktura kommer nu att skapas till alla": "Ja" runs the run over every
// member of the window that opened it, "Nej" closes. Form2001's and
// Form2002's confirmations differ in their window only.
class RunAllQuestion : public forms::Form {
public:
    forms::Label Label7{*this, "Label7"};
    forms::Label Label1{*this, "Label1"};   // "Vill du fortsätta ?"
    forms::Label Label2{*this, "Label2"};   // empty
    forms::Label Label3{*this, "Label3"};   // empty
    forms::CommandButton Command2{*this, "Command2"};   // "Ja"
    forms::CommandButton Command1{*this, "Command1"};   // "Nej"

protected:
    RunAllQuestion(forms::Application& app, std::string name, const char* window);
    void Form_Load() override;

private:
    void Command2_Click();
    const char* window_;
};

class FormMsgF62 : public RunAllQuestion {
public:
    explicit FormMsgF62(forms::Application& app) : RunAllQuestion(app, "FormMsgF62", "Form2001") {}
};

} // namespace zk::members
