#include "customers/number_list.h"

#include "platform/data/database.h"
#include "platform/system/runtime.h"

#include <utility>
#include <vector>

namespace zk::customers {

namespace {

constexpr int kLastFirstPlace = 100 - kNumberSlots;   // 88

// The whole number that the leading digits of a customer number give; 0
// when it starts with none ("12A" is 12).
long long leadingNumber(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    long long n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && n < 100000000000LL; ++i)
        n = n * 10 + (text[i] - '0');
    return n;
}

} // namespace

void showNumberSlots(forms::ControlArray<forms::Label>& places, int v, SlotsAt at)
{
    const int first = v <= kLastFirstPlace ? v : kLastFirstPlace;
    places.each([&](forms::Label& label, int i) {
        const bool shown = i >= first && i < first + kNumberSlots;
        if (shown)
            label.move(at.left, at.top + kNumberSlotStep * (i - first), label.width(), label.height());
        label.setVisible(shown);
    });
}

void removeListedNumber(data::DataControl& data, forms::ControlArray<forms::Label>& places,
                        const std::string& number)
{
    std::vector<std::string> list;
    for (int i = 0; i < places.count(); ++i)
        list.push_back(places[i].caption());
    for (std::string& place : list) {
        if (place == number)
            place.clear();
    }
    for (std::size_t j = 0; j + 1 < list.size(); ++j) {
        if (list[j].empty() && !list[j + 1].empty())
            std::swap(list[j], list[j + 1]);
    }
    // A number field cannot take an empty text: an emptied place is stored
    // as no number at all.
    data::Recordset& rs = data.recordset();
    for (int i = 0; i < places.count(); ++i) {
        forms::Label& place = places[i];
        const std::string& text = list[static_cast<std::size_t>(i)];
        if (place.caption() == text)
            continue;
        if (rs.editMode() == data::EditMode::None)
            rs.edit();
        if (text.empty())
            rs.setValue(place.binding()->field, data::Value());
        else
            rs.setText(place.binding()->field, text);
        place.setBoundValue(text);
    }
}

void giveFirstFreeNumber(data::DataControl& data, forms::TextBox& number, std::string name)
{
    if (!number.text().empty())
        return;
    data::Recordset& rs = data.recordset();

    // The first customer in the register's order that has a number. A new
    // customer is written by reading the table afresh, so that it takes its
    // place in the order and the finds below answer from that order at once.
    long long result = 1;
    bool walkedOff = false;
    if (rs.editMode() == data::EditMode::AddNew)
        data.refresh();
    rs.moveFirst();
    while (number.text().empty()) {
        rs.moveNext();
        if (rs.eof()) {
            rs.moveLast();
            rs.edit();
            walkedOff = true;
            break;
        }
    }
    if (!walkedOff) {
        // Counting up from it, the first number no customer holds, written
        // in plain digits. Which customer holds a number matters not, only
        // whether one does: the register's own record stays where the walk
        // left it, and the count is one statement, each number one look
        // into the number's index.
        auto customers = data::openWindowsPath(data.databaseName());
        const auto free = customers->wholeNumbers(
            "WITH RECURSIVE taken(n) AS (SELECT ? UNION ALL SELECT n + 1 FROM taken "
            "WHERE EXISTS (SELECT 1 FROM Kunde WHERE Felt1 = CAST(taken.n AS TEXT))) SELECT max(n) FROM taken",
            {static_cast<std::int64_t>(leadingNumber(number.text()) + 1)});
        result = free.empty() ? 1 : free.front();
    }

    data.findFirst(data::Criteria("Navn", "=", name));
    rs.edit();
    number.setText(rt::format(static_cast<double>(result), "#######"));
}

} // namespace zk::customers
