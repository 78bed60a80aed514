// Form502's menus and buttons: choosing a calculation, a new one, the
// refresh from the lines' sources, deleting, printing, going back; and
// storing the totals (lagre_produkt) and copying lines and fixed costs into
// a new calculation.
#include "costing/sheet/calculation_sheet.h"

#include "costing/launcher.h"
#include "costing/sheet/sheet_dialogs.h"
#include "costing/store.h"
#include "invoicing/journal/document_dialogs.h"
#include "platform/system/errors.h"
#include "pricelist/stock_questions.h"

#include <exception>
#include <utility>

namespace zk::costing {

void Form502::wireMenus()
{
    Produktbox.Click.set([this] { Produktbox_Click(); });
    mny.Click.set([this] { app().show<Form514>(); });
    mopp.Click.set([this] { oppdatere_prod(); });
    update.Click.set([this] { oppdatere_prod(); });
    mdel.Click.set([this] { taBortKalkyl(); });
    slett.Click.set([this] { taBortKalkyl(); });
    mskriv.Click.set([this] { skriv(); });
    mavsluta.Click.set([this] {
        // Back without storing the totals; typing a conflict kept stays.
        if (!kept_.nothingWaits())
            return;
        forms::Application& program = app();
        tryEach([&program] { program.show<Form510>(); }, [this] { unload(); });
    });
    mlägg.Click.set([this] { tryEach([this] { app().show<Form524>(); }); });
    mberäkna.Click.set([this] { tryEach([this] { app().show<Form506>(); }); });
}

void Form502::Produktbox_Click()
{
    if (valjerTillbaka_)
        return;
    const std::string chosen = Produktbox.text();
    if (chosen != current_prod) {
        if (!lagre_produkt()) {
            // The open calculation stays, as the user answered.
            valjerTillbaka_ = true;
            tryEach([this] { Produktbox.setText(current_prod); });
            valjerTillbaka_ = false;
            return;
        }
        current_prod = chosen;
        Samlingscroll.setValue(0);
        blanke();
    }
    lesKalkRad();
    lesinn_kalkyl(current_prod);
}

// "Tillbaka": the totals stored, the launcher shown, the sheet closed.
void Form502::Command1_Click()
{
    forms::Application& program = app();
    if (!lagre_produkt())
        return;
    tryEach([&program] { program.show<Form510>(); }, [this] { unload(); });
}

// ---------------------------------------------------------------- totals

void Form502::lesKalkRad()
{
    try {
        kalkRad_.read("kalk", {"totcost", "totprice"}, "navn = ?", {current_prod});
        kalkNavn_ = current_prod;
        changedHere_ = false;
    } catch (const std::exception&) {
        // Unread, the totals are not written back.
        kalkRad_.forget();
        kalkNavn_.clear();
    }
}

void Form502::lesinn_lagrad()
{
    lesKalkRad();
    lesinn_kalkyl(current_prod);
    if (!kalkRad_.empty() || current_prod.empty())
        return;
    visForstaLagrade(*this);
}

void Form502::showStoredAfterReplacement()
{
    kept_.shownAsStored();
    // A calculation the files no longer hold gives way to the first stored.
    listStoredKeepingOpen(*this, valjerTillbaka_);
    blanke();
    lesinn_lagrad();
}

void Form502::skrivfel(const std::exception& e, bool line, std::function<void()> again)
{
    data::WayOn way = data::WayOn::OtherFailure;
    if (kept_.failed(app(), e, std::move(again), &way))
        return;
    if (way == data::WayOn::ReadAnew)
        lesinn_lagrad();
    else if (line)
        lesinn_produkt(current_prod);
    else
        lesinn_kostnad(current_prod);
}

bool Form502::lagre_produkt()
{
    if (!kept_.nothingWaits())
        return false;
    if (Label7.caption().empty())
        Label7.setCaption("0");
    if (Label10.caption().empty())
        Label10.setCaption("0");
    // Without a row read for it there is nothing to store.
    if (current_prod.empty() || kalkRad_.empty() || kalkNavn_ != current_prod)
        return true;
    // The lines shown are the lines stored, and the totals shown the ones
    // stored: nothing to write.
    if (!linjer_.othersWroteSince()) {
        try {
            if (data::Value(toStored(rt::ccur(Label7.caption()))) == kalkRad_.value(0, "totcost") &&
                data::Value(toStored(rt::ccur(Label10.caption()))) == kalkRad_.value(0, "totprice"))
                return true;
        } catch (const std::exception&) {
            // Told below.
        }
    }
    bool tooLarge = false;
    try {
        // The totals of the lines as stored, written while no other
        // program can change them.
        CalcScope scope;
        if (linjer_.othersWroteSince())
            lesinn_produkt(current_prod);
        if (Label7.caption().empty())
            Label7.setCaption("0");
        if (Label10.caption().empty())
            Label10.setCaption("0");
        try {
            verdi_totcost = toStored(rt::ccur(Label7.caption()));
            verdi_totprice = rt::ccur(Label10.caption());
            (void)toStored(verdi_totprice);
        } catch (const std::exception&) {
            tooLarge = true;
        }
        if (!tooLarge) {
            // Totals of the lines as stored now hold what another program
            // stored in its lines: they take the place of the totals it
            // stored for them. Without anything changed here they give way
            // to its totals, and lines that could not be read anew leave
            // the question to the user.
            const auto over = !changedHere_                 ? ShownRows::OverOthers::WriteNothing
                              : linjer_.othersWroteSince() ? ShownRows::OverOthers::Raise
                                                           : ShownRows::OverOthers::WriteOver;
            kalkRad_.write(0, {{"totcost", verdi_totcost}, {"totprice", toStored(verdi_totprice)}}, over);
            scope.commit();
            changedHere_ = false;
        }
    } catch (const std::exception& e) {
        return leavesAfterWriteFailure(app(), e, [this] { lesinn_lagrad(); });
    }
    if (tooLarge)
        app().msgBox(kSheetCannotStore);
    return true;
}

// ---------------------------------------------------------------- copies

void Form502::kopiere_prod(const std::string& target)
{
    for (int i = 0; i < ant_kostnader && i < kSheetLines; ++i) {
        const auto stored = readCalc("SELECT Type, cost, price FROM kalk_produkt WHERE navn = ? AND produkt = ? "
                                     "ORDER BY rowid LIMIT 1",
                                     {current_prod, linje_produkt[i]});
        if (stored.empty())
            continue;
        mustRun(tmp_query("INSERT INTO kalk_produkt VALUES (?, ?, ?, ?, ?, ?)",
                          {target, linje_produkt[i], toStored(linje_antall[i]), stored[0][0], stored[0][1],
                           stored[0][2]}));
    }
}

void Form502::kopiere_kost(const std::string& target)
{
    for (int i = 0; i < ant_fastkost && i < kSheetFixedCosts; ++i)
        mustRun(tmp_query("INSERT INTO kalk_kostnad VALUES (?, ?, ?)",
                          {target, fast_kostnad[i], toStored(fast_pris[i])}));
}

// ---------------------------------------------------------------- the refresh

void Form502::oppdatere_prod()
{
    struct Update {
        std::string produkt;
        data::Value cost, price;
    };
    std::vector<Update> updates;
    try {
        const auto lines =
            readCalc("SELECT produkt, Type FROM kalk_produkt WHERE navn = ? ORDER BY rowid", {current_prod});
        for (const auto& line : lines) {
            const std::string produkt = data::displayText(line[0]);
            const std::string type = data::displayText(line[1]);
            if (type == "k") {
                if (innehallerApen(produkt)) {
                    app().msgBox("Kalkylen " + produkt +
                                 " kan inte uppdateras, eftersom den är eller innehåller den öppna kalkylen.");
                    continue;
                }
                const auto rows = readCalc("SELECT totcost, totprice FROM kalk WHERE navn = ?", {produkt});
                if (rows.empty())
                    app().msgBox("Kalkylen " + produkt + " finns inte längre, så den kan inte uppdateras.");
                else
                    updates.push_back({produkt, toStored(fromStored(rows[0][0])), toStored(fromStored(rows[0][1]))});
            } else if (type == "o") {
                const auto rows = readCalc("SELECT Prstk, Salgxmva FROM Produkt WHERE Produkt = ?", {produkt});
                if (rows.empty())
                    app().msgBox("Produktet " + produkt + " finns inte längre, så den kan inte uppdateras.");
                else
                    updates.push_back({produkt, toStored(fromStored(rows[0][0])), toStored(fromStored(rows[0][1]))});
            } else if (type == "p") {
                const auto rows = readCalc("SELECT innpris, utpris FROM produktliste WHERE produkt = ?", {produkt});
                if (rows.empty()) {
                    app().msgBox("Produktet " + produkt +
                                 " från Produkt Listan finns inte längre, så den kan inte uppdateras.");
                } else if (const auto prices = listProductPrices(app(), produkt, data::displayText(rows[0][0]),
                                                                 data::displayText(rows[0][1]))) {
                    updates.push_back({produkt, prices->cost, prices->price});
                }
            }
        }
        // The new costs and prices are stored together, or none is.
        CalcScope scope;
        for (const Update& u : updates)
            mustRun(tmp_query("UPDATE kalk_produkt SET cost = ?, price = ? WHERE navn = ? AND produkt = ?",
                              {u.cost, u.price, current_prod, u.produkt}));
        scope.commit();
        changedHere_ = changedHere_ || !updates.empty();
    } catch (const std::exception& e) {
        reportFailure(app(), e);
    }
    lesinn_produkt(current_prod);
}

// ---------------------------------------------------------------- deleting

void Form502::taBortKalkyl()
{
    if (app().msgBox("Är du säker på att du vill ta bort denna kalkyl?",
                     forms::mb::YesNo | forms::mb::DefaultButton2) != forms::mb::Yes)
        return;
    slett_kalkyle();
}

// The calculation, its lines and its fixed costs go together, or nothing
// goes.
void Form502::slett_kalkyle()
{
    if (current_prod.empty())
        return;
    try {
        CalcScope scope;
        mustRun(tmp_query("DELETE * FROM kalk_produkt WHERE navn = ?", {current_prod}));
        mustRun(tmp_query("DELETE * FROM kalk WHERE navn = ?", {current_prod}));
        mustRun(tmp_query("DELETE * FROM kalk_kostnad WHERE navn = ?", {current_prod}));
        scope.commit();
    } catch (const std::exception& e) {
        reportFailure(app(), e);
        return;
    }
    tryEach([this] { kalkyledata.refresh(); });
    lesinn_form();
    if (har_produkt) {
        tryEach([this] { Produktbox.setListIndex(0); });
        return;
    }
    tomArk();
}

// No calculation left: the sheet empty, its rows and totals blank.
void Form502::tomArk()
{
    for (int n = 0; n < kSheetLines; ++n) {
        linje_produkt[n].clear();
        linje_type[n].clear();
    }
    for (int n = 0; n < kSheetFixedCosts; ++n)
        fast_kostnad[n].clear();
    räkna();
    for (forms::Label* label : {&Label4, &Label7, &Label10, &Label28, &Label30, &Label32, &Label35[0], &Label35[1]})
        label->setCaption("");
    current_prod.clear();
    ant_kostnader = 0;
    ant_fastkost = 0;
    Samlingscroll.setRange(0, 1);
    kostnadscroll.setRange(0, 1);
    vis_produktrader(Samlingscroll.value());
    vis_fastkostrader(kostnadscroll.value());
}

// ---------------------------------------------------------------- reached by nothing

void Form502::aapne_faktura()
{
    tryEach([this] { app().show<invoicing::Form16>(); });
}

void Form502::aapne_historik()
{
    if (Label11.visible()) {
        app().msgBox(" Historik kan inte öppnas när jämförelse pågår");
        return;
    }
    tryEach([this] { app().show<pricelist::Form12>(); });
}

} // namespace zk::costing
