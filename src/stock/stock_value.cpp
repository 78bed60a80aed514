/*
 * Works out an item's value in two ways: as a double from optionally pre-read fields, and as a
 * Currency for the value box.
 */
#include "stock/stock_value.h"

namespace zk::stock {

namespace {
constexpr std::string_view kValueFormat = "#####.00";

// A field that carries a number counts as filled, whatever its text.
bool isEmpty(const data::ShownField& f) { return !f.number && f.text.empty(); }
double read(const data::ShownField& f) { return f.number ? *f.number : rt::cdbl(f.text); }

} // namespace

double vareverdi(std::string_view beholdning, std::string_view pris, std::string_view antall)
{
    return vareverdi(data::ShownField{beholdning, std::nullopt}, data::ShownField{pris, std::nullopt},
                     data::ShownField{antall, std::nullopt});
}

double vareverdi(const data::ShownField& beholdning, const data::ShownField& pris, const data::ShownField& antall)
{
    // Read before the holding and without an empty check, so an empty price raises even when the
    // holding is empty.
    double price = read(pris);
    double holding = isEmpty(beholdning) ? 0 : read(beholdning);
    if (isEmpty(antall))
        return holding * price;
    // Holding 10, price 50 and antall 5 give 10 × (50 ÷ 5) = 100.
    return holding * rt::divide(price, read(antall));
}

rt::Currency addToTotal(rt::Currency total, double vareverdi)
{
    // Rounding happens at each addition, not once at the end: adding 0.00004 to 0 repeatedly
    // leaves the total at 0.
    return rt::Currency::fromDouble(total.toDouble() + vareverdi);
}

std::string holdingValueText(std::string_view beholdning, std::string_view pris)
{
    return formatValue(rt::ccur(beholdning) * rt::ccur(pris));
}

std::string formatValue(double value) { return rt::format(value, kValueFormat); }
std::string formatValue(rt::Currency value) { return rt::format(value, kValueFormat); }

} // namespace zk::stock
