// The save-before dialogs of the editor: before an action leaves a document
// that is not yet printed (quit, search, new invoice, copy, go to the
// customer, a credit note), the window that starts the action shows one of
// these instead of acting. Each offers the same three choices:
//
//   Command2  save and act: the save step (Form5::lagreFaktura with the
//             customer registration) and then the action
//   Command1  act without saving: the user's pending changes are dropped
//             (Form5::forkastEndringer), then the action
//   Command3  "Gå Tillbaka": the dialog closes, the document stays as it is
//
// Every choice ends by closing the dialog. A blank customer name refuses the
// save: the dialog closes and FormMsgF52 says why. Any failure of the save
// or of the action after it repairs the lines, shows FormMsgF5 and closes
// the dialog (SaveBeforeDialog::saveThen).
//
// The dialogs are handed nothing: they work on the editor's open document,
// the settings window and the customer register. While the company's help
// texts are on, moving over Command1 or Command2 explains it in the help box
// Text20; moving over the background hides it.
#pragma once

#include "common/help_box.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/forms/application.h"

#include <functional>
#include <string>

namespace zk::invoicing {

class Form5;

class SaveBeforeDialog : public forms::Form {
public:
    forms::CommandButton Command2{*this, "Command2"};   // save and act
    forms::Label Label2{*this, "Label2"};
    forms::Label Label4{*this, "Label4"};
    forms::CommandButton Command1{*this, "Command1"};   // act without saving
    forms::Label Label1{*this, "Label1"};
    forms::Label Label5{*this, "Label5"};
    forms::CommandButton Command3{*this, "Command3"};   // "Gå Tillbaka"
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text20{*this, "Text20"};
    common::HoverHelp help{Text20};

protected:
    struct Design {
        std::string caption;
        int clientWidth;
        int buttonLeft;
        int buttonWidth;
        int helpLeft;
        std::string saveCaption;      // Command2
        std::string saveTitle;        // Label2
        std::string dropCaption;      // Command1
        std::string dropTitle;        // Label1
        std::string dropNote;         // Label5
        std::string dropHelp;         // hover text of Command1
        std::string saveHelp;         // hover text of Command2
    };
    SaveBeforeDialog(forms::Application& app, std::string name, const Design& design);
    void Form_Load() override;

    Form5& editor();
    // Wires a choice: it acts only while the editor is loaded; a dialog left
    // open after the editor closed just closes.
    void choice(forms::CommandButton& button, std::function<void()> action);
    // The first steps of Command1: the pending changes dropped, the record
    // put into editing again, the line sums emptied and regne.
    void dropChanges();
    // Command1's refusal of a document whose stored name is blank:
    // FormMsgF52 with its own texts, and the dialog closed. True when it
    // refused.
    bool refuseBlankDocument();
    // Command2: the save step, then `action`, then the dialog closed. A
    // blank name closes the dialog and shows the blank-name notice; a
    // failure of the save or the action repairs the lines, shows FormMsgF5
    // and closes the dialog. A document another program changed or removed
    // meanwhile is told by the one question (Form5::lagringFeilet): the
    // action goes on once it is stored as a new document; read anew, only
    // an action that leaves the editor ("Avsluta", AfterReadAnew::GoOn)
    // goes on, and any other stops on the document as stored now; kept,
    // nothing goes on.
    void saveThen(const std::function<void()>& action,
                  data::AfterReadAnew afterReadAnew = data::AfterReadAnew::Stop);
    // Runs `steps`; a failure ends them silently and closes the dialog.
    void quietly(const std::function<void()>& steps);
};

// "Avsluta", shown by "Tillbaka".
class Form75 : public SaveBeforeDialog {
public:
    explicit Form75(forms::Application& app);

private:
    void closeEditor();
};

// "Vill du Spara innan du söker ?", shown by "Sök".
class Form76 : public SaveBeforeDialog {
public:
    explicit Form76(forms::Application& app);
    forms::Label Label6{*this, "Label6"};
    forms::Label Label7{*this, "Label7"};

private:
    void showSearch();
};

// "Skapa Ny Faktura", shown by "Ny".
class Form77 : public SaveBeforeDialog {
public:
    explicit Form77(forms::Application& app);
};

// "Vill du Spara innan du kopierar fakturan ?", shown by "Kopiera".
class Form78 : public SaveBeforeDialog {
public:
    explicit Form78(forms::Application& app);
};

// "Vill du Spara innan du går till Kunden ?", shown by "Gå till Kund".
class Form79 : public SaveBeforeDialog {
public:
    explicit Form79(forms::Application& app);
};

// "Vill du Spara innan du skapar en Kreditfaktura", shown by the credit-note
// start window when the open document is not printed.
class Form82 : public SaveBeforeDialog {
public:
    explicit Form82(forms::Application& app);
};

// Adds a credit note to the editor: a new document numbered from the series
// with the status "KO" (the save-before dialog's action; the credit-note
// start window runs it at once for a printed document). Raises on failure.
void skapaKreditfaktura(Form5& editor);

// "Vill du Spara innan du söker ?" of the credit note made from an invoice:
// first the choice to drop or save the open document, then, widened, a
// number field in which the invoice to credit is found. Shown for every
// document by the credit-note window Form71, which sets its width to
// kNarrowWidth, places it (placeAgain) and hides Command4.
class Form84 : public forms::Form {
public:
    explicit Form84(forms::Application& app);

    forms::Label Label2{*this, "Label2"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label1{*this, "Label1"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label3{*this, "Label3"};
    forms::CommandButton Command2{*this, "Command2"};   // "Spara och Sök"
    forms::CommandButton Command1{*this, "Command1"};   // "Sök utan att Spara"
    forms::CommandButton Command3{*this, "Command3"};   // "Gå Tillbaka"
    forms::Label Label9{*this, "Label9"};
    forms::Label Label13{*this, "Label13"};
    forms::TextBox Text10{*this, "Text10"};
    forms::CommandButton Command4{*this, "Command4"};   // "Sök Faktura"

    static constexpr int kNarrowWidth = 7815;
    static constexpr int kWideWidth = 11925;

    // The placement of the save-before dialogs, run again whenever the
    // width is set.
    void placeAgain();

protected:
    void Form_Load() override;

private:
    enum class SearchStart { Button, Enter };
    void Command1_Click();
    void Command2_Click();
    void widen();
    void search(SearchStart start);
};

} // namespace zk::invoicing
