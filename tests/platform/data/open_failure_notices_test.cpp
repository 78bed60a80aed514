// A data file that cannot be opened is told once per user action, naming
// the file: by the code that met it in its own words where it tells it,
// else by the data control of the window that loaded it; never as well by a
// second control over the same file or by the box of an error no handler
// caught.
#include "data_fixture.h"

#include "platform/data/data_control.h"
#include "platform/forms/application.h"
#include "platform/forms/driver.h"
#include "platform/system/paths.h"
#include "support/file_helpers.h"

#include <functional>
#include <stdexcept>

namespace zk::test {
namespace {

// A window with two data controls over one file, as the main menu has.
class TwoControls : public forms::Form {
public:
    explicit TwoControls(forms::Application& a) : Form(a, "TwoControls")
    {
        for (data::DataControl* d : {&Data1, &Data2}) {
            d->setDatabaseName("C:\\Tavrino\\KUNDER.MDB");
            d->setRecordSource("Kunde");
            d->Error.set([this](int, int&) { errors.push_back("Error"); });
        }
        Text1.bind(Data1, "Navn");
    }
    data::DataControl Data1{*this, "Data1"};
    data::DataControl Data2{*this, "Data2"};
    forms::TextBox Text1{*this, "Text1"};
    std::vector<std::string> errors;
};

// A notice of the program's own, above the window that asked.
class Notice : public forms::Form {
public:
    explicit Notice(forms::Application& a) : Form(a, "Notice") { staysAboveOpener = true; }
    forms::Label Label1{*this, "Label1"};
};

class OpenFailureNotices : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        app.setDialogs(dialogs);
        // The window's file cannot be opened.
        db.reset();
        data::closeAll();
        putFile(file, std::string(5000, 'Z'));
    }
    std::vector<std::string> prompts() const
    {
        std::vector<std::string> out;
        for (const auto& m : dialogs->messages)
            out.push_back(m.prompt);
        return out;
    }
    std::string failure() const
    {
        try {
            data::open(file)->query("SELECT 1");
        } catch (const RuntimeError& e) {
            return e.message();
        }
        return {};
    }
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::Application app;
    forms::Driver user{app};
};

} // namespace

TEST_F(OpenFailureNotices, EachFailureIsToldOnceNamingTheFile)
{
    const std::string told = failure();
    ASSERT_NE(told.find(file.string()), std::string::npos) << told;
    struct Case {
        const char* what;
        std::function<void()> action;
        std::vector<std::string> boxes;
        bool noticeShown;
    } cases[] = {
        {"a window shown with two controls over the file", [&] { app.show<TwoControls>(); }, {told}, false},
        {"a window loaded hidden by code that tells the failure in a box of its own",
         [&] {
             try {
                 app.form<TwoControls>().Data1.recordset();
             } catch (const RuntimeError& e) {
                 app.msgBox("Kunden sparades inte. " + e.message());
             }
         },
         {"Kunden sparades inte. " + told}, false},
        {"a window loaded hidden by code that tells the failure in a notice of its own",
         [&] {
             try {
                 app.form<TwoControls>().Data1.recordset();
             } catch (const RuntimeError& e) {
                 app.show<Notice>().Label1.setCaption("Kunden sparades inte. " + e.message());
             }
         },
         {}, true},
        {"a window loaded hidden by code that lets the failure go uncaught",
         [&] { app.form<TwoControls>().Data1.recordset(); }, {told}, false},
        {"a window loaded hidden by code that says nothing of it",
         [&] { tryEach([&] { app.form<TwoControls>().Data1.recordset(); }); }, {told}, false},
        {"a window shown by an action that then fails otherwise",
         [&] {
             app.show<TwoControls>();
             throw std::logic_error("vector::at");
         },
         {errorText(0), told}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->messages.clear();
        app.dispatch(c.action);
        EXPECT_EQ(prompts(), c.boxes);
        EXPECT_EQ(app.isLoaded<Notice>() && app.form<Notice>().visible(), c.noticeShown);
        EXPECT_EQ(app.form<TwoControls>().errors, std::vector<std::string>{})
            << "the window's Error event is for its records";
        app.unload<Notice>();
        app.unload<TwoControls>();
    }
}

// A handler that told its failure and let it go: the box of the error no
// handler caught does not tell it again; another failure it does tell.
TEST_F(OpenFailureNotices, TheBoxOfAnUncaughtErrorToldAlreadyIsNotShownAgain)
{
    const RuntimeError failure(err::DiskFull, "disk full", "Disken är full.");
    app.dispatch([&] {
        app.msgBox("Fakturan kunde inte sparas. Disken är full.");
        throw failure;
    });
    EXPECT_EQ(prompts(), std::vector<std::string>{"Fakturan kunde inte sparas. Disken är full."});
    dialogs->messages.clear();
    app.dispatch([&] { throw failure; });
    EXPECT_EQ(prompts(), std::vector<std::string>{"Disken är full."}) << "a later action tells it anew";
}

} // namespace zk::test

namespace zk::test {

// The start's report, told before the first window, counts for the action
// that opens the first window: the file it named is not told again there,
// and is told again by a later action.
TEST_F(OpenFailureNotices, TheStartsReportCountsForTheFirstActionAfterIt)
{
    const std::string told = failure();
    app.msgBox("Programmet startade inte helt.\n\n" + told);
    dialogs->messages.clear();
    app.dispatch([&] { app.show<TwoControls>(); });
    EXPECT_EQ(prompts(), std::vector<std::string>{});
    app.dispatch([&] { app.unload<TwoControls>(); });
    app.dispatch([&] { app.show<TwoControls>(); });
    EXPECT_EQ(prompts(), std::vector<std::string>{told});
}

} // namespace zk::test
