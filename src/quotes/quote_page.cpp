// The two quote layouts, block by block. Both run the same blocks; where
// the Norwegian layout differs (texts, columns, spacing, totals) the block
// asks `norwegian`.
//
// Columns are the printer's Tab columns of the font in force. Numbers are
// right-aligned by numberColumn: a cell's column of ones is fixed, and the
// number starts as many columns further left as it has more digits; a
// number with decimals starts three columns further left still, except the
// sums, which always have them.
#include "quotes/quote_page.h"

#include "common/printouts.h"
#include "invoicing/print/page_blocks.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"
#include "quotes/quote_editor.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zk::quotes {

namespace {

using invoicing::AddressRows;
using invoicing::isBlank;
using invoicing::postAndTown;
using printing::Tab;

constexpr double kRuleWidth = 12100;

// The columns of ones of the line slots and of the rebate amounts.
constexpr int kQuantityOnes = 67;
constexpr int kPriceOnes = 82;
constexpr int kRebateOnes = 94;
constexpr int kExclOnes = 108;
constexpr int kInclOnes = 128;
// Quantities, prices and percents with decimals start this much further left.
constexpr int kDecimalsShift = 3;

// A number text read both ways: its value in the regional format, and its
// leading number (the digits up to the first sign that is not one, the
// decimal comma included).
struct Reading {
    rt::Currency value;
    double leading = 0;
    bool whole() const { return value.toDouble() == leading; }
    int column(int ones) const { return numberColumn(value.toDouble(), leading, ones); }
};

std::optional<Reading> read(const std::string& text)
{
    if (!rt::isNumeric(text))
        return std::nullopt;
    return Reading{rt::ccur(text), rt::val(text)};
}

// What one used line slot prints.
struct Slot {
    std::string quantity, price, rebate, excl, incl;
    int quantityColumn = 0, priceColumn = 0, rebateColumn = 0, exclColumn = 0, inclColumn = 0;
};

// The cells of a slot that has text, quantity and rebate; nothing when one
// of its numbers cannot be read.
std::optional<Slot> slotOf(const invoicing::DocumentLine& line)
{
    const auto quantity = read(line.quantity), price = read(line.price), rebate = read(line.percent);
    const auto excl = read(line.net), incl = read(line.gross);
    if (!quantity || !price || !rebate || !excl || !incl)
        return std::nullopt;
    Slot s;
    s.quantity = rt::format(quantity->value, quantity->whole() ? "#####0" : "#####0.00");
    s.quantityColumn = quantity->column(kQuantityOnes) - (quantity->whole() ? 0 : kDecimalsShift);
    s.price = rt::format(price->value, price->whole() ? "#####0" : "#####0.00");
    s.priceColumn = price->column(kPriceOnes) - (price->whole() ? 0 : kDecimalsShift);
    s.rebate = rt::format(rebate->value, rebate->whole() ? "######" : "#####0.00");
    s.rebateColumn = rebate->column(kRebateOnes) - (rebate->whole() ? 0 : kDecimalsShift);
    s.excl = rt::format(excl->value, "#####0.00");
    s.exclColumn = excl->column(kExclOnes);
    s.incl = rt::format(incl->value, "#####0.00");
    s.inclColumn = incl->column(kInclOnes);
    return s;
}

class QuotePage {
public:
    QuotePage(invoicing::PrintPage& page, bool norwegian)
        : page_(page),
          p_(page.printer()),
          doc_(page.document()),
          company_(page.company()),
          norwegian_(norwegian),
          english_(page.english()),
          layout_(page.layoutNumber())
    {
    }

    void print()
    {
        pageSetUp();
        title();
        companyName();
        addresses();
        contactLines();
        referenceLines();
        lineTable();
        documentRebate();
        totals();
        quoteText();
    }

private:
    // The Swedish (or Norwegian) text, or the English one.
    const char* text(const char* own, const char* en) const { return english_ ? en : own; }
    const char* text(const char* swedish, const char* norwegian, const char* en) const
    {
        return english_ ? en : norwegian_ ? norwegian : swedish;
    }
    bool emailInstead() const { return settings::emailOnDocuments(page_.app()); }
    bool customerNumbers() const { return settings::customerNumbersUsed(page_.app()); }
    bool fTax() const { return settings::fTaxApproved(page_.app()); }

    // Block 1: four empty lines at 12 points, bold, in the title's colour;
    // in the Norwegian layout the head-office block takes the last three
    // when the settings ask for it. Then the spacing the layout number
    // gives the title.
    void pageSetUp()
    {
        p_.setFontBold(true);
        p_.setForeColor(page_.colour(1));
        p_.setFontName("Arial");
        p_.setFontSize(12);
        p_.print();
        if (norwegian_)
            invoicing::headOfficeBlock(page_, text("Hovedkontor:", "Head Office:"));
        else
            common::emptyLine(p_, 12, 3);
        invoicing::titleSpacing(p_, layout_);
    }

    // Block 2: the Swedish title only with layout numbers 1 and 2; the
    // Norwegian one always.
    void title()
    {
        p_.setFontBold(true);
        p_.setFontSize(18);
        if (norwegian_)
            p_.print(Tab(45), text("PRISTILBUD", "QUOTATION"));
        else if (layout_ == 1 || layout_ == 2)
            p_.print(Tab(5), text("OFFERT", "QUOTATION"));
    }

    // Block 3.
    void companyName()
    {
        p_.setForeColor(forms::kBlack);
        p_.setFontBold(false);
        p_.setFontSize(11);
        p_.print(Tab(norwegian_ ? 78 : 8), company_.Text14.text());
    }

    // Block 4: four lines, the company's from the first, the customer's
    // ending on the fourth, the delivery address between them when the
    // quote has a delivery town.
    void addresses()
    {
        std::vector<std::string> own = {company_.Text13.text()};
        if (!company_.Text12.text().empty())
            own.push_back(company_.Text12.text());
        own.push_back(postAndTown(company_.Text11.text(), company_.Text10.text()));

        std::vector<std::string> customer = {doc_.customerName, doc_.address1};
        if (!doc_.address2.empty())
            customer.push_back(doc_.address2);
        customer.push_back(postAndTown(doc_.postCode, doc_.town));
        const int customerRow = 4 - static_cast<int>(customer.size());

        AddressRows rows(4);
        const int left = norwegian_ ? 9 : 8, middle = norwegian_ ? 49 : 40, right = norwegian_ ? 78 : 70;
        if (norwegian_)
            rows.addColumn(left, customerRow, customer);
        else
            rows.addColumn(left, 0, own);
        if (!isBlank(doc_.deliveryTown))
            rows.addColumn(middle, 1,
                           {text("Leveransadr.", "Leveringsadr.", "Delivery address"), doc_.deliveryAddress,
                            postAndTown(doc_.deliveryPostCode, doc_.deliveryTown)});
        if (norwegian_)
            rows.addColumn(right, 0, own);
        else
            rows.addColumn(right, customerRow, customer);
        rows.print(p_);
    }

    // Blocks 5 and 6: telephone or e-mail, then telefax or telephone, with
    // the customer number beside it when the company uses customer numbers.
    void contactLines()
    {
        common::emptyLine(p_, 10);
        const int label = norwegian_ ? 86 : 9, value = norwegian_ ? 95 : 20;
        const std::string& email = company_.Text31.text();
        if (!emailInstead())
            p_.print(Tab(label), text("Telefon", "Phone"), Tab(value), company_.Text3.text());
        else if (text::length(email) < 25)
            p_.print(Tab(label), "Email", Tab(value), email);
        else
            p_.print(Tab(label), email);

        invoicing::Row row;
        if (norwegian_ && customerNumbers()) {
            row = {Tab(40), text("Kunde nr.", "Customer nr."), Tab(english_ ? 55 : 51), doc_.customerNumber};
        }
        if (emailInstead()) {
            row.insert(row.end(), {Tab(label), text("Telefon", "Phone"), Tab(value), company_.Text3.text()});
        } else {
            row.insert(row.end(),
                       {Tab(label), text("Telefax", "Telefaks", "Telefax"), Tab(value), company_.Text2.text()});
        }
        if (!norwegian_ && customerNumbers())
            row.insert(row.end(), {Tab(45), text("Kund nr.", "Customer nr."), Tab(55), doc_.customerNumber});
        p_.printRow(row);
    }

    // The account: Swedish pages name Bankgiro or Plusgiro, the others the
    // account.
    invoicing::Row account(int label, int value) const
    {
        if (norwegian_)
            return {Tab(label), text("Konto", "Account"), Tab(value), company_.Text9.text()};
        if (english_)
            return {Tab(label), "Account", Tab(value), company_.Text9.text()};
        if (settings::plusgiroAccount(page_.app()))
            return {Tab(label), "Plusgiro", Tab(value), company_.Text46.text()};
        return {Tab(label), "Bankgiro", Tab(value), company_.Text9.text()};
    }

    // Blocks 7, 8 and 9.
    void referenceLines()
    {
        const bool withDelivery = !doc_.deliveryDate.empty() && doc_.deliveryDate != " ";
        const bool withValidity = !doc_.dueDate.empty();
        if (norwegian_) {
            p_.print(Tab(9), text("Dato", "Date"), Tab(22), doc_.date, Tab(40), text("Deres ref.", "Your ref."), Tab(51),
                     doc_.contact, Tab(86), "Org nr.", Tab(95), company_.Text1.text());
            invoicing::Row number = {Tab(9),  text("Tilbudsnr.", "Quotation."), Tab(22), doc_.number,
                                     Tab(40), text("Vår ref.", "Our ref."),     Tab(51), doc_.ourReference};
            if (fTax()) {
                number.insert(number.end(), {Tab(95), "Foretaksregisteret"});
            } else {
                const invoicing::Row konto = account(86, 95);
                number.insert(number.end(), konto.begin(), konto.end());
            }
            p_.printRow(number);
            invoicing::Row dates;
            if (withValidity)
                dates.insert(dates.end(), {Tab(9), text("Gyldig til ", "Valid until"), Tab(22), doc_.dueDate});
            if (withDelivery)
                dates.insert(dates.end(), {Tab(40), text("Leveringsdato ", "Deliverydate "), doc_.deliveryDate});
            if (fTax()) {
                const invoicing::Row konto = account(86, 95);
                dates.insert(dates.end(), konto.begin(), konto.end());
            }
            p_.printRow(dates);
            return;
        }
        p_.print(Tab(9), "Org nr.", Tab(20), company_.Text1.text(), Tab(45), text("Er ref.", "Your ref."), Tab(55),
                 doc_.contact, Tab(91), text("Datum", "Date"), Tab(109), doc_.date);
        invoicing::Row number;
        if (fTax())
            number = {Tab(9), "Godkänd för F-Skatt"};
        else
            number = account(9, 20);
        const char* numberLabel = english_ ? (fTax() ? "Quotation" : "Number") : "Offert nr.";
        number.insert(number.end(), {Tab(45), text("Vår ref.", "Our ref."), Tab(55), doc_.ourReference, Tab(91),
                                     numberLabel, Tab(109), doc_.number});
        p_.printRow(number);
        invoicing::Row dates;
        if (fTax())
            dates = account(9, 20);
        if (withDelivery)
            dates.insert(dates.end(), {Tab(45), text("Leveransdatum ", "Deliverydate "), doc_.deliveryDate});
        if (withValidity)
            dates.insert(dates.end(), {Tab(91), text("Giltig till", "Valid until"), Tab(109), doc_.dueDate});
        p_.printRow(dates);
    }

    // Blocks 10 to 13: the headings, the rule and the 18 slots.
    void lineTable()
    {
        common::emptyLine(p_, 10, norwegian_ || layout_ == 1 ? 2 : 1);
        p_.setForeColor(forms::kBlack);
        p_.setFontSize(9);
        p_.setFontBold(false);
        rt::Currency rebates;
        for (const invoicing::DocumentLine& line : doc_.lines)
            if (auto r = read(line.percent))
                rebates += r->value;
        invoicing::Row headings = {Tab(3), text("Produkt / Tjänst", "Produkt / Tjeneste", "Product / Service"),
                                   Tab(norwegian_ && !english_ ? 63 : norwegian_ ? 62 : 64),
                                   text("Antal", "Antall", "Quantity"), Tab(75), text("Enhetspris", "Unit price")};
        if (rebates.raw() != 0)
            headings.insert(headings.end(), {Tab(90), text("Rabatt %", "Rebate %")});
        headings.insert(headings.end(), {Tab(102), text("Totalt exkl. moms", "Totalt eks. mva", "Total ex. VAT"),
                                         Tab(122), text("Totalt inkl. moms", "Totalt inkl. mva", "Total incl.VAT")});
        p_.printRow(headings);

        rule();
        if (norwegian_ || layout_ == 1)
            common::emptyLine(p_, 3);
        p_.setFontSize(9);
        p_.setForeColor(forms::kBlack);

        for (std::size_t j = 0; j < doc_.lines.size(); ++j) {
            const invoicing::DocumentLine& line = doc_.lines[j];
            p_.setFontSize(9);
            if (!line.text.empty() && !line.quantity.empty() && !line.percent.empty()) {
                if (const std::optional<Slot> s = slotOf(line)) {
                    invoicing::Row row = {Tab(3), line.text};
                    for (const auto& [column, value] :
                         {std::pair{s->quantityColumn, &s->quantity}, {s->priceColumn, &s->price},
                          {s->rebateColumn, &s->rebate}, {s->exclColumn, &s->excl}, {s->inclColumn, &s->incl}})
                        if (!value->empty())
                            row.insert(row.end(), {Tab(column), *value});
                    p_.printRow(row);
                } else {
                    page_.skip("rad " + std::to_string(j + 1) + " (" + line.text + ")");
                    p_.print();
                }
            } else if (!line.text.empty()) {
                p_.print(Tab(3), line.text);
            } else {
                p_.print();
            }
            common::emptyLine(p_, 6);
        }
        p_.setFontSize(9);
    }

    // The rule under the headings and above the totals: a box 12100 twips
    // wide and 15 high, light green in colour, then a one-point line.
    void rule()
    {
        p_.setForeColor(page_.colour(10));
        p_.setFontSize(10);
        p_.setFontBold(false);
        p_.setDrawWidth(1);
        common::ruleBox(p_, kRuleWidth);
        common::emptyLine(p_, 1);
    }

    // Block 14: the rebate on the whole quote, its amounts shown negative.
    void documentRebate()
    {
        // A rebate shows whenever it is one, also below one percent.
        const auto percent = read(doc_.rebate);
        const bool withRebate = percent && percent->value.raw() > 0;
        if (norwegian_)
            common::emptyLine(p_, 9);
        if (withRebate) {
            const Reading excl = negative(doc_.rebateExVat, "Rabatt i kr exkl. moms");
            const Reading incl = negative(doc_.rebateIncVat, "Rabatt i kr inkl. moms");
            p_.setFontSize(9);
            p_.print(Tab(3), text("Rabatt ", "Rebate "), doc_.rebate, " %", Tab(75), text("Rabatt kr", "Rebate"),
                     Tab(excl.column(kExclOnes)), rt::format(excl.value, "######.00"), Tab(incl.column(kInclOnes)),
                     rt::format(incl.value, "######.00"));
            if (!norwegian_ && layout_ == 1)
                common::emptyLine(p_, 6);
        } else if (norwegian_ || layout_ != 1) {
            common::emptyLine(p_, 9);
        }
        if (norwegian_)
            common::emptyLine(p_, 9);
        p_.setFontSize(9);
    }

    // A rebate amount as printed: minus its value, placed by the leading
    // number of that negative text.
    static Reading negative(const std::string& amount, const char* what)
    {
        const rt::Currency value = -invoicing::requiredAmount(amount, what);
        return Reading{value, rt::val(rt::format(value, "######.00"))};
    }

    // Blocks 15 and 16: the rule, then the totals at 10 points, bold.
    void totals()
    {
        rule();
        p_.setFontSize(9);
        p_.setForeColor(forms::kBlack);
        p_.print();
        common::emptyLine(p_, 10);
        p_.setFontBold(true);

        const rt::Currency exVat = invoicing::requiredAmount(doc_.totalExVat, "Summa exkl. moms");
        const rt::Currency incVat = toPay();
        const double x = incVat.toDouble();
        const int label = x < 1000 ? 83 : 81;
        const int amount = x < 1000 ? 104 : x < 10000 ? 103 : 102;
        const bool pricesIncludeVat = company_.Text8.text() == "Ja";
        if (norwegian_) {
            totalLine(label, text("Totalt (eks. mva) kr ", "Totally (ex. VAT) "), amount,
                      rt::format(exVat, "#####0.00"));
            if (pricesIncludeVat) {
                common::emptyLine(p_, 10, 2);
                totalLine(label, text("Totalt (inkl. mva) kr ", "Totally (incl. VAT) "), amount,
                          rt::format(incVat, "#####0.00"));
            }
            return;
        }
        totalLine(label, text("Totalt exkl. moms kr ", "Totally ex. VAT "), amount,
                  rt::format(exVat, layout_ == 1 ? "##,###0.00" : "#####0.00"));
        if (pricesIncludeVat) {
            common::emptyLine(p_, 10, 2);
            totalLine(label, text("Totalt (inkl. moms) kr ", "Totally (incl. VAT) "), amount,
                      rt::format(incVat, "##,###0.00"));
        }
    }

    // A total's label and amount on one line: a label that would run into
    // the amount's column starts as far left as it must.
    void totalLine(int label, const std::string& caption, int amount, const std::string& value)
    {
        const printing::FontMetrics metrics = p_.metrics();
        const double columns = metrics.width(caption) / metrics.averageCharWidth();
        const int latest = static_cast<int>(std::floor(amount - columns));
        p_.print(Tab(std::max(1, std::min(label, latest))), caption, Tab(amount), value);
    }

    // The total including VAT as printed: the total to pay in whole kronor
    // when the öre are rounded off, otherwise the exact total. The Norwegian
    // page always prints the exact total.
    rt::Currency toPay() const
    {
        if (norwegian_ || doc_.roundingWhenOn.empty())
            return invoicing::requiredAmount(doc_.totalIncVat, "Summa inkl. moms");
        return invoicing::requiredAmount(doc_.toPayKronor, "Att betala");
    }

    // Block 17: the company's quote text, also when it is empty.
    void quoteText()
    {
        p_.setFontBold(false);
        common::emptyLine(p_, 10, 5);
        p_.setFontSize(11);
        p_.print(Tab(3), company_.Text23.text());
    }

    invoicing::PrintPage& page_;
    printing::Printer& p_;
    const invoicing::DocumentTexts& doc_;
    const settings::Form6& company_;
    const bool norwegian_;
    const bool english_;
    const double layout_;
};

} // namespace

int numberColumn(double regional, double leading, int base)
{
    const double v = leading;
    if (regional >= 0 && v < 10)
        return base;
    if (v >= 10) {
        int digits = 2;
        for (double limit = 100; v >= limit && digits < 7; limit *= 10)
            ++digits;
        return base - (digits - 1);
    }
    int digits = 1;
    for (double limit = -10; v <= limit && digits < 7; limit *= 10)
        ++digits;
    return base - digits;
}

invoicing::DocumentTexts readQuote(const Form3005& q)
{
    invoicing::DocumentTexts t;
    t.kind = "10";
    t.number = q.Text8.text();
    t.customerName = q.Text1.text();
    t.address1 = q.Text2.text();
    t.address2 = q.Text3.text();
    t.postCode = q.Text4.text();
    t.town = q.Text11.text();
    t.deliveryAddress = q.Text19.text();
    t.deliveryPostCode = q.Text21.text();
    t.deliveryTown = q.Text18.text();
    t.customerNumber = q.Text16.text();
    t.contact = q.Text15.text();
    t.ourReference = q.Text13.text();
    t.date = q.Text6.text();
    t.dueDate = q.Text7.text();
    t.deliveryDate = q.Text22.text();
    t.rebate = q.Text5.text();
    for (int j = 0; j < kLines; ++j)
        t.lines[static_cast<std::size_t>(j)] = {q.g[j].text(), q.d[j].text(), q.c[j].text(), q.b[j].text(),
                                                q.a[j].text(), q.e[j].caption(), q.f[j].caption()};
    t.vat = q.Label11.caption();
    t.totalExVat = q.Label17.caption();
    t.totalIncVat = q.Label26.caption();
    t.rebateExVat = q.Label19.caption();
    t.rebateIncVat = q.Label22.caption();
    t.toPayKronor = q.Label31.caption();
    t.roundingWhenOn = q.Label44.caption();
    return t;
}

void TilbudArialSE(invoicing::PrintPage& page) { QuotePage(page, false).print(); }

void TilbudArial(invoicing::PrintPage& page) { QuotePage(page, true).print(); }

namespace {

invoicing::CopyResult printQuote(Form3005& editor, const invoicing::PageLayout& layout)
{
    invoicing::WorkFields work;
    return invoicing::printCopy(editor.app(), readQuote(editor), work, layout);
}

} // namespace

invoicing::CopyResult Form3005::TilbudArialSE() { return printQuote(*this, quotes::TilbudArialSE); }

invoicing::CopyResult Form3005::TilbudArial() { return printQuote(*this, quotes::TilbudArial); }

} // namespace zk::quotes
