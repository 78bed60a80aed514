// The customer-control product's register (Ferrolin's kund, in
// c:\morvik\Ferrolin\KUNDE.MDB) copied into the older invoicing product's
// customer register (Kunde of c:\morvik\olvenor\KUNDER.MDB), in Norwegian:
//
//   Form15 "Ferrolin": "Hent inn" -> Form22, "Oppdater" -> Form19,
//                      "Informasjon" -> Form20
//   Form22 "Hent inn en kunde": the customer found by the typed name is
//          added to the register when its name is not there (ten pairs)
//   Form19 "Oppdater adresser fra Ferrolin": every customer of the register
//          takes pairs 2 to 10 of Ferrolin's customer of the same name
//          (walkByName)
//
// The e-mail address runs from Ferrolin's Email into the register's Annet.
// Nothing in the program opens Form15; the windows are complete all the same.
// A file they cannot use is told by name and nothing changes
// (older_files.h); a run that fails says how far it got.
#pragma once

#include "followup/address_updates.h"

namespace zk::followup {

inline constexpr const char* kFerrolinFile = "C:\\MORVIK\\Ferrolin\\KUNDE.MDB";
inline constexpr const char* kOlvenorFile = "C:\\MORVIK\\OLVENOR\\KUNDER.MDB";

class Form15 : public forms::Form {
public:
    explicit Form15(forms::Application& app);
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Command1{*this, "Command1"};   // "Hent inn"
    forms::CommandButton Command3{*this, "Command3"};   // "Oppdater"
    forms::CommandButton Command4{*this, "Command4"};   // "Informasjon"
    forms::CommandButton Command2{*this, "Command2"};   // "Tilbake"

protected:
    void Form_Load() override;
};

class Form22 : public PairWindow {
public:
    explicit Form22(forms::Application& app);
    forms::TextBox Text1{*this, "Text1"};               // the name searched for
    forms::Label Label22{*this, "Label22"};
    forms::Label Label23{*this, "Label23"};
    forms::Label Label24{*this, "Label24"};
    forms::Label Label25{*this, "Label25"};
    forms::Label Label26{*this, "Label26"};
    forms::Label Label28{*this, "Label28"};
    forms::CommandButton Command1{*this, "Command1"};   // "Hent inn"
    forms::CommandButton Command2{*this, "Command2"};   // "Tilbake"

    // All ten pairs, from Ferrolin's customer into the new customer.
    void over();

protected:
    void Form_Load() override;

private:
    void fetch();
};

// Pairs 2 to 10, from each of Ferrolin's customers into the customer of
// its name.
class Form19 : public RegisterRun {
public:
    explicit Form19(forms::Application& app);

protected:
    void Form_Load() override;
    bool mayRun() override;
    data::DataControl* shownTarget() override { return nullptr; }
    void tellFinished() override;
};

class Form20 : public forms::Form {
public:
    explicit Form20(forms::Application& app);
    forms::Label Label11{*this, "Label11"};
    forms::CommandButton Command2{*this, "Command2"};   // "Tilbake"

protected:
    void Form_Load() override;
};

} // namespace zk::followup
