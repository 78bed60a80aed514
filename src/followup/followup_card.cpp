/*
 * Runs the follow-up card for customers: the shared register card takes its wording from
 * kFollowUpCard, and Form1001 adds the module's buttons and chooses the windows they lead to.
 * Filing a customer starts in Command22_Click. With a date in Text12 it goes straight to
 * fileOnList; otherwise the calendar opens and its pick comes back through dateInMode, which fills
 * Text12 before filing. fileOnList writes the entry through hidden labels bound to Data3, which
 * has a database of its own. Form1003 hands a confirmed deletion back to the card, while
 * FormMsgF1008 only informs.
 */
#include "followup/followup_card.h"

#include "common/control_lists.h"
#include "common/look.h"
#include "followup/address_updates.h"
#include "followup/customer_overview.h"
#include "followup/followup_list.h"
#include "followup/search_list.h"
#include "followup/todays_notice.h"
#include "followup/todo_list.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "messages/storage_failure.h"
#include "platform/forms/window_registry.h"
#include "platform/system/runtime.h"

#include <exception>

namespace zk::followup {

namespace {

constexpr const char* kSavedFirst = "Kunden måste först sparas";

// What a search on most options says; "Nästa Kontakt", "Telefon" and
// "Mobil" say it their own way.
constexpr SearchNotices kAsPostCode{
    {"Det finns inte något med denna text", "Det finns ingen kund som är registrerad med denna söktext."},
    {"Det finns inte något med denna text", "Det finns inte några fler kunder med denna text."}};
// The caller supplies only the text for a number that is found nowhere; the answer when there are
// no further matches is the same for both phone entries.
constexpr SearchNotices kNumber(const char* none)
{
    return {{"Det finns inte något med denna text", none},
            {"Det finns inte något med denna text", "Det finns inte några fler kunder med detta nummer."}};
}

// The entries of searchNotices carry no key, so their order alone ties a pair of notices to its
// search option. A new option needs its pair at the same position.
const CardTexts kFollowUpCard{
    .caption = "Kund Uppföljning",
    .database = "c:\\Tavrino\\Kunde.mdb",
    .postCodes = customers::PostCodeBook::FollowUpCard,
    .codePrefix = "1001-",
    .typeName = "Kundtyp",
    .browseCaption = "   Bläddra mellan kunder",
    .countCaption = "Antal kunder:",
    .newButton = "Ny Kund",
    .deleteButton = "Ta Bort",
    .searchButton = "Sök Kund",
    .overviewButton = "Kund Översikt",
    .printTitle = "Kund Uppföljning",
    .dataErrorText = "Ändringar kan inte sparas. Tänk på att namn måste vara uppgett och vara unikt.",
    .newHelp = "Klicka här för att upprätta en ny kund. Välj Spara när du är färdig. Om du inte vill ha "
               "hjälptexter - Stäng av dem på Mitt Företag.",
    .transferHelp = "Här kopierar du kundens kontaktinformation som den visas i fönsteret. Klicka Kopiera och "
                    "använd därefter Klistra in (Ctrl +V) i programmet där du vill använda adressen.",
    .transferBoxHelp = "Här kopierar du kundens kontaktinformation som den visas i fönsteret. Klicka Kopiera och "
                       "använd därefter Klistra in (Ctrl +V) i programmet där du vill använda adressen.",
    .searchHelp = "Klicka här om Söktext inte visas - Därefter i fältet Söktext - Skriv in de första bokstäverna "
                  "i namnet för att finna fram en kund.",
    .saveFirstNew = {"Kunden behöver först sparas", "Den nya kunden behöver sparas innan du skapar en ny kund."},
    .saveFirstDelete = {kSavedFirst, "Den nya kunden behöver sparas innan du väljer Ta Bort."},
    .saveFirstSearch = {kSavedFirst, "Den nya kunden behöver sparas innan du väljer att söka efter en annan kund."},
    .saveFirstPrint = {kSavedFirst, "Den nya kunden behöver sparas innan du väljer att Skriva Ut."},
    .saveFirstCount = {kSavedFirst, "Den nya kunden behöver sparas innan du väljer att räkna kunder."},
    .saveFirstOverview = {kSavedFirst, "Den nya kunden behöver sparas innan du väljer Översikt."},
    .blankName = {"Namnet kan inte vara blankt.", "Kundens namn kan inte vara blankt. Vänligen korrigera detta."},
    .helpPlace = {90, 6650, 4600, 1100},
    .tooFewToDelete = {"Vänligen lägg in flera kunder",
                       "Av tekniska orsaker måste det alltid finnas minst 3 kunder i registret. Vänligen lägg därför "
                       "in",
                       "fler kunder innan du tar bort denna kund."},
    .searchNotices = {{
        kAsPostCode,                                                               // Adress
        kAsPostCode,                                                               // Adress 2
        kAsPostCode,                                                               // Postnr
        kAsPostCode,                                                               // Ort
        kAsPostCode,                                                               // Kontakt
        kAsPostCode,                                                               // Email
        kNumber("HIttar inte numret. Numret måste skrivas som i listan."),         // Telefon
        kNumber("Hittar inte numret. Numret måste skrivas som i listan."),         // Mobil
        kAsPostCode,                                                               // Telefax
        {{"Det finns inte något med denna text.", "Det finns ingen kund som är registrerad med denna söktext."},
         {"Det finns inte något med denna text.", "Det finns inte några fler kunder på detta datum."}},  // Nästa Kontakt
        kAsPostCode,                                                               // Nästa Faktura
        kAsPostCode,                                                               // Kundtyp
        kAsPostCode,                                                               // Val 1
        kAsPostCode,                                                               // Val 2
        kAsPostCode,                                                               // Val 3
        kAsPostCode,                                                               // Val 4
    }},
    .question = "Vill du söka efter flera? ",
    .lastQuestion = "Vill du söka efter flera? ",
    .listOnlyShared = {"Information om Sök och Lista",
                       "Sök och Lista kan endast användas där flera kunder kan vara registrerade med samma "
                       "information.",
                       "Välj att söka på Ort, Postnr, Nästa Kontakt datum, Nästa Faktura datum, Kundtyp eller Val "
                       "1-4."},
    .listNoMatch = {"Det finns inte något med denna text.", "Det finns ingen kund som är registrerad med denna "
                                                            "söktext."},
    .listSecondBox = &RegisterCard::Text15,
};

} // namespace

Form1001::Form1001(forms::Application& app) : RegisterCard(app, "Form1001", kFollowUpCard)
{
    // The list has a database separate from the card's Kunde.mdb. An entry therefore holds copied
    // texts, and a later change to the customer does not reach it from here.
    Data3.setDatabaseName("c:\\Tavrino\\Folgopp.mdb");
    Data3.setRecordSource("Folgopp");
    Data3.setVisible(false);
    // These pairs decide which field each caption set in fileOnList ends up in, so a change here
    // has to be matched there.
    common::bindHiddenFields(Data3, {{&Label12, "Dato"}, {&Label15, "Navn"}, {&Label27, "Kontakt"},
                                     {&Label30, "Telefon"}, {&Label31, "Mobil"}, {&Label32, "Email"}});

    // The module's buttons, in two rows under the search panel, and "Att
    // Göra" in the top row.
    common::placeButton(Command20, "Att Göra", 7290, 15, 1245, 420);
    // The frame has to enclose both rows of buttons: it reaches down to 4710 + 960 = 5670, and the
    // lower row ends at 5235 + 375 = 5610. To the right it ends at 6405, the last button at 4290 +
    // 2055 = 6345.
    Frame3.move(30, 4710, 6375, 960);
    common::placeButton(Command22, "Skicka till Uppföljning", 90, 4800, 2055, 375);
    common::placeButton(Command23, "Uppföljningslista", 2190, 4800, 2055, 375);
    common::placeButton(Command25, "Räkna Antal Kunder", 4290, 4800, 2055, 375);
    common::placeButton(Command21, "Uppdatera", 90, 5235, 2055, 375);
    common::placeButton(Command30, "Uppgradering", 2190, 5235, 2055, 375);
    // The count in the frame's free place, under "Räkna Antal Kunder".
    Label24.setContainer(&Frame3);
    // Measured from the frame, not the form: 600 below the frame's top at 4710 is 5310, which
    // clears the count button ending at 4800 + 375 = 5175.
    Label24.move(4350, 600, 1155, 255);
    Text40.setContainer(&Frame3);
    Text40.move(5550, 570, 765, 285);
    // Placed from the right edge of Command16 plus a gap of 120, so it follows that button.
    // Command16 comes from the base card, whose constructor has already run at this point.
    common::placeButton(Command3, "->", Command16.left() + Command16.width() + 120, Command16.top(), 555, 375);
    setPanelCompanions(&Command3, &Command30);

    Command22.Click.set([this] { Command22_Click(); });
    Command23.Click.set([this] { Command23_Click(); });
    Command20.Click.set([this] { Command20_Click(); });
    Command25.Click.set([this] { countButton(); });
    Command3.Click.set([this] { fillTransferBlock(); });
    // The handler writes this->app() because the constructor's parameter app hides the member
    // function of that name, and the parameter is not captured.
    Command21.Click.set([this] {
        // refuseWhileNew returns true when it has stopped the action, hence the negation; the
        // click methods below return early on the same result.
        if (!refuseWhileNew({kSavedFirst, "Den nya kunden behöver sparas innan du väljer att uppdatera."}))
            visAdresseOppdatering(this->app());
    });
    Command30.Click.set([this] { visOppgradering(this->app()); });
    help.add(Command21, texts().helpPlace,
             "Klicka här för att uppdatera kunderna med adress m.m. från Kund Registret. Om du inte vill ha "
             "hjälptexter - Stäng av dem på Mitt Företag.");
    help.add(Command30, texts().helpPlace,
             "Klicka här för att uppgradera från en tidigare version. PS! Alla data ersätts med de från den gamla "
             "versionen, så detta skall endast göras om du har använt en tidigare version.");
}

void Form1001::showSaveError() { app().show<FormMsgF1008>(); }

// Only asks. The deletion itself starts from the button of Form1003, which calls deleteShown on
// this card.
void Form1001::showDeleteQuestion() { app().show<Form1003>(); }

void Form1001::openOverview()
{
    // Fetched once at the start, so the last step does not have to go through the card again while
    // it is being unloaded.
    forms::Application& program = app();
    auto& overview = program.show<Form1005>();
    overview.fitGrid();
    // Has to stay the last step, since nothing here may use the card once it is unloaded. The
    // overview is already open by then, so the user goes from one window straight to the other.
    program.unloadForm(*this);
}

void Form1001::showSearchList(const std::string& heading) { app().form<Form1006>().showList(heading); }

// Takes down the windows that belong with the card, the follow-up list and the to-do list among
// them. The date notice has to go too, because Command22_Click does nothing as long as that notice
// is shown.
void Form1001::closeCompanions()
{
    forms::Application& program = app();
    program.unload<Form1012>();
    program.unload<Form1007>();
    program.unload<Form1009>();
    program.unload<messages::FormMsgF53>();
}

// Data3 is declared in this class and not in the base card, so this override is what brings it
// into the base card's editing.
void Form1001::editOwnRecords() { editIfAny(Data3); }

// "Skicka till Uppföljning": with a date as next contact, the customer is
// filed under it at once; without one, the date notice and the calendar,
// whose date picked files it.
void Form1001::Command22_Click()
{
    if (refuseWhileNew({kSavedFirst, "Den nya kunden behöver sparas innan du väljer Skicka till Uppföljning."}))
        return;
    // A shown notice means a date is still being asked for, so another click is ignored. The test
    // comes before the look at Text12: even a valid date typed in the meantime files nothing until
    // the notice is gone.
    if (messages::isShown<messages::FormMsgF53>(app()))
        return;
    if (rt::isDate(Text12.text())) {
        // This path passes true and stores the mobile number and e-mail address as well; the path
        // through the calendar passes false and leaves both out.
        fileOnList(true);
        return;
    }
    auto& notice = messages::reportNoDate(app(), "1001-12");
    // Replaces the caption on the notice just opened with one that fits this button.
    notice.Label7.setCaption("Datum är inte lagt in på rätt sätt. Skriv in eller välj ett datum.");
    // Returns without filing. The mode given here comes back with the picked date, and dateInMode
    // uses it to recognise that the pick was meant for the list.
    openCalendar(kSendToList);
}

void Form1001::dateInMode(const std::string& mode, const std::string& date)
{
    // Picks made in another mode are not for the list; they change nothing here.
    if (mode != kSendToList)
        return;
    // Must come before the filing, because fileOnList takes no date of its own and reads it from
    // Text12. The picked date thus travels from Text12 to Label12 and into Dato.
    Text12.setText(date);
    fileOnList(false);
}

void Form1001::fileOnList(bool full)
{
    data::Recordset& entries = Data3.recordset();
    try {
        // Opens the new entry before the captions are set, so that the bound labels stand for it
        // and not for the entry that was current before. Nothing here looks for an earlier entry
        // of the same customer, so each successful call adds one more.
        entries.addNew();
        Label12.setCaption(Text12.text());
        Label15.setCaption(Text1.text());
        Label27.setCaption(Text15.text());
        Label30.setCaption(Text6.text());
        if (full) {
            Label31.setCaption(Text8.text());
            Label32.setCaption(Text9.text());
        }
        // Until this call the entry is only pending. A failure here or in a step above ends in the
        // catch below, which withdraws it.
        entries.update();
    } catch (const std::exception& e) {
        // Nothing half-made is left to be written later.
        try {
            // The mode is checked because addNew itself may have failed, and then there is no
            // pending entry to cancel. A second failure during the clean-up is swallowed so that
            // the first one, e, still gets reported below.
            if (entries.editMode() == data::EditMode::AddNew)
                entries.cancelUpdate();
        } catch (const std::exception&) {
        }
        constexpr const char* kCaption = "Uppföljningen kan inte sparas";
        constexpr const char* kNotFiled = "Kunden har inte lagts till på Uppföljningslistan.";
        // The result tells whether the failure has been reported. If it has not, the general
        // notice appears with the same caption and text, so the user learns in either case that
        // the customer was not filed.
        if (!messages::reportStorageFailure(app(), e, kCaption, kNotFiled))
            messages::showMsgF55(app(), kCaption, kNotFiled);
    }
}

void Form1001::Command23_Click()
{
    if (refuseWhileNew({kSavedFirst, "Den nya kunden behöver sparas innan du väljer Uppföljningslista."}))
        return;
    try {
        // Shown first and sized afterwards: if counting the entries fails in fitGrid, the window
        // is already open and the grid keeps its designed height.
        auto& list = app().show<Form1007>();
        list.fitGrid();
    } catch (const std::exception&) {
        // A list that cannot be read opens as far as it can, without a word.
    }
}

void Form1001::Command20_Click()
{
    if (refuseWhileNew({kSavedFirst, "Den nya kunden behöver sparas innan du väljer Att Göra."}))
        return;
    try {
        // The call sits inside the try as a whole, so a failure while fetching the window ends
        // here just like one in openFromCard, and the card stays open.
        app().form<Form1012>().openFromCard();
    } catch (const std::exception&) {
        // The to-do list reports its own failures.
    }
}

void nyUppfolgingKunde(forms::Application& app) { app.form<Form1001>().newCard(); }

// Makes no check of its own. The handler of Command21 has already turned away a card with an
// unsaved new customer; any other caller has to see to that itself.
void visAdresseOppdatering(forms::Application& app) { app.show<Form1020>(); }

// ---------------------------------------------------------------- Form1003

Form1003::Form1003(forms::Application& app) : Form(app, "Form1003")
{
    messages::lookAsNotice(*this, "Ta Bort Kund", 6735, 2580);
    messages::placeLabel(Label1, 240, 240, 6255, 255, "Kunden blir borttagen permanent om du väljer Ta Bort.");
    Label1.setFontBold(true);
    messages::placeLabel(Label2, 240, 600, 6255, 855,
                         "Märk att om kunden också ligger i Kundregistret så kommer den att hämtas in därifrån "
                         "nästa gång som du startar Kund Uppföljning, om du inte tar bort den där också.");
    common::placeButton(Command1, "Ta Bort", 1560, 1800, 1455, 420);
    common::placeButton(Command2, "Tillbaka", 3720, 1800, 1455, 420);
    // Lets the Esc key act as "Tillbaka", so leaving the question by keyboard deletes nothing.
    Command2.setCancel(true);
    // The question passes itself to deleteShown and unloads itself here only when the card is
    // gone.
    Command1.Click.set([this] {
        // The card is where the question was asked; without it there is
        // nothing to delete.
        if (this->app().isLoaded<Form1001>())
            this->app().form<Form1001>().deleteShown(*this);
        else
            unload();
    });
    Command2.Click.set([this] { unload(); });
}

void Form1003::Form_Load() { centre(); }

// ---------------------------------------------------------------- FormMsgF1008

FormMsgF1008::FormMsgF1008(forms::Application& app) : Form(app, "FormMsgF1008")
{
    // The four lines of text stand 500 apart, at 240, 740, 1240 and 1740. With a height of 375
    // each, that leaves 125 between them.
    messages::lookAsNotice(*this, "Ändringar kan inte sparas", 9135, 2580);
    setPicture(common::backgroundPicture());
    messages::placeLabel(Label1, 240, 240, 8655, 375,
                         "Ändringar kan inte sparas. Detta är normalt pga. att namnet är blank eller kunden redan finns.");
    Label1.setForeColor(common::kNavy);
    messages::placeLabel(Label2, 240, 740, 8655, 375,
                         "(Om du vill använda samma namn flera ggr så kan ni använda tecken som , . osv efter namnet. )");
    messages::placeLabel(Label3, 240, 1240, 8655, 375, "Checka också att inte för många tecken är använda.");
    // Narrower than the lines above to leave room for the button: it ends at 240 + 6900 = 7140,
    // and the button starts at 7440.
    messages::placeLabel(Label4, 240, 1740, 6900, 375, "Vänligen korrigera detta så kommer det att fungera.");
    Label4.setForeColor(common::kNavy);
    messages::backButton(Command2, 7440, 1920);
    // Closes the notice and leaves the card alone, so what was typed there can be corrected and
    // saved again.
    Command2.Click.set([this] { unload(); });
}

void FormMsgF1008::Form_Load() { centre(250); }

// Each window class defined above has its line here; a further one needs its own.
ZK_WINDOW(Form1001);
ZK_WINDOW(Form1003);
ZK_WINDOW(FormMsgF1008);

} // namespace zk::followup
