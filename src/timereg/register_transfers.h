// Customers moved between the invoicing customer register (Kunde of
// kunder.mdb, Form8) and the time registration's register (Kunde of
// kunde2.mdb, Form108), in both directions:
//
//   into the time register:       Form108 "Tavrino" -> Form115 -> Form118 -> Form121 (all) / Form122 (one)
//                                                             └-> Form119 (update)
//   into the invoicing register:  Form8 "Hämta in" -> Form214 -> Form215 -> Form218 -> Form221 / Form222
//                                 (and Form8's hidden "Pellum")          └-> Form219
//
// A customer is known by its name alone, compared as the registers compare
// names (letter case aside); the name is a bound value, so an apostrophe in
// it is matched like any other character. A fetch adds the source's
// customers that the target lacks, with ten fields (name, addresses, post
// code, town, telephone, telefax, mobile, e-mail, contact) and nothing else;
// an update writes the nine fields after the name into every target
// customer of the same name, an empty source field emptying its target
// field. Neither ever deletes a customer or changes a name; the source is
// only read. The walks visit the source in its stored order, at most 30002
// customers.
//
// A customer the target refuses (the time register keeps 30 characters of
// e-mail, the invoicing register 40) is left out whole and named at the end;
// the walk goes on. At the end the target register, when it is open, reads
// its table again and stands on its first customer, in editing; the
// transfer window closes; FormMsgF57 says that the transfer is done.
// Any other failure stops the walk: what was written stays, a failure of
// the disk or a file is told, an update window closes and a fetch window
// stays open for another try.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <string>
#include <vector>

namespace zk::timereg {

// Which way the customers go, with the words of that direction.
struct TransferDirection {
    const char* sourceFile;
    const char* targetFile;
    const char* sourceEmail;    // the e-mail address's field in the source
    const char* targetEmail;
    bool intoTimeRegister;
};
extern const TransferDirection kIntoTimeRegister;
extern const TransferDirection kIntoInvoicingRegister;

// A working window of either direction: the source and the target register
// with the labels bound to the ten fields of their current customers.
class TransferWindow : public forms::Form {
public:
    data::DataControl Data2{*this, "Data2"};   // the source register
    data::DataControl Data1{*this, "Data1"};   // the target register
    // Label1 … Label10 on the source's fields, Label12 … Label21 on the target's.
    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label6{*this, "Label6"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label8{*this, "Label8"};
    forms::Label Label9{*this, "Label9"};
    forms::Label Label10{*this, "Label10"};
    forms::Label Label12{*this, "Label12"};
    forms::Label Label13{*this, "Label13"};
    forms::Label Label14{*this, "Label14"};
    forms::Label Label15{*this, "Label15"};
    forms::Label Label16{*this, "Label16"};
    forms::Label Label17{*this, "Label17"};
    forms::Label Label18{*this, "Label18"};
    forms::Label Label19{*this, "Label19"};
    forms::Label Label20{*this, "Label20"};
    forms::Label Label21{*this, "Label21"};
    forms::CommandButton Command1{*this, "Command1"};   // the transfer
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

    // Copies the source's current customer into the target customer being
    // added (all ten fields) or edited (the nine after the name).
    void over();

protected:
    enum class Kind { Update, FetchAll, FetchOne };
    TransferWindow(forms::Application& app, std::string name, const TransferDirection& direction, Kind kind);
    void Form_Load() override;

    // The walk of "Uppdatera" or "Hämta in" over the whole source.
    void walkAll();
    // The source's current customer fetched, unless the target has its name.
    void fetchShown();

    const TransferDirection& direction_;
    Kind kind_;

private:
    // Searches the target for the source's current name and writes the
    // customer as the window's kind says; a customer the target refuses is
    // left out and remembered.
    void transferCurrent();
    // The target register re-read, this window closed, the finished message.
    void finish();
    void fail(const std::exception& e);

    std::vector<std::string> refused_;
};

// ---------------------------------------------------------------- into the time register

class Form115 : public forms::Form {
public:
    explicit Form115(forms::Application& app);
    forms::Label Label2{*this, "Label2"};
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Hämta in"
    forms::CommandButton Command3{*this, "Command3"};   // "Uppdatera"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;
};

class Form118 : public forms::Form {
public:
    explicit Form118(forms::Application& app);
    forms::CommandButton Command1{*this, "Command1"};   // "Hämta in alla"
    forms::CommandButton Command3{*this, "Command3"};   // "Hämta in en"
    forms::CommandButton Command4{*this, "Command4"};   // "Tillbaka"

protected:
    void Form_Load() override;
};

class Form119 : public TransferWindow {
public:
    explicit Form119(forms::Application& app);
    forms::Label Label22{*this, "Label22"};
};

class Form121 : public TransferWindow {
public:
    explicit Form121(forms::Application& app);
    forms::Label Label11{*this, "Label11"};
};

// The fetch of one customer: the search field and the source's customer shown.
class FetchOneWindow : public TransferWindow {
public:
    forms::Label Label11{*this, "Label11"};
    forms::TextBox Text1{*this, "Text1"};
    forms::ControlArray<forms::Label> Caption{*this, "Caption", 6};   // "Namn:" … "Ort:"

protected:
    FetchOneWindow(forms::Application& app, std::string name, const TransferDirection& direction);
    // Where the two windows differ, in twips.
    struct Layout {
        const char* text;
        int textLeft, textTop, textWidth;
        int searchWidth;
        int townCaptionLeft;
        int nameWidth;         // of the name and the address
        int buttonsTop;
    };
    void layOut(const Layout& layout);
};

class Form122 : public FetchOneWindow {
public:
    explicit Form122(forms::Application& app);
};

// ---------------------------------------------------------------- into the invoicing register

class Form215 : public forms::Form {
public:
    explicit Form215(forms::Application& app);
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Command1{*this, "Command1"};   // "Hämta in"
    forms::CommandButton Command2{*this, "Command2"};   // "Uppdatera"
    forms::CommandButton Command3{*this, "Command3"};   // "Tillbaka"

protected:
    void Form_Load() override;
};

class Form218 : public forms::Form {
public:
    explicit Form218(forms::Application& app);
    forms::CommandButton Command1{*this, "Command1"};   // "Hämta in alla"
    forms::CommandButton Command3{*this, "Command3"};   // "Hämta in en"
    forms::CommandButton Command4{*this, "Command4"};   // "Tillbaka"

protected:
    void Form_Load() override;
};

class Form219 : public TransferWindow {
public:
    explicit Form219(forms::Application& app);
    forms::Label Label22{*this, "Label22"};
};

class Form221 : public TransferWindow {
public:
    explicit Form221(forms::Application& app);
    forms::Label Label11{*this, "Label11"};
};

class Form222 : public FetchOneWindow {
public:
    explicit Form222(forms::Application& app);
};

// The invoicing register's "Hämta in": where the customers come from.
class Form214 : public forms::Form {
public:
    explicit Form214(forms::Application& app);
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Tids Registrering"
    forms::CommandButton Command2{*this, "Command2"};   // "Kund Uppföljning"
    forms::CommandButton Command3{*this, "Command3"};   // "Tillbaka"

protected:
    void Form_Load() override;
};

} // namespace zk::timereg
