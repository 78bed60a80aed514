// The copying windows of the register synchronisation share one shape: two
// data controls, one on each register, and the ten field pairs of each side
// bound to labels. Pair k of Data2's record sits in Label<k>, pair k of
// Data1's record in Label<k + 11>; Label11 is the window's explanatory text
// where it has one. A window's `over` copies label to label (copyPairs),
// and the data control of the record added or found stores it.
//
//     class Form1019 : public PairWindow {
//         Form1019(app) : PairWindow(app, "Form1019", {kCardFile, "kund", kCardPairs},
//                                                     {kCustomerFile, "Kunde", kCustomerPairs}) {}
//         void over() { copyPairs(data2Labels(), data1Labels(), 2); }
//     };
#pragma once

#include "followup/name_matched_walk.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <array>
#include <string>

namespace zk::followup {

using PairFields = std::array<const char*, 10>;

// The ten fields of each register in pair order (kRegisterPairs), and the
// older registers' layouts: the customer-control product keeps the e-mail
// address of its card in Email, the older invoicing product in Annet.
constexpr PairFields pairSide(bool card, const char* email = nullptr)
{
    PairFields fields{};
    for (std::size_t k = 0; k < fields.size(); ++k)
        fields[k] = card ? kRegisterPairs[k].card : kRegisterPairs[k].customer;
    if (email)
        fields[8] = email;
    return fields;
}
inline constexpr PairFields kCardPairs = pairSide(true);
inline constexpr PairFields kCustomerPairs = pairSide(false);
inline constexpr PairFields kOlderCardPairs = pairSide(true, "Email");
inline constexpr PairFields kOlderCustomerPairs = pairSide(false, "Annet");

// The product folder's two registers.
inline constexpr const char* kCardFile = "C:\\Tavrino\\KUNDE.MDB";
inline constexpr const char* kCustomerFile = "C:\\Tavrino\\KUNDER.MDB";

class PairWindow : public forms::Form {
public:
    data::DataControl Data1{*this, "Data1"};
    data::DataControl Data2{*this, "Data2"};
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

    // Label1 to Label10 (Data2's record) and Label12 to Label21 (Data1's).
    std::array<forms::Label*, 10> data2Labels();
    std::array<forms::Label*, 10> data1Labels();

protected:
    // A register: its file (a Windows path, fixed in the design), table and
    // the ten fields in pair order.
    struct Register {
        const char* file;
        const char* table;
        const PairFields& fields;
    };
    PairWindow(forms::Application& app, std::string name, const Register& data2, const Register& data1);
    void Form_Load() override;
};

// A register window beneath, shown again after a run wrote into its file:
// the record it held is written first, the control reads its table again,
// and its first record is opened for editing. Nothing is done where the
// record cannot be written (the window tells the user), nor where a record
// being added in the window's own mode for it stays open because the
// window's own save refused it (DataControl::setFinishNewRecord).
void showWritten(data::DataControl& shown);

} // namespace zk::followup
