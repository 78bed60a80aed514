#include "stock/stock_value.h"

namespace zk::stock {

namespace {
constexpr std::string_view kValueFormat = "#####.00";
}

double vareverdi(std::string_view beholdning, std::string_view pris, std::string_view antall)
{
    double price = rt::cdbl(pris);
    double holding = beholdning.empty() ? 0 : rt::cdbl(beholdning);
    if (antall.empty())
        return holding * price;
    return holding * rt::divide(price, rt::cdbl(antall));
}

rt::Currency addToTotal(rt::Currency total, double vareverdi)
{
    return rt::Currency::fromDouble(total.toDouble() + vareverdi);
}

std::string holdingValueText(std::string_view beholdning, std::string_view pris)
{
    return formatValue(rt::ccur(beholdning) * rt::ccur(pris));
}

std::string formatValue(double value) { return rt::format(value, kValueFormat); }
std::string formatValue(rt::Currency value) { return rt::format(value, kValueFormat); }

} // namespace zk::stock
