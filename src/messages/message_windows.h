// The suite's ordinary notices: small windows with one button "Tillbaka"
// that closes them. None asks a question and none reports back; the window
// that reports something opens the notice and goes on with its own work.
//
// Generic notices (the caller writes the caption and the lines, so one window
// serves many messages):
//   FormMsgF52  one message of up to two lines (Label7); can hand the focus
//               back to the invoice editor's number search or to a quantity
//               cell of its lines when it closes
//   FormMsgF54  two lines (Label7, Label1): refusals and input errors
//   FormMsgF55  one line (Label7)
//   FormMsgF60  the post-code lookups (caption "Finns inte", Label7)
// Fixed notices (nothing is written; shown when saving a record fails):
//   FormMsg2 company settings, FormMsgF5 documents, FormMsgF6 price list and
//   stock receipts, FormMsgF8 the customer register, FormMsgF108 the time
//   registration's customers, FormMsgF113 its activities, FormMsg2a its
//   settings.
//
// Opening a generic notice, in one handler and in either order:
//
//     messages::showMsgF55(app, "Hittar inte", "Det finns ingen kund med detta namn.");
//
// or, writing the window's own controls:
//
//     auto& n = app.show<messages::FormMsgF54>();
//     n.setCaption("Vänligen lägg in fler varor");
//     n.Label7.setCaption("...");
//     n.Label1.setCaption("...");
//
// The first touch loads the window with its design texts and places it 250
// twips above the middle of a screen wider than 11000 twips. Showing an open
// notice brings it to the front unchanged, and what a caller then writes
// replaces its texts. "Tillbaka" or Esc closes it; the next opening starts
// from the design texts again.
#pragma once

#include "platform/forms/application.h"

#include <string>

namespace zk::messages {

// True while the notice T is loaded and on the screen. Never loads it.
template <typename T>
bool isShown(forms::Application& app)
{
    return app.isLoaded<T>() && app.form<T>().visible();
}

// ------------------------------------------------------------ generic

class FormMsgF52 : public forms::Form {
public:
    explicit FormMsgF52(forms::Application& app);

    forms::Label Label7{*this, "Label7"};   // the message, wrapped into two lines at most
    forms::Label Label1{*this, "Label1"};   // hidden: focus code, "Text10", "5-d" or nothing
    forms::Label Label2{*this, "Label2"};   // hidden: the line of the "5-d" code, "1" when loaded
    forms::CommandButton Command2{*this, "Command2"};

    // The narrow form used for a blank customer name and blank holdings:
    // 7500 twips wide with "Tillbaka" at 3000. Written after the caption and
    // before showing; the window keeps the place it got for its designed width.
    void makeNarrow();

    // The focus code that gives the invoice editor's number search the focus
    // again when the notice closes.
    static constexpr const char* kFocusInvoiceSearch = "Text10";
    // The focus code that selects the whole quantity cell of the invoice
    // editor's line Label2 and gives it the focus when the notice closes.
    static constexpr const char* kFocusQuantity = "5-d";

protected:
    void Form_Load() override;

private:
    void Command2_Click();
};

class FormMsgF54 : public forms::Form {
public:
    explicit FormMsgF54(forms::Application& app);

    forms::Label Label7{*this, "Label7"};   // first line
    forms::Label Label1{*this, "Label1"};   // second line
    forms::CommandButton Command2{*this, "Command2"};

protected:
    void Form_Load() override;
};

class FormMsgF55 : public forms::Form {
public:
    explicit FormMsgF55(forms::Application& app);

    forms::Label Label7{*this, "Label7"};   // the message, one line
    forms::CommandButton Command2{*this, "Command2"};

protected:
    void Form_Load() override;
};

class FormMsgF60 : public forms::Form {
public:
    explicit FormMsgF60(forms::Application& app);

    forms::Label Label7{*this, "Label7"};   // the message, one line
    forms::CommandButton Command2{*this, "Command2"};

    static constexpr const char* kCaption = "Finns inte";
    static constexpr const char* kNoPostCode = "Detta postnummer finns inte.";
    static constexpr const char* kNoTown = "Det finns inte någon ort med denna stavning.";

protected:
    void Form_Load() override;
};

// Shows the notice and writes its texts (the notice shows what was written
// last, so a second report in the same handler replaces the first).
FormMsgF52& showMsgF52(forms::Application& app, const std::string& caption, const std::string& text);
// Writes only the message: a notice loaded by this call keeps its design
// caption, an open one the caption of the report it showed before.
FormMsgF52& showMsgF52(forms::Application& app, const std::string& text);
FormMsgF54& showMsgF54(forms::Application& app, const std::string& caption, const std::string& line1,
                       const std::string& line2);
FormMsgF55& showMsgF55(forms::Application& app, const std::string& caption, const std::string& text);
// "Något gick fel - försök igen." as caption and text: what a window's data
// control error shows before the data control's own message.
FormMsgF55& showTryAgain(forms::Application& app);
// Caption "Finns inte"; text is FormMsgF60::kNoPostCode or kNoTown. The
// notice is shown without the focus, which stays in the window's fields.
FormMsgF60& showMsgF60(forms::Application& app, const std::string& text);

// ------------------------------------------------------------ fixed

// The company settings could not be saved (also the time registration's
// settings and the takeover of older settings).
class FormMsg2 : public forms::Form {
public:
    explicit FormMsg2(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label6{*this, "Label6"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label10{*this, "Label10"};
    forms::Label Label9{*this, "Label9"};
    forms::CommandButton Command1{*this, "Command1"};

protected:
    void Form_Load() override;
};

// A document (order, invoice, credit note, reminder, collection notice,
// quote, time list) could not be saved.
class FormMsgF5 : public forms::Form {
public:
    explicit FormMsgF5(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label8{*this, "Label8"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label6{*this, "Label6"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Command2{*this, "Command2"};

protected:
    void Form_Load() override;
};

// A product of the price list or a stock receipt could not be saved.
class FormMsgF6 : public forms::Form {
public:
    explicit FormMsgF6(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label8{*this, "Label8"};
    forms::CommandButton Command2{*this, "Command2"};

protected:
    void Form_Load() override;
};

// A customer of the customer register could not be saved, or the register
// could not move to another customer.
class FormMsgF8 : public forms::Form {
public:
    explicit FormMsgF8(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label8{*this, "Label8"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Command2{*this, "Command2"};

protected:
    void Form_Load() override;
};

// A customer of the time registration could not be saved.
class FormMsgF108 : public forms::Form {
public:
    explicit FormMsgF108(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label8{*this, "Label8"};
    forms::Label Label5{*this, "Label5"};
    forms::CommandButton Command2{*this, "Command2"};

protected:
    void Form_Load() override;
};

// An activity of the time registration could not be saved.
class FormMsgF113 : public forms::Form {
public:
    explicit FormMsgF113(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label7{*this, "Label7"};
    forms::CommandButton Command2{*this, "Command2"};

protected:
    void Form_Load() override;
};

// The time registration's settings could not be saved: the limits of its
// fields.
class FormMsg2a : public forms::Form {
public:
    explicit FormMsg2a(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label6{*this, "Label6"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label10{*this, "Label10"};
    forms::Label Label9{*this, "Label9"};
    forms::CommandButton Command1{*this, "Command1"};

protected:
    void Form_Load() override;
};

} // namespace zk::messages
