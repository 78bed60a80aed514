// The time registration's customer register and another program on one
// drive: a customer the other program changed or deleted while the register
// showed it is never overwritten. Every step that leaves the customer ("Ny",
// the browse bar, a find, "Tillbaka", the close box) asks the one question
// of a record changed elsewhere and goes on as the user answers; a name
// another customer carries is told as that alone.
#include "timereg_fixture.h"

#include "app/menu_actions.h"
#include "messages/message_windows.h"
#include "support/customer_conflicts.h"
#include "timereg/time_customers.h"

using namespace zk;
using timereg::Form108;

namespace {

using Leave = test::Leave<Form108>;

class TimeCustomersOfTwoPrograms : public test::CustomerConflicts<Form108, test::TimeRegTest> {
protected:
    TimeCustomersOfTwoPrograms() { setAlmBergCeder(); }

    std::shared_ptr<data::Database> customerDb() override { return timeCustomerDb(); }
    std::filesystem::path customerFile() override { return drive.root() / "Tavrino" / "kunde2.mdb"; }
    Form108& openRegister() override
    {
        app.form<timereg::Form106>().Text17.setText("Nei");
        auto& main = openMainWindow();
        user.click(main.Command13);
        return app.form<Form108>();
    }
    void toNextCustomer(Form108& w) override { app.dispatch([&] { w.Data1.browse(data::DataControl::Arrow::Next); }); }
    bool ownNoticeLoaded() override { return app.isLoaded<messages::FormMsgF108>(); }
};

Leave::Step arrow(forms::Application& app, data::DataControl::Arrow a)
{
    return [&app, a](forms::Driver&, Form108& w) { app.dispatch([&] { w.Data1.browse(a); }); };
}

std::vector<Leave> leaves(forms::Application& app)
{
    const auto nothing = [](forms::Driver&, Form108&) {};
    return {
        {"Ny", nothing, [](forms::Driver& u, Form108& w) { u.click(w.Command1); }, false},
        {"->", nothing, arrow(app, data::DataControl::Arrow::Next), false, true},
        {"<-", nothing, arrow(app, data::DataControl::Arrow::Previous), false, true},
        {"the name search", [](forms::Driver& u, Form108& w) { u.click(w.Command4); },
         [](forms::Driver& u, Form108& w) { u.type(w.Text16, "C"); }, false, false,
         [](forms::Driver& u, Form108& w) { u.type(w.Text16, "ed"); }},
        {"Tillbaka", nothing, [](forms::Driver& u, Form108& w) { u.click(w.Command9); }, true},
        {"the close box", nothing, [](forms::Driver& u, Form108& w) { u.closeByTitleBar(w); }, true},
        {"the calculation launcher's \"Avsluta\", which closes it", nothing,
         [](forms::Driver&, Form108& w) {
             w.app().dispatch([&] { app::closeWindows(w.app(), {"Form108"}); });
         },
         true},
    };
}

} // namespace

TEST_F(TimeCustomersOfTwoPrograms, ACustomerChangedOrDeletedElsewhereIsAskedAboutAndNeverOverwritten)
{
    everyStepAsksAndNeverOverwrites(leaves(app));
}

namespace {

// The steps taken after a history: those that leave the customer at once.
std::vector<Leave> stepsAfterAHistory(forms::Application& app)
{
    std::vector<Leave> steps = leaves(app);
    std::erase_if(steps, [](const Leave& l) { return std::string(l.what) == "the name search"; });
    return steps;
}

} // namespace

// Whatever the register did before (its own write of the customer, its
// customers deleted and added again, its files opened again, an earlier
// conflict answered each way), the check holds at every step.
TEST_F(TimeCustomersOfTwoPrograms, AfterItsOwnWritesAChangeOrDeletionElsewhereIsAskedAboutAndNeverOverwritten)
{
    whateverCameBeforeEveryStepAsksAndNeverOverwrites(
        stepsAfterAHistory(app), arrow(app, data::DataControl::Arrow::Next), test::Histories::OwnWrites);
}

TEST_F(TimeCustomersOfTwoPrograms, AfterAnEarlierConflictAChangeOrDeletionElsewhereIsAskedAboutAndNeverOverwritten)
{
    whateverCameBeforeEveryStepAsksAndNeverOverwrites(
        stepsAfterAHistory(app), arrow(app, data::DataControl::Arrow::Next), test::Histories::EarlierConflicts);
}

TEST_F(TimeCustomersOfTwoPrograms, WithoutAConflictEveryStepWritesTheTypingAndAsksNothing)
{
    withoutAConflictNothingIsAsked(leaves(app));
}

// "Hämta in alla" of another program added the name meanwhile: told once as
// taken, not by FormMsgF108, which speaks of too many characters.
TEST_F(TimeCustomersOfTwoPrograms, ANewCustomerUnderANameAddedMeanwhileIsToldOnceAsTaken)
{
    aNameAddedMeanwhileIsToldOnceAsTaken({
        {"->", arrow(app, data::DataControl::Arrow::Next)},
        {"Tillbaka", [](forms::Driver& u, Form108& w) { u.click(w.Command9); }},
        {"the close box", [](forms::Driver& u, Form108& w) { u.closeByTitleBar(w); }},
    });
}
