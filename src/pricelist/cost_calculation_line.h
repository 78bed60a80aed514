// A product calculation of the costing module as a document line: the user
// finds a calculation of calc.mdb (table Produkt) by the first letters of
// its name, sees its purchase price, sales price and quantity, and "Lägg
// Till" writes its name, quantity 1, its sales price excluding VAT and its
// VAT percent into the first free line of the invoice editor's document,
// then recalculates it. The window stays open for more; it never writes the
// calculation table.
//
// Stored amounts are whole numbers, the value times 10000; the window shows
// them read back by the calculation module's conversion (costing/store.h),
// "#####.00".
//
// Beside it stand the chooser Form14 ("Tessimar") and its information page
// Form28, which no window of the program opens.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::pricelist {

class Form25 : public forms::Form {
public:
    explicit Form25(forms::Application& app);

    forms::Label Label1{*this, "Label1"};          // the instruction
    forms::Label Label3{*this, "Label3"};          // "Sök:"
    forms::TextBox Text1{*this, "Text1"};          // search
    forms::ControlArray<forms::Label> lblLabels{*this, "lblLabels", 4};
    // 0 Produkt; 1 to 3 the shown purchase price, sales price and quantity;
    // 4 to 7 the stored Antall, Salgxmva, Prstk and Moms_prosent (hidden).
    forms::ControlArray<forms::Label> Label2{*this, "Label2", 8};
    forms::CommandButton Command1{*this, "Command1"};     // "Lägg Till"
    forms::CommandButton Command2{*this, "Command2"};     // "Tillbaka"
    data::DataControl Data1{*this, "Data1"};       // Produkt of calc.mdb

    // The shown values of the current calculation from its stored ones.
    void visaKalkyl();

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

// "Tessimar": offers to fetch a calculation (Form25) or to read about the
// older calculation product (Form28).
class Form14 : public forms::Form {
public:
    explicit Form14(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};     // "Tessimar"
    forms::CommandButton Command4{*this, "Command4"};     // "Informasjon"
    forms::CommandButton Command2{*this, "Command2"};     // "Tilbake"

protected:
    void Form_Load() override;
};

// "Informasjon om Tessimar".
class Form28 : public forms::Form {
public:
    explicit Form28(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command2{*this, "Command2"};     // "Tilbake"

protected:
    void Form_Load() override;
};

} // namespace zk::pricelist
