// The document holder of the sales statistics: a window loaded hidden for
// one run ("Finn"), whose data control holds the documents of fakt that
// the computation reads; the run unloads it at its end. Its boxes show the
// fields the statistics read of the current document. It never writes a
// document: its boxes are locked and its data control drops any change.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::statistics {

class Form49 : public forms::Form {
public:
    explicit Form49(forms::Application& app);

    data::DataControl Data1{*this, "Data1"};     // the documents of fakt.mdb
    forms::TextBox Text1{*this, "Text1"};        // Navn
    forms::TextBox Text6{*this, "Text6"};        // Fakturadato
    forms::TextBox Text8{*this, "Text8"};        // Fakturanr
    forms::ControlArray<forms::TextBox> g{*this, "g", 18};   // i0 ... i17
    forms::ControlArray<forms::TextBox> d{*this, "d", 18};   // d0 ... d17
    forms::ControlArray<forms::TextBox> c{*this, "c", 18};   // c0 ... c17
    forms::ControlArray<forms::TextBox> b{*this, "b", 18};   // b0 ... b17
};

} // namespace zk::statistics
