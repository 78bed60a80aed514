// The desktop hand-over and mail links.
#include "platform/system/shell.h"

#include <gtest/gtest.h>

using namespace zk::sys;

namespace {

// Checks the shell shared by the whole process, which takes links to open and programs to start,
// and the building of mail links. setShell decides what shell() returns, and a RecordingShell
// notes each request so that a test can read it back. Mail links and addresses are checked from
// tables.
TEST(ShellTest, RecorderIsInForceUntilABackendIsInstalled)
{
    // Holds only while no earlier test in the same process has left another shell installed.
    EXPECT_NE(dynamic_cast<RecordingShell*>(&shell()), nullptr);

    auto recorder = std::make_shared<RecordingShell>();
    // Both calls return this answer, yet the requests are still recorded.
    recorder->answer = false;
    setShell(recorder);
    EXPECT_FALSE(shell().openUrl("mailto:a@b.se"));
    EXPECT_FALSE(shell().startProgram("/usr/bin/support", {"--id", "12"}));
    EXPECT_EQ(recorder->urls, std::vector<std::string>{"mailto:a@b.se"});
    EXPECT_EQ(recorder->programs, std::vector<std::string>{"/usr/bin/support"});
    EXPECT_EQ(recorder->arguments, (std::vector<std::vector<std::string>>{{"--id", "12"}}));

    // Null takes this recorder out again; shell() must still refer to a usable object, now another
    // RecordingShell.
    setShell(nullptr);
    EXPECT_NE(&shell(), recorder.get());
    EXPECT_NE(dynamic_cast<RecordingShell*>(&shell()), nullptr);
}

TEST(ShellTest, MailLinksEncodeEveryPart)
{
    struct Case { const char* address; const char* subject; const char* body; const char* link; };
    // Texts are encoded byte by byte from UTF-8: å gives %C3%A5, and a space gives %20, not a
    // plus. Line breaks stay the kind they were. In the address the blanks around it go, @ stays
    // and + becomes %2B.
    const Case cases[] = {
        {"kund@firma.se", "Faktura 12", "Hej\r\nRad 2",
         "mailto:kund@firma.se?subject=Faktura%2012&body=Hej%0D%0ARad%202"},
        {"kund@firma.se", "Påminnelse", "Å ä ö",
         "mailto:kund@firma.se?subject=P%C3%A5minnelse&body=%C3%85%20%C3%A4%20%C3%B6"},
        // nothing in the texts can add a field, a recipient or cut the link
        {"kund@firma.se", "a&cc=x@y.se", "b&bcc=z@y.se#?%+",
         "mailto:kund@firma.se?subject=a%26cc%3Dx%40y.se&body=b%26bcc%3Dz%40y.se%23%3F%25%2B"},
        {"kund@firma.se", "", "rad\rrad\nrad", "mailto:kund@firma.se?subject=&body=rad%0Drad%0Arad"},
        {" Ola.Nordmann+info@firma.no ", "", "", "mailto:Ola.Nordmann%2Binfo@firma.no?subject=&body="},
        // an address that is more than one plain address is left out
        {"a@b.se, c@d.se", "s", "", "mailto:?subject=s&body="},
        {"a@b.se?cc=c@d.se", "s", "", "mailto:?subject=s&body="},
        {"Kalle <k@b.se>", "s", "", "mailto:?subject=s&body="},
        {"", "s", "", "mailto:?subject=s&body="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(mailtoLink(c.address, c.subject, c.body), c.link);
    }
}

TEST(ShellTest, PlainMailAddresses)
{
    struct Case { const char* address; bool plain; };
    // Blanks around the address are accepted, a tab is not. Letters outside ASCII may stand on
    // both sides of the @, and & is allowed because the link encodes it.
    const Case cases[] = {
        {"kund@firma.se", true}, {"  kund@firma.se ", true}, {"för.namn@företag.se", true},
        {"a&b@firma.se", true},
        {"", false}, {"kund", false}, {"@firma.se", false}, {"kund@", false},
        {"a@b@c.se", false}, {"a b@firma.se", false}, {"a@b.se,c@d.se", false},
        {"a@b.se;c@d.se", false}, {"<a@b.se>", false}, {"\"a\"@b.se", false},
        {"a@b.se\r\nBcc: c@d.se", false}, {"a@(b).se", false}, {"a@b.se\t", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(isPlainMailAddress(c.address), c.plain);
    }
}

} // namespace
