// Form515's computation: regne works forward from the cost lines, the
// quantity, the waste, the TB percent (Text15), the VAT and the discount of
// sales price 2; the four reverse procedures work out the TB percent that a
// typed price or TB amount gives, and regne follows each of them.
//
// Every step reads its fields as four-decimal numbers; a field it cannot
// read ends the procedure there, keeping what it wrote (each runs inside
// one handler that ends it silently). A result outside the Currency range
// ends it the same way.
#include "costing/product/product_calculation.h"

#include "platform/system/errors.h"

#include <exception>

namespace zk::costing {

namespace {

using rt::Currency;

const Currency kZero{};
const Currency kHundred = Currency::fromInt(100);

// A fraction (a floating number) rounded to four decimals.
Currency rounded(double v) { return Currency::fromDouble(v); }

std::string money(Currency v) { return rt::format(v, "#####.00"); }
std::string money(double v) { return rt::format(v, "#####.00"); }

// The number of a field in the tests "above zero", "zero", "below 100":
// an empty field counts as 0, any other text must be a number.
Currency tested(const forms::TextBox& field) { return field.text().empty() ? kZero : Form515::tall(field); }

} // namespace

Currency Form515::tall(const forms::TextBox& field) { return rt::ccur(field.text()); }

// Steps 1 to 6: the group sums, waste, the cost of the batch and per piece,
// with the fields of steps 4 and 6 and kost_sum of every line that counts.
// Forward (regne) sets the module values and puts "0" into an empty waste
// field; a reverse procedure keeps its sums to itself and leaves the field.
Form515::CostStep Form515::kostnadssteg(bool forward)
{
    CostStep c;
    Currency waste;
    if (Text29.text().empty()) {
        if (forward)
            Text29.setText("0");
    } else {
        waste = tall(Text29);
    }
    if (forward)
        svinn_pst = waste;
    Currency* sums[] = {&c.material, &c.emballage, &c.arbete};
    for (int group = 1; group <= 3; ++group) {
        for (int j = 0; j < kMaxLines; ++j) {
            if (kost_navn[j].empty() || kost_antall[j] < kZero || costGroup(kost_faktor[j]) != group)
                continue;
            const Currency amount = kost_antall[j] * kost_pris[j];
            kost_sum[j] = amount;
            *sums[group - 1] += amount;
        }
    }
    c.kost = c.arbete + c.emballage + c.material;
    const Currency withWaste = rounded(c.kost.toDouble() * (waste.toDouble() + 100) / 100);
    c.svinn = withWaste - c.kost;
    c.kost = withWaste;
    Text6.setText(money(c.kost));

    double materialSt, emballageSt, arbeteSt, svinnSt;
    const Currency quantity = tested(Text2);
    if (quantity > kZero) {
        if (forward)
            ant_st = quantity;
        c.perPiece = c.kost / quantity;
        const double q = quantity.toDouble();
        emballageSt = c.emballage.toDouble() / q;
        svinnSt = c.svinn.toDouble() / q;
        arbeteSt = c.arbete.toDouble() / q;
        materialSt = c.material.toDouble() / q;
    } else {
        c.perPiece = c.kost;
        emballageSt = c.emballage.toDouble();
        svinnSt = c.svinn.toDouble();
        arbeteSt = c.arbete.toDouble();
        materialSt = c.material.toDouble();
    }
    if (forward) {
        sum_material = c.material;
        sum_emballage = c.emballage;
        sum_arbete = c.arbete;
        sum_svinn = c.svinn;
        sum_kost = c.kost;
        kost_per_st = c.perPiece;
        material_st = materialSt;
        emballage_st = emballageSt;
        arbete_st = arbeteSt;
        svinn_st = svinnSt;
    }
    Text12.setText(money(c.perPiece));
    Text31.setText(money(svinnSt));
    Text30.setText(money(emballageSt));
    Text49.setText(money(arbeteSt));
    Text50.setText(money(materialSt));
    return c;
}

Currency Form515::medMoms(Currency eks)
{
    const Currency vat = tested(Text26);
    if (vat > kZero)
        return rounded(eks.toDouble() * (100 + vat.toDouble()) / 100);
    return eks;
}

// Step 9 for a price excluding VAT: sales price 2, its TB and TB percent.
void Form515::salgspris2(Currency eks, Currency perPiece, bool forward)
{
    const Currency discount = Text35.text().empty() ? kZero : tall(Text35);
    const Currency price = rounded(eks.toDouble() * (100 - discount.toDouble()) / 100);
    Text33.setText(money(price));
    const Currency tb = price - perPiece;
    Text34.setText(money(tb));
    const Currency percent = tb > kZero ? kHundred * tb / price : kZero;
    Text32.setText(money(percent));
    if (forward) {
        avslag_pst = discount;
        pris2 = price;
        pris2_db_belop = tb;
        pris2_db_pst = percent;
    }
}

void Form515::regne()
{
    try {
        kostnadssteg(true);

        // 7. Prices from the TB percent. A TB percent below 0 (a price typed
        // below the cost) gives its price by the same rule, so the typed
        // price comes back.
        const Currency t = tall(Text15);
        bool vatStep = true;
        if (t == kZero) {
            db_pst = t;
            pris_eks = kost_per_st;
            db_belop = kZero;
            Text14.setText(money(kZero));
            Text25.setText(money(pris_eks));
        } else if (t < kHundred) {
            db_pst = t;
            pris_eks = rounded(100 * kost_per_st.toDouble() / (100 - db_pst.toDouble()));
            db_belop = pris_eks - kost_per_st;
            Text7.setText(rt::format(db_pst, "#####.0"));
            Text14.setText(money(db_belop));
            Text25.setText(money(pris_eks));
        } else {
            app().msgBox("Täckningsbidragprocenten kan inte vara större än 99.99 %");
            vatStep = false;
        }
        // 8. VAT.
        if (vatStep) {
            const Currency vat = tested(Text26);
            if (vat > kZero) {
                moms_pst = vat;
                pris_inkl = rounded(pris_eks.toDouble() * (100 + moms_pst.toDouble()) / 100);
            } else {
                moms_pst = kZero;
                pris_inkl = pris_eks;
            }
            Text13.setText(money(pris_inkl));
        }
        // 9. Sales price 2.
        salgspris2(pris_eks, kost_per_st, true);
        // 10. The batch's group sums.
        Text1.setText(money(sum_material));
        Text11.setText(money(sum_svinn));
        Text17.setText(money(sum_emballage));
        Text10.setText(money(sum_arbete));
        // 11. From here on the prices are the two-decimal ones shown.
        db_belop = tall(Text14);
        pris_eks = tall(Text25);
        pris_inkl = tall(Text13);
        ant_st = tall(Text2);
        // 12. The batch prices: the shown per-piece price times the quantity.
        Text23.setText(money(ant_st * db_belop));
        Text22.setText(money(ant_st * pris_eks));
        Text21.setText(money(ant_st * pris_inkl));
        // 13.
        Text19.setText(Text26.text());
        Text18.setText(Text7.text());
        vis_kostrader(Samlingscroll.value());
    } catch (const std::exception&) {
        // Ends where it could not go on.
    }
}

void Form515::regne_salginkmva()
{
    try {
        const Currency cost = kostnadssteg(false).perPiece;
        const Currency inkl = tall(Text13);
        const Currency vat = tested(Text26);
        const Currency eks = vat > kZero ? rounded(inkl.toDouble() / ((100 + vat.toDouble()) / 100)) : inkl;
        const Currency tb = eks - cost;
        const Currency percent = eks != kZero ? kHundred * tb / eks : kZero;
        Text15.setText(rt::format(percent, "##.0000000000"));
        Text7.setText(rt::format(percent, "##.0"));
        Text14.setText(money(tb));
        Text25.setText(money(eks));
    } catch (const std::exception&) {
    }
}

void Form515::regne_db_kr()
{
    try {
        const Currency cost = kostnadssteg(false).perPiece;
        const Currency tb = tall(Text14);
        const Currency eks = tb + cost;
        const Currency percent = eks > kZero ? kHundred * tb / eks : kZero;
        Text15.setText(rt::format(percent, "########.0000000000"));
        Text7.setText(rt::format(percent, "######.0"));
        Text14.setText(rt::format(tb, "#######.00"));
        Text25.setText(money(eks));
        Text13.setText(money(medMoms(eks)));
        salgspris2(eks, cost, false);
        vis_kostrader(Samlingscroll.value());
    } catch (const std::exception&) {
    }
}

void Form515::regne_salgxmva()
{
    try {
        const Currency cost = kostnadssteg(false).perPiece;
        const Currency eks = tall(Text25);
        const Currency tb = eks - cost;
        const Currency percent = eks != kZero ? kHundred * tb / eks : kZero;
        Text15.setText(rt::format(percent, "##.000000000000"));
        Text7.setText(rt::format(percent, "##.0"));
        Text14.setText(money(tb));
        Text13.setText(money(medMoms(eks)));
    } catch (const std::exception&) {
    }
}

void Form515::regne_db_prosent()
{
    try {
        if (Text7.text() == Text8.text())
            return;
        Text15.setText(Text7.text());
        const Currency cost = kostnadssteg(false).perPiece;
        const Currency t = tall(Text15);
        if (t >= kHundred) {
            app().msgBox("Täckningsbidragsprocenten kan inte vara större än 99 %");
            return;
        }
        if (t < kZero)
            return;
        Currency eks = cost;
        if (t > kZero)
            eks = rounded(100 * cost.toDouble() / (100 - t.toDouble()));
        Text14.setText(money(eks - cost));
        Text25.setText(money(eks));
        Text13.setText(money(medMoms(eks)));
    } catch (const std::exception&) {
    }
}

} // namespace zk::costing
