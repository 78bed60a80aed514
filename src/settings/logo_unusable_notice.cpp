/*
 * Shows fixed instructions, one label to a line, with a single button that unloads the window. The
 * constructor does the whole layout from one table, and Form_Load just centres the result.
 */
#include "settings/logo_unusable_notice.h"

#include "platform/forms/window_registry.h"

namespace zk::settings {

FormMsgF71::FormMsgF71(forms::Application& app) : Form(app, "FormMsgF71")
{
    setCaption("Ändringar kan inte sparas");
    setClientSize(8700, 7050);
    borderStyle = 3;
    minButton = false;
    maxButton = false;

    struct Line { forms::Label* label; int left; int top; const char* text; };
    // The rows follow the top positions, not the label numbers. Long sentences are broken by hand
    // over two labels, since word wrap is off below: a longer text does not flow into the next
    // line and has to fit the label's width of 8300 twips. Label2 starts at 405 instead of 240 to
    // indent the rest of step 5.
    const Line lines[] = {
        {&Label1, 240, 240,
         "Denna logga kan tyvärr inte användas. Detta normalt pga. att det har gjorts ändringar från "},
        {&Label3, 240, 735,
         "originalformatet så att Windows inte accepterar att använda denna för utskrift i Tavrino."},
        {&Label7, 240, 1240, "Detta kan lösas på ett enkelt sätt."},
        {&Label8, 240, 1740, "1. Öppna loggan i t.ex. Bilder."},
        {&Label5, 240, 2235, "2. Starta Skärmklippsverktyget. (Skriv Skärmklippsverktyg i sökfältet Windows.)"},
        {&Label6, 240, 2740, "3. Som Läge - Välg Rektangulärt klipp."},
        {&Label4, 240, 3270, "4. Välj Ny."},
        {&Label9, 240, 3770,
         "5. Markera antingen hela loggan, eller den del som du önskar att använda. (Klicka och håll ner "},
        {&Label2, 405, 4275,
         " vänster musknapp och dra musen så att du markerar det område som du önskar att använda.)"},
        {&Label11, 240, 4770, "6. Välj därefter Spara."},
        {&Label10, 240, 5270, "7. Välj önskat namn och plats för att spara bilden. (Spara som .PNG)"},
        {&Label12, 240, 5770,
         "8. Använd därefter denna bild i Tavrino genom att klicka på Välj Logga och välj denna bild."},
    };
    for (const Line& l : lines) {
        l.label->move(l.left, l.top, 8300, 300);
        l.label->setWordWrap(false);
        l.label->setCaption(l.text);
    }

    Command2.move(3600, 6420, 1485, 420);
    Command2.setCaption("Tillbaka");
    // As the cancel button it also answers Esc, so the key closes the notice.
    Command2.setCancel(true);
    Command2.Click.set([this] { unload(); });
}

void FormMsgF71::Form_Load() { centre(250); }


ZK_WINDOW(FormMsgF71);

} // namespace zk::settings
