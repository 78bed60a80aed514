// The transfer into a stock location: the chooser Form4042 asks for the
// source, then Form4038 takes items and prices from the price list
// (Produkter of fakt.mdb) and Form4037 from the cost list (Kostndb of
// calc.mdb). "Hämta in nya varor" adds every source record whose name the
// location lacks; "Uppdatera Priserna" copies the source price into every
// item of the same name. Names compare as the store compares text (letter
// case ignored) and travel as bound values, never inside a criterion's
// text. Neither command deletes an item or changes a holding, and every
// item is stored the moment it is added or changed.
//
// The target table is chosen from valgtLager when the window loads and
// again when the user chooses another location while it is open.
// "Tillbaka" has the open inventory window read its items again: an item
// being added there is stored first, as the inventory's "OK" does, and one
// "OK" refuses stays open there, the items not read again.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <string>

namespace zk::stock {

class Form4042 : public forms::Form {
public:
    explicit Form4042(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command4{*this, "Command4"};    // "Tavrino": the price list
    forms::CommandButton Command2{*this, "Command2"};    // "Kalkylering": the cost list
    forms::CommandButton Command1{*this, "Command1"};    // "Tillbaka"

protected:
    void Form_Load() override;
};

// What the two transfer windows share: the commands and their walk over the
// source. A derived window names its source fields and how it reports.
class TransferWindow : public forms::Form {
public:
    forms::Label Label37{*this, "Label37"};
    forms::CommandButton Add{*this, "Add"};              // "Hämta in nya varor"
    forms::CommandButton Command5{*this, "Command5"};    // "Uppdatera Priserna"
    forms::CommandButton Command2{*this, "Command2"};    // "Tillbaka"
    data::DataControl Data1{*this, "Data1"};             // the source
    data::DataControl Data2{*this, "Data2"};             // the location's items

    // Binds Data2 to the location that valgtLager names now; with no
    // location named it stays unbound, and every command fails.
    void bindTarget();

    static constexpr const char* kDone = "Överföringen av data är färdig.";
    static constexpr const char* kFailed =
        "Överföringen misslyckades. Avsluta programmet, starta om och försök igen.";

protected:
    TransferWindow(forms::Application& app, std::string name, int clientWidth, int clientHeight);
    void Form_Load() override;

    // The current source record's name; the fields a new item takes from
    // it; the price an item of the same name takes from it.
    virtual std::string sourceName() const = 0;
    virtual void fillNewItem() = 0;
    virtual void copyPrice() = 0;
    virtual void showDone() = 0;
    virtual void showFailed() = 0;

private:
    enum class Mode { AddItems, UpdatePrices };
    void run(Mode mode);
    void treat(Mode mode);
    void Command2_Click();
};

// From the price list of the invoicing module.
class Form4038 : public TransferWindow {
public:
    explicit Form4038(forms::Application& app);

    forms::Label Label1{*this, "Label1"};     // the waiting notice
    forms::Label Label2{*this, "Label2"};     // done, or failed
    // Source fields.
    forms::Label Label3{*this, "Label3"};     // Produkt
    forms::Label Label4{*this, "Label4"};     // Pris
    forms::Label Label5{*this, "Label5"};     // Antall
    forms::Label Label6{*this, "Label6"};     // Informasjon
    // Target fields.
    forms::Label Label9{*this, "Label9"};     // Vare
    forms::Label Label7{*this, "Label7"};     // Pris
    forms::Label Label8{*this, "Label8"};     // Beholdning
    forms::Label Label10{*this, "Label10"};   // Info

protected:
    std::string sourceName() const override { return Label3.caption(); }
    void fillNewItem() override;
    void copyPrice() override { Label7.setCaption(Label4.caption()); }
    void showDone() override;
    void showFailed() override;
};

// From the cost list of the calculation module.
class Form4037 : public TransferWindow {
public:
    explicit Form4037(forms::Application& app);

    forms::Label Label2{*this, "Label2"};     // the waiting notice; failed
    forms::Label Label12{*this, "Label12"};   // done
    // Source fields.
    forms::Label Label3{*this, "Label3"};     // Kostnad
    forms::Label Label4{*this, "Label4"};     // leverandoer
    forms::Label Label5{*this, "Label5"};     // Pris
    forms::Label Label6{*this, "Label6"};     // Antall
    forms::Label Label11{*this, "Label11"};   // Enhet
    // Target fields.
    forms::Label Label9{*this, "Label9"};     // Vare
    forms::Label Label10{*this, "Label10"};   // Info
    forms::Label Label7{*this, "Label7"};     // Pris
    forms::Label Label8{*this, "Label8"};     // Antall
    forms::Label Label1{*this, "Label1"};     // Enhet

protected:
    std::string sourceName() const override { return Label3.caption(); }
    void fillNewItem() override;
    void copyPrice() override { Label7.setCaption(Label5.caption()); }
    void showDone() override;
    void showFailed() override;
};

} // namespace zk::stock
