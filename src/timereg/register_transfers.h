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
// only read. The walks visit every customer of the source in its stored
// order.
//
// A customer the target refuses (the time register keeps 30 characters of
// e-mail, the invoicing register 40) is left out whole and named at the end;
// the walk goes on. At the end the target register, when it is open, reads
// its table again and stands on its first customer, in editing; the
// transfer window closes; FormMsgF57 says that the transfer is done. A
// customer being entered in that register as a new one is stored by the
// register's own save before the run writes anything; one that save refuses
// stays entered, and nothing is transferred, the window staying open.
// The customers of one run are written together (one transaction): any
// other failure writes none of them, a failure of the disk or a file is
// told, an update window closes and a fetch window stays open for another
// try.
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

// A working window of either direction: "Uppdatera" or "Hämta in" over the
// whole source, or the fetch of the one customer the window shows.
class TransferWindow : public forms::Form {
public:
    forms::CommandButton Command1{*this, "Command1"};   // the transfer
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    enum class Kind { Update, FetchAll, FetchOne };
    TransferWindow(forms::Application& app, std::string name, const TransferDirection& direction, Kind kind);
    void Form_Load() override;

    // Writes the customers given (their ten fields, in the order of the
    // transfer) into the target as the window's kind says, all in one
    // transaction, then finishes; a failure stops it (fail).
    void transfer(const std::vector<std::vector<data::Value>>& customers);

    // Nothing of the run is written; an update window closes, a fetch
    // window stays; a failure of the disk or a file is told.
    void fail(const std::exception& e);

    const TransferDirection& direction_;
    Kind kind_;

private:
    // The walk of "Uppdatera" or "Hämta in": the source's customers in its
    // stored order.
    void walkAll();
    // The data control of the target's register window, when it is open.
    data::DataControl* registerBeneath();
    // The target register re-read, this window closed, the finished message,
    // and the customers the target refused named.
    void finish(const std::vector<std::string>& refused);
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

// The fetch of one customer: the search field and the source's customer
// shown, Label1 to Label10 bound to its ten fields (the name, addresses,
// post code, town and contact visible).
class FetchOneWindow : public TransferWindow {
public:
    data::DataControl Data2{*this, "Data2"};   // the source register, in name order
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

private:
    void fetchShown();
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
