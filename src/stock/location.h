// The stock locations: which one the user chose, and where its items live.
//
// The stock window writes the chosen location into the hidden holder window
// Form4001 (valgtLager, "1" to "10"); the inventory window and the transfer
// windows read it when they load and bind the location's table LagerN of the
// stock database.
#pragma once

#include "platform/forms/application.h"

#include <string>

namespace zk::stock {

// The stock database as the program names it.
inline constexpr const char* kStockDatabase = "c:\\ZK_Lager\\LAGER.MDB";
inline constexpr int kLocationCount = 10;

// The holder of the chosen location: loaded, never shown, no code of its own.
class Form4001 : public forms::Form {
public:
    explicit Form4001(forms::Application& app);

    // valgtLager: "Label1" at load, which names no location.
    forms::Label Label1{*this, "Label1"};
};

// The location a valgtLager text names: 1 to 10 for the exact texts "1" to
// "10", 0 for anything else (" 3", "03" and "Label1" name none).
int locationNumber(const std::string& valgtLager);
// "Lager1" ... "Lager10".
std::string locationTable(int location);

// valgtLager as the holder shows it; "Label1", its text at load, while the
// holder is closed (it is not loaded for the reading).
std::string chosenLocationText(forms::Application& app);

// What a location button does: records the location in the holder and
// shows the inventory window on it. An inventory window already open on
// another location is closed first (its close stores that location's name,
// and its open questions close with it) and opened anew on the chosen one,
// and an open transfer window takes the
// chosen location as its target, so that the list, the name and the
// transfer target always belong to the location the user last chose.
void openLocation(forms::Application& app, int location);

} // namespace zk::stock
