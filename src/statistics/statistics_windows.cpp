/*
 * Lays out the chooser and the two criteria windows and wires their buttons to the windows and
 * pickers they open. Both criteria windows place their product step through placeProductStep and
 * pass the remaining steps to placeRangeAndResults, each with its own top. A picker is shown first
 * and its buttons are then switched for the window that asked; the chosen name comes back later
 * through hentProdukt or hentKunde, which write it into that window's text box.
 */
#include "statistics/statistics_windows.h"

#include "common/look.h"
#include "customers/customer_picker.h"
#include "platform/forms/window_registry.h"
#include "pricelist/product_picker.h"

namespace zk::statistics {

namespace {

// The product step of a criteria window from `top` down: its instruction,
// "En produkt" with the picker's button, the chosen product, and "Vis for
// alle produkter" with its caption.
void placeProductStep(SalesCriteria& w, forms::Label& number, forms::Label& instruction, const char* text,
                      forms::CommandButton& finnProdukt, forms::Label& allCaption, const char* allText, int top)
{
    // The labels and the button come in as parameters because the two windows use different
    // members for them: Label7 is the caption for all products in Form47 but the instruction in
    // Form51. Everything is offset from top, so 720 puts Text6 at 1530 and 1980 puts it at 2790.
    number.move(240, top, 300, 255);
    instruction.move(540, top, 4400, 255);
    instruction.setCaption(text);
    instruction.setFont(common::arial(8.25, true));
    w.Check3.move(540, top + 390, 255, 255);
    w.Label8.move(840, top + 405, 1200, 255);
    common::placeButton(finnProdukt, "Finn Produkt", 2430, top + 330, 1455, 375);
    w.Text6.move(540, top + 810, 4275, 285);
    w.Check2.move(540, top + 1230, 255, 255);
    allCaption.move(840, top + 1245, 4000, 255);
    allCaption.setCaption(allText);
}

// The product picker's "Hent inn" for the window that asked. Both buttons
// stand in one place, so the other window's is hidden: the product goes to
// the window whose "Finn Produkt" was pressed last.
void offerHentInn(forms::CommandButton& asked, forms::CommandButton& other)
{
    other.setVisible(false);
    asked.setVisible(true);
}

} // namespace

Form48::Form48(forms::Application& app) : Form(app, "Form48")
{
    setCaption("Salgsstatistikk");
    setClientSize(4890, 1605);
    borderStyle = 3;
    maxButton = false;
    minButton = false;
    setFont(common::arial());

    Label1.move(240, 240, 4410, 255);
    Label1.setCaption("Velg statistikk per produkt eller kunde");
    Label1.setFont(common::arial(9.75, true));
    Label1.setAlignment(2);
    // Three buttons of 1335 fit the client width of 4890 with margins of 240 and gaps of 202 and
    // 203; a new width means new positions for them.
    common::placeButton(Command1, "Produkt", 240, 840, 1335, 420);
    Command1.Click.set([this] {
        // Written this->app() because the constructor's parameter app hides the method, and the
        // handler runs long after that parameter's scope has ended.
        this->app().show<Form47>();
        unload();
    });
    common::placeButton(Command2, "Kunde", 1777, 840, 1335, 420);
    Command2.Click.set([this] {
        this->app().show<Form51>();
        unload();
    });
    common::placeButton(Command3, "Avbryt", 3315, 840, 1335, 420);
    Command3.setCancel(true);
    Command3.Click.set([this] { unload(); });
}

void Form48::Form_Load() { centre(0); }

Form47::Form47(forms::Application& app) : SalesCriteria(app, "Form47", Kind::PerProduct)
{
    setCaption("Salgstatistikk per Produkt");
    setClientSize(9045, 5580);
    Label1.move(240, 180, 8565, 375);
    Label1.setCaption("Salgstatistikk per Produkt");
    placeProductStep(*this, Label10, Label9, "Trykk Finn Produkt og hent fra listen", Command5, Label7,
                     "Vis for alle produkter. NB! Kan ta lang tid", 720);
    // This step number and the step itself get the same 2460 and must move together. The product
    // step above ends at 720 + 1245 + 255 = 2220.
    Label11.move(240, 2460, 300, 255);
    placeRangeAndResults(2460);
    Command5.Click.set([this] {
        auto& picker = this->app().show<pricelist::Form10>();
        // Both buttons belong to the picker; its Command5 is not this window's Command5. The first
        // argument is the button left visible, and Form51 passes the pair the other way round.
        offerHentInn(picker.Command4, picker.Command5);
    });
}

Form51::Form51(forms::Application& app) : SalesCriteria(app, "Form51", Kind::PerCustomer)
{
    setCaption("Salgstatistikk per Kunde");
    setClientSize(8925, 6300);
    Label1.move(240, 180, 8445, 375);
    Label1.setCaption("Salgstatistikk per Kunde");

    // The customer step takes the members that Form47 uses for its product step, Command5
    // included, so "Finn Produkt" is Command4 here. It ends at 1500 + 285 = 1785, above the
    // product step at 1980.
    Label10.move(240, 720, 300, 255);
    Label9.move(540, 720, 4400, 255);
    Label9.setCaption("Trykk Velg Kunde og hent fra listen");
    Label9.setFont(common::arial(8.25, true));
    common::placeButton(Command5, "Velg Kunde", 540, 1050, 1455, 375);
    Text22.move(540, 1500, 4275, 285);

    placeProductStep(*this, Label11, Label7, "Trykk Finn Produkt og hent produkt fra listen", Command4, Label20,
                     "Vis for alle produkter. NB! Kan ta lang tid.", 1980);
    Label21.setCaption("3.");
    Label21.setFont(common::arial(9.75, true));
    Label21.move(240, 3690, 300, 255);
    placeRangeAndResults(3690);

    Command4.Click.set([this] {
        auto& picker = this->app().show<pricelist::Form10>();
        offerHentInn(picker.Command5, picker.Command4);
    });
    Command5.Click.set([this] {
        auto& picker = this->app().show<customers::Form7>();
        picker.Command1.setVisible(false);
        picker.Command3.setVisible(true);
    });
}

void Form51::closePickers()
{
    // The base's closing still runs; the customer picker is added here because Command5 of this
    // window opens it.
    SalesCriteria::closePickers();
    app().unload<customers::Form7>();
}

void hentProdukt(forms::Application& app, SalesCriteria::Kind kind, const std::string& name)
{
    // With both criteria windows open, kind alone decides which one gets the name. If that window
    // has been closed meanwhile, the choice is dropped without a message.
    if (kind == SalesCriteria::Kind::PerProduct && app.isLoaded<Form47>())
        app.form<Form47>().Text6.setText(name);
    else if (kind == SalesCriteria::Kind::PerCustomer && app.isLoaded<Form51>())
        app.form<Form51>().Text6.setText(name);
}

void hentKunde(forms::Application& app, const std::string& name)
{
    // Text22 is what Form51::customer() returns, so the name written here replaces the customer
    // chosen before.
    if (app.isLoaded<Form51>())
        app.form<Form51>().Text22.setText(name);
}

ZK_WINDOW(Form48);
ZK_WINDOW(Form47);
ZK_WINDOW(Form51);

} // namespace zk::statistics
