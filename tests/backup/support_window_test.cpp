// The support window: the prepared mail handed to the mail program, the
// notice when no mail program takes it, the remote-support program and
// its failure, and Esc.
#include "backup_fixture.h"

#include "backup/support_window.h"
#include "platform/system/paths.h"
#include "support/file_helpers.h"

using namespace zk;
using backup::FormMsg1a;
using backup::FormMsgF10;

namespace {

// The window the support window is opened from, which stays open beneath.
class Opener : public forms::Form {
public:
    explicit Opener(forms::Application& app) : Form(app, "Form4009") {}
};

class SupportWindow : public test::BackupTest {
protected:
    ~SupportWindow() override { sys::setInstallFolder({}); }

    FormMsgF10& openSupport()
    {
        app.dispatch([&] {
            app.show<Opener>();
            app.show<FormMsgF10>();
        });
        return app.form<FormMsgF10>();
    }
};

TEST_F(SupportWindow, EachActivationPreparesTheMailTemplate)
{
    auto& w = openSupport();
    EXPECT_EQ(w.Text1.text(),
              "Hej.\r\n\r\nVi behöver hjälp med (- Beskriv så noga som möjligt så att vi lättare kan hjälpa.):\r\n\r\n"
              "Med Vänliga Hälsningar");
    EXPECT_FALSE(w.Text1.visible());
    app.dispatch([&] { w.Text1.setText("ändrad"); });
    user.activate(app.form<Opener>());
    user.activate(w);
    EXPECT_EQ(w.Text1.text(), backup::supportMailTemplate());
}

TEST_F(SupportWindow, KontaktaOssHandsThePreparedMailToTheMailProgramAndCloses)
{
    auto& w = openSupport();
    user.click(w.Command3);
    ASSERT_EQ(shell->urls.size(), 1u);
    // Subject and body go percent-encoded as UTF-8; each line break of the
    // body is "%0D%0A" and nothing else changes.
    EXPECT_EQ(shell->urls[0],
              "mailto:support@tavrino.se?subject=Fr%C3%A5ga%20ZK%20Zazid%20Erudiziduze"
              "&body=Hej.%0D%0A%0D%0AVi%20beh%C3%B6ver%20hj%C3%A4lp%20med%20%28-%20Beskriv%20s%C3%A5%20noga%20som"
              "%20m%C3%B6jligt%20s%C3%A5%20att%20vi%20l%C3%A4ttare%20kan%20hj%C3%A4lpa.%29%3A%0D%0A%0D%0AMed%20"
              "V%C3%A4nliga%20H%C3%A4lsningar");
    EXPECT_FALSE(loaded("FormMsgF10"));
    EXPECT_FALSE(loaded("FormMsg1a"));
    EXPECT_TRUE(shell->programs.empty());
}

TEST_F(SupportWindow, WhenNoMailProgramTakesTheMailTheNoticeSaysWhereToWrite)
{
    shell->answer = false;
    auto& w = openSupport();
    user.click(w.Command3);
    EXPECT_FALSE(loaded("FormMsgF10"));
    ASSERT_TRUE(loaded("FormMsg1a"));
    auto& notice = app.form<FormMsg1a>();
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.caption(), "Email till support@tavrino.se");
    EXPECT_EQ(notice.Label1.caption(), "Av naturliga orsaker kan inte mailen öppnas med webbaserad email.");
    EXPECT_EQ(notice.Label3.caption(),
              "Vänligen sänd därför email med ert vanliga mailprogram till support@tavrino.se");
    user.press(forms::key::Escape);
    EXPECT_FALSE(loaded("FormMsg1a"));
}

// The remote-support program is the one installed with the program: one
// placed in a data folder on drive C, where anyone who keeps data can
// write, is never started. It starts without a shell and with no
// arguments.
TEST_F(SupportWindow, FjarrstyrningStartsTheInstalledRemoteSupportProgramAndCloses)
{
    const auto installed = drive.root().parent_path() / (drive.root().filename().string() + "-program");
    sys::setInstallFolder(installed);
    test::putFile(drive.root() / "ZK_Lager" / "Tavrino_Fjarrstyrning.exe", "#!/bin/sh\n");
    auto& w = openSupport();
    user.click(w.Command1);
    ASSERT_EQ(shell->programs.size(), 1u);
    EXPECT_EQ(shell->programs[0], (installed / "Tavrino_Fjarrstyrning.exe").string());
    EXPECT_TRUE(shell->arguments[0].empty());
    EXPECT_FALSE(loaded("FormMsgF10"));
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(SupportWindow, ARemoteSupportProgramThatCannotStartIsReportedAndTheProgramGoesOn)
{
    const auto installed = drive.root().parent_path() / (drive.root().filename().string() + "-program");
    sys::setInstallFolder(installed);
    shell->answer = false;
    auto& w = openSupport();
    user.click(w.Command1);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt,
              "Programmet för fjärrstyrning kunde inte startas. Kontrollera att filen Tavrino_Fjarrstyrning.exe "
              "finns i mappen " + installed.string() + ".");
    EXPECT_FALSE(loaded("FormMsgF10"));
    EXPECT_TRUE(app.running());
}

TEST_F(SupportWindow, TillbakaAndEscCloseWithoutStartingAnything)
{
    for (bool esc : {false, true}) {
        auto& w = openSupport();
        if (esc)
            user.press(forms::key::Escape);
        else
            user.click(w.Command2);
        EXPECT_FALSE(loaded("FormMsgF10")) << esc;
    }
    EXPECT_TRUE(shell->urls.empty());
    EXPECT_TRUE(shell->programs.empty());
}

TEST_F(SupportWindow, ShowsTheSupportAddressAndSitsAboveTheMiddle)
{
    app.screen().width = 20000;
    app.screen().height = 12000;
    auto& w = openSupport();
    EXPECT_EQ(w.caption(), "Support");
    EXPECT_EQ(w.Label3.caption(),
              "För att skicka oss en email - Klicka Kontakta oss eller använd support@tavrino.se");
    EXPECT_EQ(w.left(), (20000 - w.width()) / 2);
    EXPECT_EQ(w.top(), (12000 - w.height()) / 2 - 250);
}

} // namespace
