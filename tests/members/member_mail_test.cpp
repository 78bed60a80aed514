// Member invoicing by e-mail: the mail text, the subject and help on
// activation, and the run that opens one message per member after its
// invoice printed, each invoice a PDF file of its own.
#include "member_invoicing_fixture.h"

#include "messages/field_too_long_notice.h"
#include "support/refusing_printer.h"
#include "support/small_disk.h"
#include "support/storage_faults.h"

#include <functional>

namespace zk::test {
namespace {

using members::Form2002;
using members::FormMsgF63;

std::string storedMail(const std::string& field)
{
    auto rows = data::openWindowsPath("C:\\Tavrino\\mailut2.mdb")->query("SELECT \"" + field + "\" FROM mail");
    return rows.empty() ? "<none>" : data::displayText(rows.front().front());
}

class MemberMailTest : public MemberInvoicingTest {
protected:
    MemberMailTest()
    {
        settings::Form6& company = app.form<settings::Form6>();
        company.Text7.setText("Eva Ek");
        company.Text14.setText("Föreningen AB");
    }
    // The user returns to the window from a notice.
    void returnFromANotice()
    {
        app.dispatch([&] { messages::showMsgF55(app, "Hittar inte", "Det finns ingen."); });
        closeNotices();
    }
};

TEST_F(MemberMailTest, ActivationWritesTheSubjectTheStandardTextAndTheHelp)
{
    addDocument({});
    helpTexts("Ja");
    Form2002& w = openMail();
    EXPECT_EQ(w.Text28.text(), "Faktura medlemsavgift");
    EXPECT_EQ(w.Text23.text(), "Hej.\r\nBifogat är fakturan för medlemsavgiften för nästa period.\r\n\r\nHa en trevlig "
                               "dag.\r\n\r\nMed Vänliga Hälsningar\r\nEva Ek\r\nFöreningen AB");
    EXPECT_TRUE(w.Text41.visible());
    EXPECT_EQ(w.Text41.text().substr(0, 34), "För att skicka faktura per mail.\r");
    EXPECT_EQ(w.Text41.top(), 5520);
    EXPECT_EQ(w.controls().back(), &w.Text41) << "the help lies over the mail text";

    // The subject comes back at every activation; the text follows the
    // company while it is the standard text.
    w.Text28.setText("Annat");
    app.form<settings::Form6>().Text7.setText("Per Ek");
    returnFromANotice();
    EXPECT_EQ(w.Text28.text(), "Faktura medlemsavgift");
    EXPECT_NE(w.Text23.text().find("Per Ek"), std::string::npos);

    // A mouse press makes the text the user's own: kept from then on.
    user.mouseDown(w.Text23);
    EXPECT_FALSE(w.Text41.visible());
    EXPECT_EQ(w.Text29.text(), "1");
    app.form<settings::Form6>().Text7.setText("Lisa Ek");
    returnFromANotice();
    EXPECT_NE(w.Text23.text().find("Per Ek"), std::string::npos);
    user.click(w.Command3);
    EXPECT_EQ(storedMail("sjekk"), "1");
    EXPECT_EQ(storedMail("Sjekk2"), "0") << "the quotes' text is not touched";
}

TEST_F(MemberMailTest, ATextOverTheLimitIsToldWhenLeftAndKept)
{
    addDocument({});
    Form2002& w = openMail();
    for (int length : {1500, 1501}) {
        user.focus(w.Text23);
        w.Text23.setText(std::string(static_cast<std::size_t>(length), 'x'));
        user.focus(w.Text12);
        EXPECT_EQ(shown<messages::FormMsgF53>(), length > 1500) << length;
        if (length > 1500) {
            auto& n = app.form<messages::FormMsgF53>();
            EXPECT_EQ(n.Label7.caption(), "Du kan här skriva 1500 tecken inkl. mellanslag.");
            EXPECT_EQ(n.Label1.caption(), "Du har nu använt: 1501 tecken.");
        }
        EXPECT_EQ(w.Text23.text().size(), static_cast<std::size_t>(length));
        closeNotices();
    }
}

// One message per member, right after its invoice printed, addressed to the
// member; every invoice its own file, named by its number.
TEST_F(MemberMailTest, ARunOpensOneMessagePerMemberWithItsOwnPdfFile)
{
    addDocument({});
    addMembers();
    Form2002& w = openMail();
    w.Text23.setText("Rad 1\r\nRad 2 & 100 %?");
    w.Text29.setText("1");
    user.click(w.Option4);
    w.Text10.setText("Senior");
    answerPrinter(1, false, (drive.root() / "Dokument" / "Faktura 10001.pdf").string());
    user.click(w.Command1);

    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Anna Berg:F", "10002:Cilla Dahl:F", "10003:Dan O'Neil:F"}));
    ASSERT_EQ(mailProgram->urls.size(), 3u);
    EXPECT_EQ(mailProgram->urls[0], "mailto:anna@example.se?subject=Faktura%20medlemsavgift&body=Rad%201%0D%0ARad%202%20%26%20100%20%25%3F");
    EXPECT_EQ(mailProgram->urls[2].substr(0, 26), "mailto:dan@example.se?subj");
    ASSERT_EQ(sink->documents.size(), 3u);
    EXPECT_EQ(sink->jobs, 3) << "each invoice a print job of its own, stored with its invoice";
    const std::string folder = (drive.root() / "Dokument").string();
    EXPECT_EQ(sink->documents[0].pdfFile, folder + "/Faktura 10001");
    EXPECT_EQ(sink->documents[1].pdfFile, folder + "/Faktura 10002");
    EXPECT_EQ(sink->documents[2].pdfFile, folder + "/Faktura 10003");
    EXPECT_EQ(sink->documents[2].sequence, 1);
    EXPECT_EQ(w.Text5.text(), "3");
    // The dialog offered the run's first file, and the end names the
    // folder and every file the run wrote.
    ASSERT_EQ(dialogs->printerOffers.size(), 1u);
    EXPECT_EQ(dialogs->printerOffers[0].printer, "PDF");
    EXPECT_EQ(dialogs->printerOffers[0].pdfFile, "Faktura 10001.pdf") << "a printer without a folder of its own";
    EXPECT_EQ(lastMessage(), "3 fakturor skapades.\n\nFakturorna är sparade som pdf-filer i mappen " + folder +
                                 ":\nFaktura 10001.pdf\nFaktura 10002.pdf\nFaktura 10003.pdf");

    // The next run offers the file of its first invoice, a copy numbered
    // on from the last, in the folder chosen before, and writes it there.
    closeNotices();
    user.click(w.Command1);
    ASSERT_EQ(dialogs->printerOffers.size(), 2u);
    EXPECT_EQ(dialogs->printerOffers[1].pdfFile, (drive.root() / "Dokument" / "Faktura 10004.pdf").string());
    ASSERT_EQ(sink->documents.size(), 6u);
    EXPECT_EQ(sink->documents[3].pdfFile, folder + "/Faktura 10004");
    EXPECT_EQ(lastMessage(), "3 fakturor skapades.\n\nFakturorna är sparade som pdf-filer i mappen " + folder +
                                 ":\nFaktura 10004.pdf\nFaktura 10005.pdf\nFaktura 10006.pdf");
}

// A layout that prints nothing still marks every invoice printed and opens
// every member's message.
TEST_F(MemberMailTest, ALayoutThatPrintsNothingStillOpensEveryMessage)
{
    addDocument({});
    addMembers();
    Form2002& w = openMail();
    app.form<settings::Form6>().Text18.setText("4");
    user.click(w.Option4);
    w.Text10.setText("Senior");
    answerPrinter();
    user.click(w.Command1);
    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Anna Berg:F", "10002:Cilla Dahl:F", "10003:Dan O'Neil:F"}));
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_EQ(mailProgram->urls.size(), 3u);
}

// No message follows a print that failed; an address that is not one plain
// address is left out of its link; a mail program that takes no link is
// told once. The run over all members goes through FormMsgF63.
TEST_F(MemberMailTest, FailedPrintsBadAddressesAndARefusingMailProgramAreToldOnceAtTheEnd)
{
    printing::resetPrinter(std::make_shared<RefusingPrinter>(2));
    mailProgram->answer = false;
    addDocument({});
    setMembers({{{"Navn", "Anna Berg"}, {"Over", "anna@example.se, eva@example.se"}},
                {{"Navn", "Bo Ek"}, {"Over", "bo@example.se"}},
                {{"Navn", "Cilla Dahl"}, {"Over", ""}}});
    Form2002& w = openMail();
    user.click(w.Command1);
    ASSERT_TRUE(shown<FormMsgF63>());
    answerPrinter();
    user.click(app.form<FormMsgF63>().Command2);
    EXPECT_FALSE(app.isLoaded<FormMsgF63>());
    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Anna Berg:F", "10002:Bo Ek:O", "10003:Cilla Dahl:F"}));
    ASSERT_EQ(mailProgram->urls.size(), 2u) << "no message for the invoice that did not print";
    EXPECT_EQ(mailProgram->urls[0].substr(0, 16), "mailto:?subject=");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    const std::string report = lastMessage();
    EXPECT_NE(report.find("10002 (Bo Ek)"), std::string::npos) << report;
    EXPECT_NE(report.find("Anna Berg: anna@example.se, eva@example.se"), std::string::npos) << report;
    EXPECT_NE(report.find("Mailprogrammet kunde inte öppnas"), std::string::npos) << report;
    EXPECT_EQ(w.Text5.text(), "3");
}

// A member's invoice that cannot be stored (its file held by another
// program, or the disk full) takes its customer's registration with it: the
// register lists no invoice that does not exist, the editor is back on the
// invoice saved before and the run stops there, as it says. Once the file
// can take it, the next run goes through.
class MemberMailStoreFails : public MemberMailTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(MemberMailStoreFails, TheInvoiceTakesItsCustomerWithItAndTheRunStops)
{
    data::closeAll();
    const auto file = drive.root() / "Tavrino" / "fakt.mdb";
    std::unique_ptr<SmallDisk> disk;
    std::unique_ptr<OtherProgram> other;
    std::function<void()> fail, mend;
    std::string told;
    if (GetParam() == "full disk") {
        disk = SmallDisk::over(drive.root() / "Tavrino");
        if (!disk)
            GTEST_SKIP() << SmallDisk::whyNot();
        fail = [&] { disk->fill(); };
        mend = [&] { disk->empty(); };
        told = "Disken är full.";
    } else {
        // The member's unit holds the file for writing from its number on;
        // another program that reads it then keeps the unit from storing.
        fail = [&] {
            other = std::make_unique<OtherProgram>(file);
            other->run("BEGIN");
            other->text("SELECT count(*) FROM fakt");
        };
        mend = [&] { other.reset(); };
        told = "Filen används av ett annat program.";
    }
    ShortBusyWait shortWait;
    // The fault comes as the second member's invoice is printed: after its
    // customer is registered, before the invoice is stored.
    struct FailingAtTheSecond : printing::RecordingSink {
        void deliver(printing::Document document) override
        {
            RecordingSink::deliver(std::move(document));
            if (documents.size() == 2 && fail)
                fail();
        }
        std::function<void()> fail;
    };
    auto printer = std::make_shared<FailingAtTheSecond>();
    printer->fail = fail;
    printing::resetPrinter(printer);
    addDocument({});
    addMembers();
    Form2002& w = openMail();
    runByType(w, "Senior");
    mend();

    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Anna Berg:F"}));
    EXPECT_EQ(customerNumbers("Anna Berg"), "10001,");
    EXPECT_EQ(customerNumbers("Cilla Dahl"), "<none>") << "no customer of an invoice that does not exist";
    EXPECT_FALSE(invoices()->hasTable("zk_kundregistrering"));
    EXPECT_EQ(lastMessage(), "Körningen stoppades vid Cilla Dahl: " + told +
                                 "\n\n1 faktura skapades före dess; de är sparade.\n\nFakturorna är sparade som "
                                 "pdf-filer:\nFaktura 10001.pdf");
    EXPECT_FALSE(w.Text5.visible());
    EXPECT_EQ(editor().Text8.text(), "10001");
    EXPECT_EQ(editor().Text1.text(), "Anna Berg");

    printer->fail = nullptr;
    runByType(w, "Senior");
    EXPECT_EQ(documents(), (std::vector<std::string>{"10001:Anna Berg:F", "10002:Anna Berg:F", "10003:Cilla Dahl:F",
                                                     "10004:Dan O'Neil:F"}));
    EXPECT_EQ(customerNumbers("Anna Berg"), "10001,10002");
    EXPECT_EQ(customerNumbers("Cilla Dahl"), "10003,");
    EXPECT_EQ(w.Text5.text(), "3");
}

INSTANTIATE_TEST_SUITE_P(Faults, MemberMailStoreFails, ::testing::Values("file held by another program", "full disk"),
                         [](const auto& info) { return info.index == 0 ? std::string("Held") : std::string("FullDisk"); });

} // namespace
} // namespace zk::test
