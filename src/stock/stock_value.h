// The value of a stock item, as the inventory window's value box, its sum
// and its holding list compute it. The two computations differ on purpose:
// the value box multiplies holding and price, while the sum and the holding
// list take the price as the price of Antall units.
#pragma once

#include "platform/data/database.h"
#include "platform/system/runtime.h"

#include <string>
#include <string_view>

namespace zk::stock {

// vareverdi: Beholdning × (Pris ÷ Antall), or Beholdning × Pris when Antall
// is empty, each read with the regional reader. An empty Beholdning counts
// as 0. Errors: an empty Pris or a text that is not a number raises
// RuntimeError(TypeMismatch), an Antall of 0 RuntimeError(DivisionByZero).
double vareverdi(std::string_view beholdning, std::string_view pris, std::string_view antall);
// The same of the fields as a walk reads them: a number given is what its
// text reads as.
double vareverdi(const data::ShownField& beholdning, const data::ShownField& pris, const data::ShownField& antall);

// The location's total after one more item: the sum rounded to four
// decimals, as a Currency takes it.
rt::Currency addToTotal(rt::Currency total, double vareverdi);

// The value box: Beholdning × Pris as currency amounts, formatted
// "#####.00". Errors: either text not an amount raises RuntimeError.
std::string holdingValueText(std::string_view beholdning, std::string_view pris);

// Values and totals as the window and the printouts show them.
std::string formatValue(double value);
std::string formatValue(rt::Currency value);

} // namespace zk::stock
