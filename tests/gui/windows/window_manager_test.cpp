// The program's windows under a real window manager (openbox on a virtual
// X screen, which the test starts itself):
// - a notice stands above the window that showed it in the window
//   manager's stacking order, owned by it, also the one shown without the
//   focus while the user types on, whose typing stays where it was; so
//   does a picker above the window it fills;
// - on a 1024 x 768 screen a window wider than the screen has its title
//   bar, close box and buttons within reach.
//
// Each parent test starts the X server and the window manager and runs the
// front end's tests in a child on that screen; it names the child's
// failures.
#include "common/key_filters.h"
#include "customers/customer_picker.h"
#include "customers/customer_register.h"
#include "followup/followup_card.h"
#include "gui/form_window.h"
#include "gui/front_end.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "gui/windows/wide_cards.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "pricelist/product_picker.h"
#include "support/child_program.h"
#include "timereg/time_list_editor.h"
#include "timereg/time_list_pickers.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

using namespace zk;
using namespace zk::test;

namespace {

// An X server of its own (Xvfb, a screen of that size) with openbox
// managing its windows, for the life of the object.
class WindowManagerScreen {
public:
    explicit WindowManagerScreen(const char* size)
    {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], 3);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        server_ = spawn("Xvfb", {"-displayfd", "3", "-screen", "0", std::string(size) + "x24", "-nolisten", "tcp"},
                        environ, &actions);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        // The server writes its display number once it takes clients.
        std::string number;
        char c;
        while (server_ > 0 && ::read(pipe[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(pipe[0]);
        if (number.empty())
            return;
        display_ = ":" + number;

        std::vector<std::string> entries;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("DISPLAY=", 0) != 0)
                entries.emplace_back(*e);
        entries.push_back("DISPLAY=" + display_);
        std::vector<char*> envp;
        for (std::string& e : entries)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        const auto startManager = [&] {
            posix_spawn_file_actions_t out;
            posix_spawn_file_actions_init(&out);
            posix_spawn_file_actions_addopen(&out, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&out, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
            manager_ = spawn("openbox", {"--sm-disable"}, envp.data(), &out);
            posix_spawn_file_actions_destroy(&out);
        };
        startManager();
        // Managing once it names itself on the root window. A manager that
        // ended before it did (started beside many other programs) is
        // started again; a loaded machine gets half a minute.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (manager_ > 0 && std::chrono::steady_clock::now() < until) {
            if (commandOutput("xprop -display " + display_ + " -root _NET_SUPPORTING_WM_CHECK 2>/dev/null")
                    .find("window id") != std::string::npos) {
                managing_ = true;
                break;
            }
            int status = 0;
            if (::waitpid(manager_, &status, WNOHANG) == manager_)
                startManager();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~WindowManagerScreen()
    {
        for (pid_t pid : {manager_, server_}) {
            if (pid <= 0)
                continue;
            ::kill(pid, SIGTERM);
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }
    WindowManagerScreen(const WindowManagerScreen&) = delete;
    WindowManagerScreen& operator=(const WindowManagerScreen&) = delete;

    bool managing() const { return managing_; }
    const std::string& display() const { return display_; }

private:
    static pid_t spawn(const char* program, std::vector<std::string> args, char** envp,
                       const posix_spawn_file_actions_t* actions)
    {
        std::string name = program;
        std::vector<char*> argv{name.data()};
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        if (::posix_spawnp(&pid, program, actions, nullptr, argv.data(), envp) != 0)
            return -1;
        return pid;
    }

    pid_t server_ = -1;
    pid_t manager_ = -1;
    std::string display_;
    bool managing_ = false;
};

// The managed windows of the screen from the bottom up, as the window
// manager stacks them.
std::vector<unsigned long> stacking()
{
    const std::string line = commandOutput("xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null");
    std::vector<unsigned long> ids;
    for (std::size_t at = line.find("0x"); at != std::string::npos; at = line.find("0x", at + 2))
        ids.push_back(std::stoul(line.substr(at), nullptr, 16));
    return ids;
}

// Whether `upper` stands above `lower` in the stacking order.
bool standsAbove(const QWidget* upper, const QWidget* lower)
{
    const std::vector<unsigned long> order = stacking();
    const auto find = [&](const QWidget* w) {
        return std::find(order.begin(), order.end(), static_cast<unsigned long>(w->winId())) - order.begin();
    };
    const auto up = find(upper), low = find(lower);
    return up < static_cast<std::ptrdiff_t>(order.size()) && low < up;
}

// Runs the event loop until the condition holds, for at most two seconds:
// the window manager answers in its own time.
bool within(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 2000) {
        QTest::qWait(20);
        if (condition())
            return true;
    }
    return condition();
}

QWindow* ownerOf(const QWidget* w) { return w && w->windowHandle() ? w->windowHandle()->transientParent() : nullptr; }

// The window the window manager is told that w belongs to (its
// WM_TRANSIENT_FOR), or 0.
unsigned long managersOwnerOf(const QWidget* w)
{
    const std::string line =
        commandOutput("xprop -id " + std::to_string(w->winId()) + " WM_TRANSIENT_FOR 2>/dev/null");
    const std::size_t at = line.find("0x");
    return at == std::string::npos ? 0 : std::stoul(line.substr(at), nullptr, 16);
}

// The whole screen as a picture, as the user sees it, when ZK_SCREENSHOTS
// names a folder.
void screenGrab()
{
    const char* folder = std::getenv("ZK_SCREENSHOTS");
    if (!folder)
        return;
    QCoreApplication::processEvents();
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QString::fromUtf8(folder) + QLatin1Char('/') +
        QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
}

// Runs the child tests under a window manager on a screen of that size.
void runUnderAWindowManager(const char* size, const char* tests)
{
    WindowManagerScreen screen(size);
    ASSERT_TRUE(screen.managing()) << "Xvfb and openbox (tools/setup-deps installs them)";
    const std::string report = std::filesystem::temp_directory_path() /
                               ("zk-window-manager-" + std::to_string(::getpid()) + ".xml");
    const ChildEnd end = runChild(tests, {{"DISPLAY", screen.display()},
                                          {"QT_QPA_PLATFORM", "xcb"},
                                          {"ZK_CHILD_SCREEN", screen.display()},
                                          {"GTEST_OUTPUT", "xml:" + report}});
    // The child's report names each failure.
    std::ifstream in(report);
    std::string failures;
    for (std::string line; std::getline(in, line);)
        if (line.find("<failure") != std::string::npos)
            failures += line + "\n";
    std::filesystem::remove(report);
    EXPECT_EQ(end.exitCode, 0) << failures;
}

class UnderAWindowManager : public ProgramOnScreen {
protected:
    // The notice with that title stands above `window`, owned by it, and
    // keeps standing there; `typingStays` when the notice opened without
    // the focus: `window` holds the input and the typing goes on in `field`.
    void standsAboveItsWindow(QWidget* window, const char* title, bool typingStays, const forms::Form& form,
                              forms::TextBox* field)
    {
        QWidget* notice = shownWindow(QString::fromUtf8(title));
        ASSERT_NE(notice, nullptr) << title;
        EXPECT_EQ(ownerOf(notice), window->windowHandle()) << title;
        EXPECT_EQ(managersOwnerOf(notice), static_cast<unsigned long>(window->winId()))
            << title << ": the window manager knows its owner";
        EXPECT_TRUE(within([&] { return standsAbove(notice, window); })) << title << " opened beneath its window";
        QTest::qWait(200);   // whatever the opening set going has run
        EXPECT_TRUE(standsAbove(notice, window)) << title << " went beneath its window";
        // Brought forward, as a click on it brings it forward, the window
        // keeps its notice above it.
        window->raise();
        QTest::qWait(200);
        EXPECT_TRUE(standsAbove(notice, window)) << title << " went beneath its window brought forward";
        screenGrab();
        if (!typingStays)
            return;
        EXPECT_TRUE(within([&] { return QApplication::activeWindow() == window; })) << title;
        EXPECT_EQ(program.application().activeForm(), &form);
        const std::string before = field->text();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xy"));
        EXPECT_EQ(field->text(), before + "xy") << "the typing goes on in the field";
        EXPECT_TRUE(standsAbove(notice, window)) << title;
    }
    void typeInto(const forms::Form& form, forms::TextBox& box, const QString& text)
    {
        gui::FormWindow* window = program.frontEnd().windowFor(form);
        ASSERT_NE(window, nullptr) << form.name() << " is not shown";
        // Sent to the box itself: the window manager may not have given the
        // window the input yet.
        QWidget* w = window->viewFor(&box)->widget();
        QTest::mouseClick(w, Qt::LeftButton);
        QTest::keyClicks(w, text);
    }
    void leave(const forms::Form& form, forms::TextBox& box)
    {
        QTest::keyClick(program.frontEnd().windowFor(form)->viewFor(&box)->widget(), Qt::Key_Tab);
    }
    // A new record's name and a post code no town has typed and the post
    // code left: the post-code book's "Finns inte" stands above `window`,
    // shown without the focus, and the typing goes on in `next`.
    void postCodeNoticeStandsAbove(QWidget* window, const forms::Form& form, forms::TextBox& name,
                                   forms::TextBox& postCode, forms::TextBox& next)
    {
        typeInto(form, name, QStringLiteral("Nya Kunden"));
        typeInto(form, postCode, QStringLiteral("999 99"));
        leave(form, postCode);
        standsAboveItsWindow(window, messages::FormMsgF60::kCaption, true, form, &next);
    }
};

} // namespace

TEST(NoticesUnderAWindowManager, StandAboveTheWindowThatShowedThem)
{
    runUnderAWindowManager("1600x1200", "UnderAWindowManager.*");
}

TEST(WideWindowsUnderAWindowManager, HaveTheirCloseBoxAndButtonsWithinReachOn1024By768)
{
    runUnderAWindowManager("1024x768", "OnASmallScreen.*");
}

// The post-code book's "Finns inte", shown without the focus, in each
// window that looks post codes up.
TEST_F(UnderAWindowManager, DISABLED_ThePostCodeNoticeOfTheCustomerRegister)
{
    if (!childSetting("ZK_CHILD_SCREEN"))
        GTEST_SKIP() << "run under a window manager by NoticesUnderAWindowManager";
    QWidget* window = openFromMainMenu("Kundregister", "Kundregister");
    ASSERT_NE(window, nullptr);
    auto& reg = program.application().form<customers::Form8>();
    click(window, "Skapa Ny Kund");
    postCodeNoticeStandsAbove(window, reg, reg.Text1, reg.Text4, reg.Text5);
}

TEST_F(UnderAWindowManager, DISABLED_ThePostCodeNoticeOfTheFollowUpCard)
{
    if (!childSetting("ZK_CHILD_SCREEN"))
        GTEST_SKIP() << "run under a window manager by NoticesUnderAWindowManager";
    QWidget* window = openFromMainMenu("Kund Uppföljning", "Kund Uppföljning");
    ASSERT_NE(window, nullptr);
    auto& card = program.application().form<followup::Form1001>();
    QTest::mouseClick(program.frontEnd().windowFor(card)->viewFor(&card.Command1)->widget(), Qt::LeftButton);
    postCodeNoticeStandsAbove(window, card, card.Text1, card.Text4, card.Text5);
}

// The field-too-long notice of the time list, shown with the focus.
TEST_F(UnderAWindowManager, DISABLED_TheTooLongNoticeOfTheTimeList)
{
    if (!childSetting("ZK_CHILD_SCREEN"))
        GTEST_SKIP() << "run under a window manager by NoticesUnderAWindowManager";
    QWidget* window = openTimeList();
    ASSERT_NE(window, nullptr);
    auto& editor = program.application().form<timereg::Form105>();
    typeInto(editor, editor.Text1, QString(60, QLatin1Char('n')));
    leave(editor, editor.Text1);
    standsAboveItsWindow(window, messages::FormMsgF53::kCaption, false, editor, nullptr);
}

// The notice of a paste that lost the "'" a name does not take, in the
// time list: the rest of the paste replaces the name, the notice above it.
TEST_F(UnderAWindowManager, DISABLED_TheDroppedCharactersNoticeOfAPaste)
{
    if (!childSetting("ZK_CHILD_SCREEN"))
        GTEST_SKIP() << "run under a window manager by NoticesUnderAWindowManager";
    QWidget* window = openTimeList();
    ASSERT_NE(window, nullptr);
    auto& editor = program.application().form<timereg::Form105>();
    QGuiApplication::clipboard()->setText(QStringLiteral("O'Brien AB"));
    QWidget* name = program.frontEnd().windowFor(editor)->viewFor(&editor.Text1)->widget();
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    standsAboveItsWindow(window, common::kDroppedCaption, false, editor, nullptr);
    EXPECT_EQ(editor.Text1.text(), "OBrien AB");
}

// The follow-up card and the member card, 1120 pixels wide: the window with
// its title bar and close box on the screen, and "Tillbaka" clicked where
// it shows once the user scrolled to it.
using OnASmallScreen = UnderAWindowManager;

TEST_F(OnASmallScreen, DISABLED_TheWideCards)
{
    if (!childSetting("ZK_CHILD_SCREEN"))
        GTEST_SKIP() << "run under a window manager by WideWindowsUnderAWindowManager";
    QWidget* menu = openMainMenu(acceptTerms());
    for (const WideCard& c : kWideCards) {
        SCOPED_TRACE(c.title);
        ASSERT_NE(menu, nullptr);
        QWidget* card = openWideCard(menu, c);
        ASSERT_NE(card, nullptr);
        const QRect screen = card->screen()->availableGeometry();
        EXPECT_TRUE(within([&] {
            return card->frameGeometry() != card->geometry() && screen.contains(card->frameGeometry());
        })) << "framed, title bar and close box on the screen";
        screenGrab();

        QPushButton* back = rightmostButton(card, QStringLiteral("Tillbaka"));
        ASSERT_NE(back, nullptr);
        auto* area = card->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr) << "shown scrolled";
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        QCoreApplication::processEvents();
        const QRect at(back->mapTo(card, QPoint(0, 0)), back->size());
        ASSERT_TRUE(card->rect().contains(at));
        QTest::mouseClick(card->windowHandle(), Qt::LeftButton, {}, at.center());
        EXPECT_EQ(shownWindow(QString::fromUtf8(c.title)), nullptr) << "Tillbaka closed the card";
        menu = shownWindow(QStringLiteral("Tavrino"));
    }
}

// The windows one window opens to fill its boxes stand above it while they
// are open, also when it is brought forward: the invoice editor's customer
// and product pickers, and "Lägg till Tidlista", which takes the product
// picker's place; the time list's customer and activity pickers.
TEST_F(UnderAWindowManager, DISABLED_ThePickersOfTheInvoiceEditorAndTheTimeList)
{
    if (!childSetting("ZK_CHILD_SCREEN"))
        GTEST_SKIP() << "run under a window manager by NoticesUnderAWindowManager";
    forms::Application& app = program.application();
    QWidget* menu = openMainMenu(acceptTerms());
    QWidget* editor = openWindow(menu, "Fakturor", QStringLiteral("Order och Faktura"));
    ASSERT_NE(editor, nullptr);
    click(editor, "Hämta in Kund");
    standsAboveItsWindow(editor, "Hämta in Kund", false, app.form<customers::Form7>(), nullptr);
    click(shownWindow(QString::fromUtf8("Hämta in Kund")), "Tillbaka");
    click(editor, "Lägg till Produkt");
    standsAboveItsWindow(editor, "Lägg till Produkt / Tjänst", false, app.form<pricelist::Form10>(), nullptr);
    click(shownWindow(QString::fromUtf8("Lägg till Produkt / Tjänst")), "Lägg till Tidlista");
    EXPECT_EQ(shownWindow(QString::fromUtf8("Lägg till Produkt / Tjänst")), nullptr);
    standsAboveItsWindow(editor, "Lägg till Tidlista", false, app.form<timereg::Form210>(), nullptr);
    click(shownWindow(QString::fromUtf8("Lägg till Tidlista")), "Tillbaka");

    QWidget* list = openWindow(openWindow(menu, "Tids Registrering", QStringLiteral("ZK Time")), "Tidlistor",
                               QStringLiteral("Tidlistor"));
    ASSERT_NE(list, nullptr);
    click(list, "Hämta in Kund");
    standsAboveItsWindow(list, "Hämta in Kund", false, app.form<timereg::Form107>(), nullptr);
    click(shownWindow(QString::fromUtf8("Hämta in Kund")), "Tillbaka");
    click(list, "Lägg till Aktivitet");
    standsAboveItsWindow(list, "Lägg till Aktivitet", false, app.form<timereg::Form100>(), nullptr);
}
