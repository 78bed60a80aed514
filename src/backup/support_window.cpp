/*
 * Lays out the two support notices and carries out their buttons. The constructors place labels
 * and buttons and wire the clicks, loading centres the form, and each activation refills a hidden
 * text box with the mail body. The contact button reads that box back when it builds the mailto
 * link, so the box is the one state carried between methods. Starting the program and opening the
 * link treat an exception and a false result alike: either leads to a message, and the support
 * window then unloads.
 */
#include "backup/support_window.h"

#include "backup/backup_look.h"
#include "common/look.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/paths.h"
#include "platform/system/shell.h"

#include <exception>
#include <filesystem>

namespace zk::backup {

namespace {

// Shared by both Form_Load methods, so the two windows stand at the same offset.
constexpr int kAboveMiddle = 250;

// The height is the same for each label, so a sentence too long for one of them is divided by the
// caller over two.
void place(forms::Label& label, int left, int top, int width, const std::string& text)
{
    label.move(left, top, width, 375);
    label.setFont(common::arial(9.75));
    label.setCaption(text);
}

} // namespace

std::string supportMailTemplate()
{
    return "Hej.\r\n"
           "\r\n"
           "Vi behöver hjälp med (- Beskriv så noga som möjligt så att vi lättare kan hjälpa.):\r\n"
           "\r\n"
           "Med Vänliga Hälsningar";
}

// ------------------------------------------------------------ FormMsgF10

FormMsgF10::FormMsgF10(forms::Application& app) : Form(app, "FormMsgF10")
{
    messages::lookAsNotice(*this, "Support", 9075, 3660);
    setFont(common::arial(9.75));
    place(Label1, 240, 240, 8835,
          "Vi hjälper er gärna om ni behöver hjälp med programmet eller har andra frågor.");
    place(Label3, 240, 740, 8835,
          std::string("För att skicka oss en email - Klicka Kontakta oss eller använd ") + kSupportAddress);
    // The sentence runs on in Label4, 500 further down, so the two captions have to be changed
    // together.
    place(Label2, 240, 1240, 8835,
          "Om du har valt att ha vår Telefon och Fjärrstyrnings support - Klicka på Fjärrstyrning nedanför när "
          "du");
    place(Label4, 240, 1740, 8835,
          "pratar med vår representant och sätt därefter in sessions koden som du får per telefon.");
    place(Label5, 240, 2235, 8835,
          "(Vi kan inte fjärrstyra er PC utan att du själv skriver in koden och själv väljer att ansluta.)");
    placeButton(Command3, "Kontakta oss", {1290, 2730, 2000, 660}, 9.75, 0);
    placeButton(Command1, "Fjärrstyrning", {3390, 2730, 2000, 660}, 9.75, 1);
    placeButton(Command2, "Tillbaka", {5550, 2730, 2000, 660}, 9.75, 2);
    // Esc fires this button's click, so it closes through the same handler as the mouse does.
    Command2.setCancel(true);
    // Text1 only carries the mail body from Form_Activate to Command3_Click. It is multi-line
    // because that body contains CR LF breaks.
    Text1.setVisible(false);
    Text1.setMultiLine(true);
    Text1.setTabStop(false);

    // The handlers capture this, which holds because the buttons are members of the form and are
    // destroyed with it.
    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { unload(); });
    Command3.Click.set([this] { Command3_Click(); });
}

void FormMsgF10::Form_Load() { centre(kAboveMiddle); }

void FormMsgF10::Form_Activate() { Text1.setText(supportMailTemplate()); }

// "Fjärrstyrning": the program is started from the program's installation,
// without a shell, with no arguments and not waited for. A program that
// cannot start is reported before the window closes, so the program never
// ends over it.
void FormMsgF10::Command1_Click()
{
    // Declared outside the try because the message below names it. It is still empty there if
    // installFolder itself throws.
    std::filesystem::path folder;
    // Stays false when either call in the try throws, so an exception and a refused start give the
    // same message.
    bool started = false;
    try {
        folder = sys::installFolder();
        started = sys::shell().startProgram((folder / kRemoteSupportProgram).string(), {});
    } catch (const std::exception&) {
    }
    if (!started)
        app().msgBox(std::string("Programmet för fjärrstyrning kunde inte startas. Kontrollera att filen ") +
                         kRemoteSupportProgram + " finns i mappen " + folder.string() + ".",
                     forms::mb::Exclamation);
    unload();
}

// "Kontakta oss": the mail goes to the mail program as a mailto link; when
// no mail program takes it, the notice tells the user where to write.
void FormMsgF10::Command3_Click()
{
    // Covers both a link that is not taken and an exception while the link is built or opened.
    bool handedOver = false;
    try {
        handedOver = sys::shell().openUrl(sys::mailtoLink(kSupportAddress, kSupportSubject, Text1.text()));
    } catch (const std::exception&) {
    }
    if (!handedOver)
        app().show<FormMsg1a>();
    unload();
}

// ------------------------------------------------------------ FormMsg1a

FormMsg1a::FormMsg1a(forms::Application& app) : Form(app, "FormMsg1a")
{
    messages::lookAsNotice(*this, std::string("Email till ") + kSupportAddress, 8160, 1755);
    setFont(common::arial(9.75));
    place(Label1, 240, 240, 7680, "Av naturliga orsaker kan inte mailen öppnas med webbaserad email.");
    place(Label3, 240, 720, 7680,
          std::string("Vänligen sänd därför email med ert vanliga mailprogram till ") + kSupportAddress);
    placeButton(Command2, "Tillbaka", {3240, 1200, 1485, 420}, 9.75, 0);
    // The notice has one way out, by button or Esc, and it makes no second attempt at the mail.
    Command2.setCancel(true);
    Command2.Click.set([this] { unload(); });
}

void FormMsg1a::Form_Load() { centre(kAboveMiddle); }


ZK_WINDOW(FormMsgF10);
ZK_WINDOW(FormMsg1a);

} // namespace zk::backup
