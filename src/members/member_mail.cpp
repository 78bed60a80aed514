/*
 * Lays the e-mail controls out on the member invoicing window and connects them to mail_, which
 * holds the subject, the text and the address through the boxes it was built over. Activation
 * prepares the subject and shows the help; a key or mouse press in the text hides the help and
 * takes the text over; mailStep then offers one message for one address.
 */
#include "members/member_mail.h"

#include "common/look.h"
#include "platform/forms/window_registry.h"

namespace zk::members {

const char* const Form2002::kHelpText =
    "För att skicka faktura per mail.\r\n"
    "1. Kontrollera att fakturamallen är riktig.\r\n"
    "2. Välj vilka du vill skicka till (Skriv texten exakt som i Medlemsregistret.)\r\n"
    "3. Välj Spara och Skriv Ut.\r\n"
    "4. Välj Microsoft Print to Pdf eller er pdf lösning.\r\n"
    "5. Spara pdf filen på valfri plats.\r\n"
    "6. Bifoga pdfen i mailen.\r\n"
    "7. Kontrollera att du är nöjd med texten i mailen och Skicka.\r\n"
    "8. Upprepa steg 5-7 för alla fakturor.";

// The prefix fits the codes 2002-9 and 2002-11, under which messages/field_codes.cpp lists this
// window's two date criteria.
Form2002::Form2002(forms::Application& app)
    : MemberInvoicing(app, {.name = "Form2002", .codePrefix = "2002-", .email = true})
{
    setClientSize(11400, 9000);
    Label5.move(240, 900, 600, 255);
    Label12.move(240, 4900, 600, 255);
    Data2.setCaption("Bla med knappene");
    Data2.setVisible(false);
    Label24.move(240, 5040, 2000, 255);
    Label24.setCaption("Ämne");
    Label24.setFont(common::arial(8.25, true));
    Text28.move(240, 5300, 6400, 315);
    Label23.move(240, 5700, 2000, 255);
    Label23.setCaption("Text i emailen");
    Label23.setFont(common::arial(8.25, true));
    Text23.move(240, 5960, 6400, 2400);
    Text23.setMultiLine(true);
    Text23.setScrollBars(2);
    // Text29 and Text4 are hidden and out of the tab order but still in use: mail_ is bound to
    // both.
    Text29.setVisible(false);
    Text29.setTabStop(false);
    Text4.setVisible(false);
    Text4.setTabStop(false);
    Command1.move(6960, 8400, 2400, 420);
    Command3.move(9480, 8400, 1800, 420);

    bringToFront(Text41);   // the help box lies over the mail text
    help.hideOver(*this);
    help.hideOver(Command1);
    help.hideOver(Command3);
    // A key or a mouse press in the text hides the help; either makes the
    // text the user's own.
    Text23.KeyPress.set([this](int&) {
        help.hide();
        mail_.takeOver();
    });
    Text23.MouseDown.set([this](int, int, double, double) {
        help.hide();
        mail_.takeOver();
    });
}

void Form2002::Form_Activate()
{
    mail_.prepareSubject();
    help.show(kHelpPlace, kHelpText);
}

void Form2002::showConfirmation() { app().show<FormMsgF63>(); }

bool Form2002::mailStep(const std::string& address)
{
    // The address must be in Text4 before offer runs, because offer takes no argument and mail_
    // knows the address only through that box.
    Text4.setText(address);
    return mail_.offer();
}

ZK_WINDOW(Form2002);
ZK_WINDOW(FormMsgF63);

} // namespace zk::members
