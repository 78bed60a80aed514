// Form502's computation: räkna works out every line and the totals; the
// three recalculations give the lines new quantities or prices for a
// wanted profit or TB percent, read from their dialogs, and store the
// changed column of every line together.
//
// Values are four-decimal numbers; every product and quotient is rounded
// to four decimals, a percentage (100 × part / whole) once. The recalculations read the sheet's totals back from
// their labels, in whole kronor, as the user sees them; a total that shows
// empty (zero) cannot be read and stops the recalculation before anything
// changes, as does a goal that is no number.
#include "costing/sheet/calculation_sheet.h"

#include "common/document_amounts.h"
#include "costing/sheet/sheet_dialogs.h"
#include "costing/store.h"
#include "platform/system/errors.h"

#include <exception>

namespace zk::costing {

namespace {

using rt::Currency;

const Currency kZero{};
const Currency kHundred = Currency::fromInt(100);

// A total as shown, read back; empty counts as zero where `emptyIsZero`.
Currency shown(const forms::Label& label, bool emptyIsZero)
{
    if (label.caption().empty() && emptyIsZero)
        return kZero;
    return rt::ccur(label.caption());
}

// A part in per cent of a whole: 100 × part / whole, rounded once.
Currency percentOf(Currency part, Currency whole) { return common::mulDiv(kHundred, part, whole); }

} // namespace

void Form502::räkna()
{
    try {
        Currency costs, prices;
        for (int n = 0; n < kSheetLines; ++n) {
            if (linje_produkt[n].empty())
                continue;
            linje_totkost[n] = linje_kost[n] * linje_antall[n];
            linje_totpris[n] = linje_pris[n] * linje_antall[n];
            linje_tb[n] = linje_pris[n] - linje_kost[n];
            linje_tottb[n] = linje_totpris[n] - linje_totkost[n];
            linje_tbprosent[n] = linje_pris[n] > kZero ? percentOf(linje_tb[n], linje_pris[n]) : kZero;
            costs += linje_totkost[n];
            prices += linje_totpris[n];
        }
        Label7.setCaption(rt::format(costs, "####"));
        Label10.setCaption(rt::format(prices, "####"));
        const Currency tb = prices - costs;
        Label35[1].setCaption(rt::format(tb, "#####"));
        if (rt::val(Label35[1].caption()) < 0 || rt::val(Label10.caption()) <= 0)
            Label35[0].setCaption("0");
        else
            Label35[0].setCaption(rt::format(percentOf(tb, prices), "####.0"));

        Currency fixed;
        for (int n = 0; n < kSheetFixedCosts; ++n)
            if (!fast_kostnad[n].empty())
                fixed += fast_pris[n];
        Label4.setCaption(rt::format(fixed, "#####"));
        const Currency totalCosts = fixed + costs;
        const Currency profit = prices - totalCosts;
        Label28.setCaption(rt::format(totalCosts, "#####"));
        Label32.setCaption(rt::format(prices, "#####"));
        if (profit < kZero)
            Label30.setForeColor(forms::qbColor(12));
        else if (profit > kZero)
            Label30.setForeColor(forms::qbColor(9));
        Label30.setCaption(rt::format(profit, "#####"));
    } catch (const std::exception&) {
        // A value past the range ends the computation where it stands.
    }
    for (int n = 0; n < kSheetLines; ++n) {
        if (!linje_produkt[n].empty())
            continue;
        linje_antall[n] = linje_kost[n] = linje_pris[n] = linje_totkost[n] = {};
        linje_totpris[n] = linje_tb[n] = linje_tbprosent[n] = linje_tottb[n] = {};
    }
    for (int n = 0; n < kSheetFixedCosts; ++n)
        if (fast_kostnad[n].empty())
            fast_pris[n] = {};
}

void Form502::beregne_antal()
{
    if (linje_produkt[0].empty()) {
        räkna();
        vis_produktrader(Samlingscroll.value());
        return;
    }
    Currency ratio;
    try {
        const Currency tb = shown(Label35[1], false);
        const Currency fixed = shown(Label4, true);
        const Currency wanted = rt::ccur(app().form<Form528>().Text1.text());
        const Currency needed = fixed + wanted;
        if (needed < kZero) {
            app().msgBox(" Nytt antal kan inte beräknas om förtjänsten är mindre än 0.");
            return;
        }
        ratio = needed / tb;
        std::array<Currency, kSheetLines> quantities = linje_antall;
        for (int n = 0; n < kSheetLines && !linje_produkt[n].empty(); ++n) {
            const Currency q = linje_antall[n] * ratio;
            Label1.setCaption(rt::format(q, "######"));
            Currency whole = Label1.caption().empty() ? kZero : rt::ccur(Label1.caption());
            if (linje_antall[n] > kZero && whole < Currency::fromInt(1))
                whole = Currency::fromInt(1);
            quantities[n] = whole;
        }
        linje_antall = quantities;
    } catch (const std::exception&) {
        return;     // a total or goal that cannot be read: nothing changed
    }
    räkna();
    vis_produktrader(Samlingscroll.value());
    lagreKolonne("amount");
}

void Form502::beregne_db()
{
    Currency percent;
    try {
        percent = rt::ccur(app().form<Form511>().Text1.text());
    } catch (const std::exception&) {
        return;
    }
    if (percent >= kHundred) {
        app().msgBox("Tb i % kan inte vara mer än 99,99 %");
        return;
    }
    try {
        std::array<Currency, kSheetLines> prices = linje_pris;
        for (int n = 0; n < kSheetLines && !linje_produkt[n].empty(); ++n)
            prices[n] = linje_kost[n] == kZero ? kZero : linje_kost[n] * kHundred / (kHundred - percent);
        linje_pris = prices;
    } catch (const std::exception&) {
        return;     // a price past the range: nothing changed
    }
    räkna();
    vis_produktrader(Samlingscroll.value());
    lagreKolonne("price");
}

void Form502::beregne_pris2()
{
    if (linje_produkt[0].empty()) {
        räkna();
        vis_produktrader(Samlingscroll.value());
        return;
    }
    try {
        const Currency income = shown(Label10, false);
        const Currency fixed = shown(Label4, true);
        const Currency costs = shown(Label7, false);
        const Currency wanted = rt::ccur(app().form<Form505>().Text1.text());
        const Currency needed = costs + (fixed + wanted);
        const Currency ratio = needed / income;
        std::array<Currency, kSheetLines> prices = linje_pris;
        for (int n = 0; n < kSheetLines && !linje_produkt[n].empty(); ++n)
            prices[n] = linje_pris[n] * ratio;
        linje_pris = prices;
    } catch (const std::exception&) {
        return;
    }
    räkna();
    vis_produktrader(Samlingscroll.value());
    lagreKolonne("price");
}

// The new column of every line, stored together; lines of one name take
// the value of the last of them. A failure stores none and the sheet
// shows what is stored.
void Form502::lagreKolonne(const char* column)
{
    const bool amount = std::string(column) == "amount";
    try {
        std::vector<ShownRows::Change> changes;
        for (int n = 0; n < kSheetLines && !linje_produkt[n].empty(); ++n)
            changes.push_back({linjer_.rowsWith("produkt", linje_produkt[n]),
                               {{column, toStored(amount ? linje_antall[n] : linje_pris[n])}}});
        if (linjer_.write(changes))
            changedHere_ = true;
        kept_.shownAsStored();
    } catch (const std::exception& e) {
        // What another program stored meanwhile stays: the new column
        // stays unstored, or the sheet shows what is stored.
        skrivfel(e, true, [this, column] { lagreKolonne(column); });
        kept_.focusMoved();
    }
}

} // namespace zk::costing
