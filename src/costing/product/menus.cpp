// Form515's menus: a new product calculation, deleting the open one,
// printing it; the display options stored in egne (the factor column, the
// sales price 2 panel, the decimals of quantities); the per-piece and
// whole-quantity views; the help over the factor column.
#include "costing/product/product_calculation.h"

#include "common/help_box.h"
#include "costing/module_windows.h"
#include "costing/product/cost_dialogs.h"
#include "costing/store.h"
#include "platform/system/errors.h"

#include <exception>

namespace zk::costing {

namespace {

// The three boxes share left edge and width and stack without a gap, each top being the previous
// top plus its height: 580 + 1210 = 1790, and 1790 + 2600 = 4390. Changing one height means moving
// the boxes below it.
const common::HelpPlace kHelp41{30, 580, 5650, 1210};
const common::HelpPlace kHelp16{30, 1790, 5650, 2600};
const common::HelpPlace kHelp20{30, 4390, 5650, 2370};

// The factor ranges named in these three texts are the ones costGroup sorts by, so a change of the
// ranges there has to be carried into the wording here.
const char* const kFactorHelp41 =
    "Faktorsystemet har flera funktioner och du kan använda det på flera sätt.\r\n"
    "Om du endast vill ha en enkel specifikation i Produktkalkylen, så använder du följande: Faktor 1 = Material, "
    "Faktor 2 = Emballage, Faktor 3 = Arbete.";
const char* const kFactorHelp16 =
    "Om du vill använda Valuta modulen i programmet, så använder du följande:\r\n"
    "Faktor 100 - 199 = Material, hämtar kurs information från Valuta.\r\n"
    "Faktor 200 - 299 = Emballage, hämtar kurs information från Valuta.\r\n"
    "Faktor 300 - 399 = Arbete, hämtar kurs information från Valuta.\r\n"
    "Dessa faktor grupperna används för att definiera Valuta.\r\n"
    "Ex.: En produkt med pris 10:- och faktor 101 (Dollar) kommer i Produkt Kalkylen visas med en pris på kr 10:- x "
    "kursen. Dvs. om kursen är 9 så blir priset 90:- Den sorteras under Material. En produkt med faktor 201 (Dollar) "
    "och pris kr 10:- kommer också få ett pris på kr 90:- men kommer då sorteras under Emballage.";
const char* const kFactorHelp20 =
    "Varugrupper:\r\n"
    "Du har upp till 4000 möjliga varugrupper. Detta är framför allt en bra funktion om du vill ändra priser på "
    "angivna varugrupper.\r\n"
    "Faktor 1000-1999 = Material, Faktor 2000-2999 = Emballage, Faktor 3000-3999 = Arbete.\r\n"
    "Om du på t.ex. varugrupp 1001 skriver in en ändring i % på 5, så kommer alla kostnader med faktor 1001 nu få "
    "en prisökning på 5 %. \r\n"
    "Om en leverantör ofta ökar priserna på en grupp varor med samma %, kan du ge dessa samma varugruppnummer och "
    "ändra priserna på alla på några få sekunder.";

// Text and position are set anew at each call, so whatever the box held before is replaced.
void place(forms::TextBox& box, const common::HelpPlace& at, const char* text)
{
    box.setVisible(true);
    box.move(at.left, at.top, at.width, at.height);
    box.setText(text);
}

} // namespace

// Each pair of display options works in two steps: storeOption records the choice, then the view
// is changed. Since storeOption handles its own failure and returns normally, the view follows the
// menu even when the choice could not be stored.
void Form515::wireMenus()
{
    mny.Click.set([this] { app().show<Form521>(); });
    mdel.Click.set([this] { mdel_Click(); });
    mskriv.Click.set([this] { skriv(); });
    mskrprod.Click.set([this] { skrivprod(); });
    marbeidvis.Click.set([this] {
        storeOption(Label15, "2");
        vis_faktor();
    });
    marbeiddold.Click.set([this] {
        storeOption(Label15, "1");
        skjul_faktor();
    });
    msalgvis.Click.set([this] {
        storeOption(Label11, "2");
        vis_salgspris2();
    });
    msalgskjul.Click.set([this] {
        storeOption(Label11, "1");
        skjul_salgspris2();
    });
    // The stored value is the number of decimals the menu names, "1" or "3". No view procedure
    // belongs to this option; regne is run instead.
    mantal1.Click.set([this] {
        storeOption(Label4, "1");
        regne();
    });
    mantal2.Click.set([this] {
        storeOption(Label4, "3");
        regne();
    });
    Option1.Click.set([this] { byttVisning(); });
    Option2.Click.set([this] { byttVisning(); });
}

// The option goes into egne at once, through the label bound to its field.
void Form515::storeOption(forms::Label& option, const std::string& value)
{
    // The record has to be in edit mode before the caption changes, because updateRecord takes the
    // value from the bound label. If edit fails, the caption keeps its old value; if updateRecord
    // fails, the new caption is already in place.
    try {
        Data11.recordset().edit();
        option.setCaption(value);
        Data11.updateRecord();
    } catch (const std::exception& e) {
        reportFailure(app(), e);
    }
}

// Besides hiding the column, this closes the space it took: the scroll bar moves from 6195 to 5720
// and the right edge of the grid lines from 6465 to 6000. vis_faktor uses the other set of
// numbers, so the two must be changed together.
void Form515::skjul_faktor()
{
    tryEach([this] {
        for (int i = 0; i < kRows; ++i)
            frute[i].setVisible(false);
        Label18[0].setVisible(false);
        for (int k : {0, 1, 3, 10, 8, 7})
            Label9[k].setVisible(false);
        Text5.setVisible(false);
        Text3.setVisible(false);
        Line14[2].setVisible(false);
        // An empty Text4 also tells skriv to leave the factor column out of the printout.
        Text4.setText("");
        Samlingscroll.setLeft(5720);
        Line11[0].setPoints(6000, Line11[0].y1(), 6000, Line11[0].y2());
        // Only the right end moves; the left end and both heights are taken from the line itself.
        Line9[0].setPoints(Line9[0].x1(), Line9[0].y1(), 6000, Line9[0].y2());
        Line14[0].setPoints(Line14[0].x1(), Line14[0].y1(), 6000, Line14[0].y2());
    });
}

// Brings back the factor cells, their heading and the wider grid. The Label9 captions, Text5,
// Text3 and Line14[2], which skjul_faktor hides, are not shown again here.
void Form515::vis_faktor()
{
    tryEach([this] {
        for (int i = 0; i < kRows; ++i)
            frute[i].setVisible(true);
        Label18[0].setVisible(true);
        Samlingscroll.setLeft(6195);
        Line11[0].setPoints(6465, Line11[0].y1(), 6465, Line11[0].y2());
        Line9[0].setPoints(Line9[0].x1(), Line9[0].y1(), 6465, Line9[0].y2());
        Line14[0].setPoints(Line14[0].x1(), Line14[0].y1(), 6465, Line14[0].y2());
        // skriv compares this with exactly "1" to decide whether to print the factor column.
        Text4.setText("1");
    });
}

void Form515::skjul_salgspris2()
{
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &Label1[13], &Label1[14], &Label1[15], &Label38, &Label9[11], &Label9[4], &Text32, &Text33, &Text34,
             &Text35, &Shape4, &Line4})
        c->setVisible(false);
}

// The control list must match that of skjul_salgspris2, or a control would stay behind after
// hiding.
void Form515::vis_salgspris2()
{
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &Label1[13], &Label1[14], &Label1[15], &Label38, &Label9[11], &Label9[4], &Text32, &Text33, &Text34,
             &Text35, &Shape4, &Line4})
        c->setVisible(true);
    // The print quantities give way to this panel. Only their visibility changes: skrivprod still
    // reads the texts of Text46, Text47 and Text48.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label57, &Label58, &Label59, &Label60, &Text46,
                                                                   &Text47, &Text48})
        c->setVisible(false);
}

// "Per st." and "Totalt" show one of the two sets of result fields.
void Form515::byttVisning()
{
    // Both lists follow the same order, so Text50 and Text1 are the same figure per piece and in
    // total. Only visibility is switched here, no value is computed; Enter in Text26 looks at
    // whether Text13 is visible to choose the next field.
    forms::TextBox* perPiece[] = {&Text50, &Text30, &Text49, &Text31, &Text12,
                                  &Text14, &Text7,  &Text25, &Text26, &Text13};
    forms::TextBox* total[] = {&Text1, &Text17, &Text10, &Text11, &Text6, &Text23, &Text18, &Text22, &Text19, &Text21};
    bool showPerPiece;
    // Option1 is asked first, and with neither button set the fields stay as they are.
    if (Option1.value())
        showPerPiece = true;
    else if (Option2.value())
        showPerPiece = false;
    else
        return;
    for (forms::TextBox* box : perPiece)
        box->setVisible(showPerPiece);
    for (forms::TextBox* box : total)
        box->setVisible(!showPerPiece);
}

void Form515::visFaktorHjelp()
{
    // With help texts switched off the boxes are left untouched, neither filled nor moved.
    if (!common::helpTextsOn(app()))
        return;
    place(Text41, kHelp41, kFactorHelp41);
    place(Text16, kHelp16, kFactorHelp16);
    place(Text20, kHelp20, kFactorHelp20);
}

// ---------------------------------------------------------------- deleting

void Form515::mdel_Click()
{
    // The second button, No, is the default, so a hasty Enter keeps the calculation, as does every
    // answer other than Yes.
    if (app().msgBox("Är du säker på att du vill ta bort kalkylen?",
                     forms::mb::YesNo | forms::mb::DefaultButton2) != forms::mb::Yes)
        return;
    slett_kalkyle();
}

// The calculation, its lines and its simulation go together, or nothing
// goes; the costs stay in the cost list.
void Form515::slett_kalkyle()
{
    try {
        // The four statements share one scope, and a failure before commit leads to the catch
        // below, which leaves the window and the simulation as they were.
        CalcScope scope;
        mustRun(tmp_query("DELETE * FROM Produktsamling WHERE Produkt = ?", {current_prod}));
        mustRun(tmp_query("DELETE * FROM Produkt WHERE Produkt = ?", {current_prod}));
        mustRun(tmp_query("DELETE * FROM sam_kalk_linjer WHERE navn = ?", {current_prod}));
        mustRun(tmp_query("DELETE * FROM Samenligne_kalk WHERE Produkt = ?", {current_prod}));
        scope.commit();
    } catch (const std::exception& e) {
        reportFailure(app(), e);
        return;
    }
    // Done only after the commit, and before lesinn_form, while current_prod still names the
    // deleted calculation.
    stangProduktSimulering(app(), current_prod);
    // The deletion is already committed here, so a failure while refreshing the window does not
    // undo it and is not reported.
    try {
        lesinn_form();
        // When calculations remain, the first in the list is selected and the clearing below is
        // skipped.
        if (har_produkt) {
            Produktbox.setListIndex(0);
            return;
        }
        // Nothing is left to read in, so the store is emptied by hand over its whole length. The
        // names matter most: the printouts and skalaOmLinjer tell an unused line by its empty
        // name.
        for (int j = 0; j < kMaxLines; ++j) {
            kost_navn[j].clear();
            kost_enhet[j].clear();
            kost_antall[j] = kost_pris[j] = kost_sum[j] = {};
            kost_faktor[j] = 0;
        }
        // isNewRow compares against this count, so with 0 the first visible row already counts as
        // a new one.
        ant_kostnader = 0;
        vis_kostrader(0);
        current_prod.clear();
        blanke_hode();
    } catch (const std::exception&) {
    }
}

} // namespace zk::costing
