// Two programs on one drive running the member run from the same template,
// an unprinted order: only one of them makes it its first member's invoice.
// The other takes a new invoice for its first member, whether the first
// program has used the template already (its run ended before this one
// began, its window open since before) or holds it for a run still on its
// way. Either way every member gets one invoice of each program, under
// numbers of its own, and no program's invoice replaces another's.
#include "member_invoicing_fixture.h"
#include "member_run_child.h"

#include "members/member_mail.h"
#include "support/child_program.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <thread>

namespace zk::test {
namespace {

namespace fs = std::filesystem;

class MemberRunsOfTwoPrograms : public MemberRunOnTheDrive {
protected:
    MemberRunsOfTwoPrograms()
    {
        setSeniors(true);
        customers()->execute("DELETE FROM Kunde");
        // As in the other program: customer numbers in use.
        app.form<settings::Form6>().Text5.setText("Ja");
        data::closeAll();
    }

    // This program's run window on the template, as the user opens it.
    members::MemberInvoicing& openRun(bool email)
    {
        members::MemberInvoicing& w =
            email ? static_cast<members::MemberInvoicing&>(openMail()) : static_cast<members::MemberInvoicing&>(openPaper());
        user.click(w.Option4);
        w.Text10.setText("Senior");
        answerPrinter();
        return w;
    }

    // Every invoice by number: its name, status and the rest of its fields.
    static std::map<std::string, std::string> invoicesByNumber()
    {
        std::map<std::string, std::string> out;
        for (const auto& row : invoices()->query("SELECT Fakturanr, * FROM fakt")) {
            std::string text;
            for (const data::Value& v : row)
                text += data::displayText(v) + "|";
            out[data::displayText(row.at(0))] = text;
        }
        return out;
    }

    // What two whole runs leave: two printed invoices for each member, one
    // of each program, every number in its own customer's list once.
    void expectTwoInvoicesForEachMember()
    {
        std::map<std::string, int> perMember;
        for (const auto& row : invoices()->query("SELECT Fakturanr, Navn, Status FROM fakt")) {
            ++perMember[data::displayText(row.at(1))];
            EXPECT_EQ(data::displayText(row.at(2)), "F") << data::displayText(row.at(0));
            const std::string number = data::displayText(row.at(0));
            std::string places = "a0";
            for (int i = 1; i < 100; ++i)
                places += ", a" + std::to_string(i);
            int listed = 0;
            for (const auto& customer :
                 customers()->query("SELECT " + places + " FROM Kunde WHERE Navn = ?", {row.at(1)}))
                for (const data::Value& v : customer)
                    listed += data::displayText(v) == number;
            EXPECT_EQ(listed, 1) << number << " in the list of " << data::displayText(row.at(1));
        }
        for (const std::string& name : kSeniors)
            EXPECT_EQ(perMember[name], 2) << name;
        EXPECT_EQ(perMember.size(), kSeniors.size()) << "nothing but the members' invoices";
    }
};

// The other program's run used the template after this program's window
// read it: this program's first member gets a new invoice, and the other's
// invoices stay as that program stored them. On paper and by e-mail.
struct Variant {
    const char* otherRun;
    bool email;
};

void PrintTo(const Variant& v, std::ostream* os) { *os << (v.email ? "by e-mail" : "on paper"); }

class MemberRunAfterAnotherProgramsRun : public MemberRunsOfTwoPrograms,
                                         public ::testing::WithParamInterface<Variant> {};

TEST_P(MemberRunAfterAnotherProgramsRun, ATemplateAnotherProgramHasUsedIsNotUsedAgain)
{
    members::MemberInvoicing& w = openRun(GetParam().email);
    ASSERT_EQ(editor().Text8.text(), "10001");
    ASSERT_EQ(editor().Text17.text(), "O");

    ASSERT_EQ(runChild(GetParam().otherRun, child()).exitCode, 0);
    const std::map<std::string, std::string> others = invoicesByNumber();
    ASSERT_EQ(others.size(), kSeniors.size());
    ASSERT_EQ(others.count("10001"), 1u) << "the other program's first member on the template";

    user.click(w.Command1);
    EXPECT_EQ(w.Text5.text(), "5");
    const std::map<std::string, std::string> now = invoicesByNumber();
    for (const auto& [number, invoice] : others)
        EXPECT_EQ(now.count(number) ? now.at(number) : "<none>", invoice) << number;
    expectTwoInvoicesForEachMember();
}

INSTANTIATE_TEST_SUITE_P(OnPaperAndByEmail, MemberRunAfterAnotherProgramsRun,
                         ::testing::Values(Variant{"MemberRunChild.DISABLED_Run", false},
                                           Variant{"MemberMailRunChild.DISABLED_Run", true}),
                         [](const auto& info) { return info.param.email ? "ByEmail" : "OnPaper"; });

// The other program's run by e-mail holds the template: it has taken it for
// its first member and is printing it, not yet stored. This program's run
// by e-mail, started then, waits for it, finds the template used and takes
// a new invoice for its first member; from there on the two runs take
// turns, member by member, each waiting while the other holds the files
// (both users answer that they wait on).
TEST_F(MemberRunsOfTwoPrograms, ATemplateAnotherProgramHoldsIsLeftToIt)
{
    data::setBusyTimes({std::chrono::milliseconds(300), std::chrono::minutes(2)});
    const std::string pause = drive.root().string() + "-paus";
    Child other("MemberMailRunChild.DISABLED_Run", child({{"ZK_CHILD_PAUSE", pause}, {"ZK_CHILD_PATIENT", "1"}}));
    for (int wait = 0; wait < 6000 && !fs::exists(pause); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(pause)) << "the other program's run never printed";
    EXPECT_EQ(documents(), std::vector<std::string>{"10001:Mall:O"}) << "nothing stored of it yet";

    members::MemberInvoicing& w = openRun(true);
    ASSERT_EQ(editor().Text8.text(), "10001");
    // The other program goes on once this one's run has begun.
    std::thread goOn([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::ofstream(pause + "-vidare") << "1";
    });
    user.click(w.Command1);
    goOn.join();
    EXPECT_EQ(other.wait().exitCode, 0);
    EXPECT_EQ(w.Text5.text(), "5") << lastMessage();
    EXPECT_EQ(stored(10001, "Navn"), "Anna Berg");
    expectTwoInvoicesForEachMember();
    fs::remove(pause);
    fs::remove(pause + "-vidare");
    data::setBusyTimes({});
}

} // namespace
} // namespace zk::test
