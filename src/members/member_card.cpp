/*
 * Turns the general register card into the member card: the base class gets the table kMemberCard
 * at construction, and the overrides open the windows that belong to members. Windows find each
 * other through the application, which is asked for them by type, so none keeps a pointer to
 * another. A deletion takes two steps: the card opens the question, and the question's button
 * calls back into the card if one is loaded at that moment. A save error opens a notice that does
 * nothing but close itself.
 */
#include "members/member_card.h"

#include "common/look.h"
#include "members/member_lists.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"

namespace zk::members {

namespace {

constexpr const char* kSaveFirst = "Medlemmen måste först sparas.";
constexpr const char* kNotFound = "Kan inte finna något med denna text";
constexpr const char* kDataError = "Inga ändringar kan sparas. Kontrollera att Fältet Namn är fyllt ut. Tänk också på "
                                   "att samma namn kan inte användas på 2 medlemmar.";

// The notices of a search on one option: nothing, and nothing further.
constexpr followup::SearchNotices found(const char* none, const char* noFurther)
{
    // Both notices get the caption kNotFound; the first is for a search without a match, the
    // second for one that has run out of matches. Telefon writes its pair out in full because its
    // first notice has a caption of its own.
    return {{kNotFound, none}, {kNotFound, noFurther}};
}
// Shared by Kontakt, Email, Medlemstyp, Val 2 to Val 4 and the notice of an empty list, so a new
// wording here changes all of them.
constexpr const char* kNoSearchText = "Det finns inte några medlemmar med denna söktext.";
constexpr const char* kNoFurtherSearchText = "Det finns inte några fler medlemmar med denna söktext.";
constexpr const char* kNoFurtherAddress = "Det finns inte några fler medlemmar med denna adress.";
constexpr const char* kNoFurtherNumber = "Det finns inte några fler medlemmar med detta nummer.";
constexpr const char* kTransferHelp = "Här kopierar du medlemmens kontaktinformation som den visas i fönstret. Klicka "
                                      "Kopiera och använd därefter Klistra in (Ctrl +V) i det program där du vill "
                                      "använda adressen.";

// The named fields must stay in the order CardTexts declares them, as C++ requires of designated
// initializers. The 16 search notices have no key: their position ties them to a search option,
// and the note after each says which. Ort is the fourth, for example, so moving its entry would
// show its text for another option. listSecondBox is a pointer to member, not to a box, so it can
// stand in a constant and is applied to a particular card later.
const followup::CardTexts kMemberCard{
    .caption = "Medlems Register",
    .database = "c:\\Tavrino\\Medlem.mdb",
    .postCodes = customers::PostCodeBook::MemberRegister,
    .codePrefix = "2003-",
    .typeName = "Medlemstyp",
    .browseCaption = "Bläddra mellan medlemmar",
    .countCaption = "Antal medlemmar:",
    .newButton = "Ny Medlem",
    .deleteButton = "Ta Bort Medlem",
    .searchButton = "Sök Medlem",
    .overviewButton = "Medlems Översikt",
    .printTitle = "Medlems Register",
    .dataErrorText = kDataError,
    .newHelp = "Klicka här för att skapa en ny medlem. Välj Spara när du är färdig. Om du inte vill ha hjälptexter - "
               "Stäng av dem på Mitt Företag.",
    .transferHelp = kTransferHelp,
    // The transfer box's own help is spelt as its own.
    .transferBoxHelp = "Här kopierar du medlemmens kontaktinformation som den visas i fönstret. Klicka Kopiera och "
                       "använd därefter Klistra in (Ctrl +V) i det program där du vill andvända adressen.",
    .searchHelp = "Klicka här om Söktext inte visas - Därefter i fältet Söktext - Skriv in de första bokstäverna i "
                  "namnet för att finna fram en medlem.",
    .saveFirstNew = {kSaveFirst, "Den nya medlemmen måste sparas innan du skapar en ny medlem i registret."},
    .saveFirstDelete = {kSaveFirst, "Den nya medlemmen måste sparas innan du väljer att ta bort."},
    .saveFirstSearch = {kSaveFirst, "Den nya medlemmen måste sparas innan du väljer att söka."},
    .saveFirstPrint = {kSaveFirst, "Den nya medlemmen måste sparas innan du skriver ut."},
    .saveFirstCount = {kSaveFirst, "Den nya medlemmen måste sparas innan du väljer att räkna."},
    .saveFirstOverview = {kSaveFirst, "Den nya medlemmen måste sparas innan du går till Översikt."},
    .blankName = {"Namnet kan inte vara blankt", "Namnet på medlemmen kan inte vara blankt. Vänligen korrigera detta."},
    .helpPlace = {90, 6650, 4600, 1100},
    .tooFewToDelete = {"Vänligen lägg in fler medlemmar",
                       "Av tekniska orsaker måste det alltid vara minst 3 medlemmar i registret. Vänligen lägg",
                       "därför in fler medlemmar innan du tar bort denna medlem."},
    .searchNotices = {{
        found("Det finns inte några medlemmar med denna adress.", kNoFurtherAddress),                 // Adress
        found(kNoFurtherAddress, kNoFurtherAddress),                                                  // Adress 2
        found("Det finns inte några medlemmar med detta postnummer.",
              "Det finns inte några fler medlemmar med detta postnummer."),                           // Postnr
        found("Det finns inte några medlemmar med denna Ort.",
              "Det finns inte några fler medlemmar med denna Ort."),                                  // Ort
        found(kNoSearchText, kNoFurtherSearchText),                                                   // Kontakt
        found(kNoSearchText, kNoFurtherSearchText),                                                   // Email
        {{"Det finns inte något med denna text", "Kan inte hitta numret. Numret måste skrivas in som i listan."},
         {kNotFound, kNoFurtherNumber}},                                                              // Telefon
        found("Kan inte finna numret. Den måste skrivas in exakt som i listan.", kNoFurtherNumber),   // Mobil
        found("Det finns inte några medlemmar med detta nummer.", kNoFurtherNumber),                  // Telefax
        found("Det finns inte någon medlem som är registrerad med denna söktext.",
              "Det finns inte några fler medlemmar på dette datumet."),                               // Nästa Kontakt
        found("Det finns inte några medlemmar med detta datum.",
              "Det finns inte några fler medlemmar med detta datum."),                                // Nästa Faktura
        found(kNoSearchText, kNoFurtherSearchText),                                                   // Medlemstyp
        found(kNoFurtherSearchText, kNoFurtherSearchText),                                            // Val 1
        found(kNoSearchText, kNoFurtherSearchText),                                                   // Val 2
        found(kNoSearchText, kNoFurtherSearchText),                                                   // Val 3
        found(kNoSearchText, kNoFurtherSearchText),                                                   // Val 4
    }},
    .question = "Vill du söka efter fler?",
    .lastQuestion = "Vill du söka efter fler? ",
    .listOnlyShared = {"Information om Sök och Lista",
                       "Sök och Lista kan endast användas där flera kan vara registrerade med samma information.",
                       "Välj att söka på Ort, Postnr, Nästa Kontakt datum, Nästa Faktura datum, Medlemstyp eller Val "
                       "1-4."},
    .listNoMatch = {kNotFound, kNoSearchText},
    .listSecondBox = &followup::RegisterCard::Text8,
    .printStyle = {.boxRules = true, .zonedFields = true},
};

} // namespace

// The base class is constructed first, so its buttons and labels exist when they are moved here.
// The positions set in this body replace those the base gave them.
Form2003::Form2003(forms::Application& app) : RegisterCard(app, "Form2003", kMemberCard)
{
    // The top row: the card's own buttons, then "Räkna".
    Command1.move(90, 15, 1455, 420);
    // Each button starts 30 units after the one before it ends: the first ends at 90 + 1455 = 1545
    // and this one starts at 1575, ends at 3030, and the next starts at 3060. Widening one button
    // means shifting those to its right.
    Command4.move(1575, 15, 1455, 420);
    Command27.move(3060, 15, 1815, 420);
    Command2.move(4905, 15, 1815, 420);
    Command5.move(6750, 15, 1245, 420);
    // Command21 is this class's own button, not the base's, so it needs its caption and its click
    // handler here as well as its place.
    common::placeButton(Command21, "Räkna", 8025, 15, 1245, 420);
    // The card's longer captions.
    Label42.move(6120, 585, 2250, 255);
    Label24.move(4020, 5310, 1500, 255);
    Command21.Click.set([this] { countButton(); });
    messages::placeLabel(Label40, 4380, 5700, 1935, 255, "");
    Label40.setVisible(false);
}

// The notice is given no details of the failure: its text is fixed and names too many characters
// as the usual cause, whatever went wrong.
void Form2003::showSaveError() { app().show<FormMsgF2008>(); }

// Only asks. Nothing is deleted until the button in Form2007 is clicked, and that click looks up
// the card again.
void Form2003::showDeleteQuestion() { app().show<Form2007>(); }

void Form2003::openOverview()
{
    // The application is taken into a local first and the card is unloaded last, so nothing here
    // goes through this object once it has been unloaded. The overview is shown and its grid
    // fitted while the card is still loaded.
    forms::Application& program = app();
    auto& overview = program.show<Form2004>();
    overview.fitGrid();
    program.unloadForm(*this);
}

void Form2003::showSearchList(const std::string& heading) { app().form<Form2006>().showList(heading); }

void Form2003::closeCompanions()
{
    forms::Application& program = app();
    program.unload<Form2006>();
    program.unload<Form2004>();
}

void Form2003::visLabel40() { Label40.setVisible(true); }

// A card already loaded is returned as it stands, without openForUse, so its search panel and the
// record it shows are not reset. Only a card that has to be shown anew is prepared. The caller
// gets a reference to the application's card and should not keep it past the card's unloading.
Form2003& cardInUse(forms::Application& program)
{
    if (program.isLoaded<Form2003>())
        return program.form<Form2003>();
    auto& card = program.show<Form2003>();
    card.openForUse();
    return card;
}

// ---------------------------------------------------------------- Form2007

Form2007::Form2007(forms::Application& app) : Form(app, "Form2007")
{
    // The contents are centred in the width of 5415: the label leaves 240 on both sides (240 +
    // 4935 = 5175), and the two buttons leave 900 (3060 + 1455 = 4515). A new width calls for new
    // positions.
    messages::lookAsNotice(*this, "Ta Bort Medlem", 5415, 1740);
    messages::placeLabel(Label1, 240, 300, 4935, 375, "Medlemmen blir permanent borttagen.");
    Label1.setFontBold(true);
    common::placeButton(Command1, "Ta Bort", 900, 960, 1455, 420);
    common::placeButton(Command2, "Tillbaka", 3060, 960, 1455, 420);
    // "Tillbaka" is the cancel button, not "Ta Bort", so cancelling the question deletes nothing.
    Command2.setCancel(true);
    // The card gets this window as an argument, and closing the question is left to deleteShown;
    // the handler unloads it only when no card is loaded. The this-> is needed because the
    // constructor's parameter app hides the method app(), and the lambda does not capture that
    // parameter.
    Command1.Click.set([this] {
        // The card is where the question was asked; without it there is
        // nothing to delete.
        if (this->app().isLoaded<Form2003>())
            this->app().form<Form2003>().deleteShown(*this);
        else
            unload();
    });
    Command2.Click.set([this] { unload(); });
}

void Form2007::Form_Load() { centre(); }

// ---------------------------------------------------------------- FormMsgF2008

FormMsgF2008::FormMsgF2008(forms::Application& app) : Form(app, "FormMsgF2008")
{
    messages::lookAsNotice(*this, "Ändringar kan inte sparas", 9135, 2100);
    setPicture(common::backgroundPicture());
    messages::placeLabel(Label1, 240, 240, 8655, 375,
                         "Ändringar kan inte sparas.  Detta normalt pga. att för många tecken har använts.");
    Label1.setForeColor(common::kNavy);
    // The three lines stand 500 apart (240, 740, 1240) and are 375 high, which leaves 125 between
    // them. This middle one keeps the default colour, as a side remark between the two navy lines.
    messages::placeLabel(Label2, 240, 740, 8655, 375,
                         "(Om ni önskar att använda samma namn flera ggr så kan ni använda tecken som , . osv efter "
                         "namnet.)");
    // Narrower than the lines above because the button shares its height: the label ends at 240 +
    // 6900 = 7140, before the button's left edge at 7440.
    messages::placeLabel(Label3, 240, 1240, 6900, 375, "Vänligen korrigera detta så kommer det att fungera.");
    Label3.setForeColor(common::kNavy);
    messages::backButton(Command2, 7440, 1440);
    // Closes the notice alone; the card is not touched from here, so the user returns to it to
    // correct the entry.
    Command2.Click.set([this] { unload(); });
}

void FormMsgF2008::Form_Load() { centre(250); }

// Each window class defined above has its line here; a new one needs its own.
ZK_WINDOW(Form2003);
ZK_WINDOW(Form2007);
ZK_WINDOW(FormMsgF2008);

} // namespace zk::members
