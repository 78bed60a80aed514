// The recalculation of the open document (regne), the dates alone (regne2),
// the caption of the percent column (TextPaaslag), and the three fields that
// drive the dates: payment days Text12, invoice date Text6, due date Text7.
//
// regne works on the controls only: it reads the cells, the settings in
// Form6 and the document's two flags, and writes the cells it tidies, the
// line sums, the totals, the dates, the paid box and the amount to pay. It
// opens no window, shows nothing, and stops at its first failure keeping
// what it wrote (a summed cell that is no number leaves the totals as they
// were).
#include "common/document_amounts.h"
#include "invoicing/editor/invoice_editor.h"

#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "platform/system/runtime.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

#include <exception>

namespace zk::invoicing {

namespace {

// "######.00": two decimals, no digit before the separator below one.
std::string amountText(rt::Currency v) { return rt::format(v, "######.00"); }

rt::Currency cellNumber(const forms::TextBox& cell)
{
    return cell.text().empty() ? rt::Currency() : rt::ccur(cell.text());
}

bool isWhole(rt::Currency v) { return v.raw() % 10000 == 0; }

// Payment days as regne and regne2 count them: the leading number, rounded
// half to even; beyond the 16-bit range the date step fails.
int paymentDays(const std::string& text) { return rt::cint(rt::val(text)); }

bool isToday(rt::DateSerial date) { return rt::fix(date) == rt::fix(rt::today()); }

} // namespace

void Form5::regne()
{
    try {
        settings::Form6& settings = app().form<settings::Form6>();

        // 1. Zero cells: the zeros a save writes into empty cells go again.
        for (int j = 0; j < kLines; ++j) {
            if (g[j].text().empty()) {
                for (forms::TextBox* cell : {&d[j], &c[j], &b[j], &a[j]})
                    if (cell->text() == "0")
                        cell->setText("");
            } else if (d[j].text() == "0" && c[j].text() == "0") {
                for (forms::TextBox* cell : {&d[j], &c[j], &b[j], &a[j]})
                    cell->setText("");
                e[j].setCaption("");
                f[j].setCaption("");
            }
        }

        // 2. Default VAT on a complete line without one.
        for (int j = 0; j < kLines; ++j) {
            if (g[j].text().empty() || d[j].text().empty() || c[j].text().empty() || !a[j].text().empty())
                continue;
            std::string vat = rt::format(rt::val(settings.Text4.text()), "####");
            a[j].setText(vat.empty() ? "0" : vat);
        }

        // 3. and 4. The document's two flags, taken once from the settings.
        if (Label64.caption().empty()) {
            if (settings::pricesExcludeVat(app()))
                Label64.setCaption("0");
            else if (settings::pricesIncludeVat(app()))
                Label64.setCaption("1");
        }
        if (Label67.caption().empty()) {
            const std::string& markup = settings.Text45.text();
            if (Text17.text() != status::Order || markup == "Nei" || markup.empty())
                Label67.setCaption("0");
            else if (markup == "Ja")
                Label67.setCaption("1");
        }

        // 5. The lines.
        rt::Currency sumExcl, sumIncl;
        for (int j = 0; j < kLines; ++j) {
            if (g[j].text().empty() || d[j].text().empty() || c[j].text().empty())
                continue;
            const rt::Currency q = rt::ccur(d[j].text());
            const rt::Currency p = rt::ccur(c[j].text());
            const rt::Currency r = cellNumber(b[j]);
            std::string percent = rt::format(r, isWhole(r) ? "######" : "######.00");
            b[j].setText(percent.empty() ? "0" : percent);
            const rt::Currency v = cellNumber(a[j]);
            const std::string& basis = Label64.caption();
            if (basis != "0" && basis != "1")
                continue;
            const common::LineSums sums = common::lineSums(
                q, p, r, v, basis == "1" ? common::PriceBasis::IncludingVat : common::PriceBasis::ExcludingVat,
                Label67.caption() == "1" ? common::PercentMode::Markup : common::PercentMode::Rebate);
            e[j].setCaption(amountText(sums.net));
            f[j].setCaption(amountText(sums.gross));
            sumExcl += sums.net;
            sumIncl += sums.gross;
        }

        // 6. Totals, with the document rebate.
        rt::Currency total;
        if (!Text5.text().empty()) {
            const common::RebatedTotals t = common::rebatedTotals(sumExcl, sumIncl, rt::ccur(Text5.text()));
            Label19.setCaption(amountText(t.rebateExcl));
            Label22.setCaption(amountText(t.rebateIncl));
            Label17.setCaption(amountText(t.excl));
            Label26.setCaption(amountText(t.incl));
            Label11.setCaption(amountText(t.incl - t.excl));
            total = t.incl;
        } else {
            Label19.setCaption("");
            Label22.setCaption("");
            Label17.setCaption(amountText(sumExcl));
            Label26.setCaption(amountText(sumIncl));
            Label11.setCaption(amountText(sumIncl - sumExcl));
            total = sumIncl;
        }

        // 7. Dates: an existing due date stays.
        const int days = paymentDays(Text12.text());
        if (Text7.text().empty() && !Text6.text().empty()) {
            const rt::DateSerial invoiced = rt::cdate(Text6.text());
            if (isToday(invoiced)) {
                Text6.setText(rt::shortDate(rt::today()));
                Text7.setText(rt::shortDate(rt::addDays(rt::today(), days)));
            } else {
                Text7.setText(rt::shortDate(rt::addDays(invoiced, days)));
            }
        }
        if (Text6.text().empty()) {
            Text6.setText(rt::shortDate(rt::today()));
            Text7.setText(rt::shortDate(rt::addDays(rt::today(), days)));
        }

        // 8. Rows without text and quantity lose price, VAT and sums.
        for (int j = 0; j < kLines; ++j) {
            if (!g[j].text().empty() || !d[j].text().empty())
                continue;
            c[j].setText("");
            a[j].setText("");
            e[j].setCaption("");
            f[j].setCaption("");
        }

        // 9. The paid box follows the paid flag (its click handling runs).
        const std::string& paid = Text9.text();
        if (paid == "Ja" || paid == "ja" || paid == "JA" || paid == "j" || paid == "J") {
            Check1.setValue(1);
            Text9.setText("Ja");
        } else {
            Check1.setValue(0);
            Text9.setText("Nej");
        }

        // 10. The amount to pay, in kronor and öre, from the total as shown.
        const bool rounding = settings::oreRounding(app());
        const common::AmountToPay pay = common::amountToPay(total, rounding);
        Label66.setCaption(rt::format(pay.difference, "#####0.00"));
        Label44.setCaption(rounding ? rt::format(pay.difference, "#####0.00") : "");
        Label31.setCaption(rt::format(static_cast<double>(pay.kronor), "#####0"));
        if (rounding)
            Label33.setCaption("00");
        else if (pay.ore >= 0 && pay.ore <= 9)
            Label33.setCaption("0" + std::to_string(pay.ore));
        else
            Label33.setCaption(rt::format(static_cast<double>(pay.ore), "######"));
    } catch (const std::exception&) {
        // Stops where it failed; what was written stays.
    }
}

void Form5::regne2()
{
    try {
        const int days = paymentDays(Text12.text());
        if (!Text6.text().empty()) {
            const rt::DateSerial invoiced = rt::cdate(Text6.text());
            if (isToday(invoiced)) {
                Text6.setText(rt::shortDate(rt::today()));
                Text7.setText(rt::shortDate(rt::addDays(rt::today(), days)));
            } else {
                Text7.setText(rt::shortDate(rt::addDays(invoiced, days)));
            }
        } else {
            Text6.setText(rt::shortDate(rt::today()));
            Text7.setText(rt::shortDate(rt::addDays(rt::today(), days)));
        }
    } catch (const std::exception&) {
    }
}

void Form5::TextPaaslag()
{
    const std::string& mode = Label67.caption();
    if (mode == "1")
        Label37.setCaption("Påslag %");
    else if (!mode.empty())
        Label37.setCaption("Rabatt %");
    else if (Text17.text() == status::Order)
        Label37.setCaption(settings::markupInsteadOfDiscount(app()) ? "Påslag %" : "Rabatt %");
}

} // namespace zk::invoicing
