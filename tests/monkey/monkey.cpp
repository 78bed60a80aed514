// The walk of monkey.h: choosing events from what is on the screen,
// performing them through the Driver, checking after each, and cutting a
// failing list down.
#include "monkey/monkey.h"

#include "monkey/second_program.h"
#include "monkey/random_choice.h"

#include "app/terms_window.h"
#include "platform/data/backup_copy.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"
#include "platform/forms/window_registry.h"
#include "platform/printing/printer.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "platform/system/shell.h"
#include "platform/system/text.h"
#include "platform/system/work_files.h"
#include "support/pictures.h"
#include "support/temp_drive.h"

#include <algorithm>
#include <chrono>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <iostream>
#include <sstream>
#include <typeindex>
#include <unordered_set>

namespace zk::monkey {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using forms::Control;
using forms::ControlKind;

const char* kindName(Event::Kind k)
{
    switch (k) {
    case Event::Kind::Start: return "start";
    case Event::Kind::Click: return "click";
    case Event::Kind::DblClick: return "double-click";
    case Event::Kind::Type: return "type";
    case Event::Kind::Paste: return "paste";
    case Event::Kind::Key: return "key";
    case Event::Kind::MouseMove: return "mouse over";
    case Event::Kind::Close: return "close box";
    case Event::Kind::Activate: return "activate";
    case Event::Kind::ChooseItem: return "choose item";
    case Event::Kind::SelectRow: return "select row";
    case Event::Kind::DblClickRow: return "double-click row";
    case Event::Kind::EditCell: return "edit cell";
    case Event::Kind::DeleteRow: return "delete row";
    case Event::Kind::Scroll: return "scroll";
    case Event::Kind::ClickDate: return "click day";
    case Event::Kind::Open: return "open";
    case Event::Kind::Other: return "other program:";
    }
    return "?";
}

// A text as C++ would write it, so that a reported event can be read and
// typed again.
std::string quoted(const std::string& s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\')
            out += std::string("\\") + static_cast<char>(c);
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        } else
            out += static_cast<char>(c);
    }
    return out + "\"";
}

// ------------------------------------------------------------ texts

const std::vector<std::string>& textPool()
{
    static const std::vector<std::string> pool = {
        "", " ", "a", "Åsa Ängström-Öberg", "åäö ÅÄÖ", "Företag AB", "Göteborg", "Storgatan 1", "111 22",
        "0", "1", "-1", "12,5", "12.5", "1 234,50", ",5", "-,5", "99999999999", "922337203685477,5807",
        "922337203685477,5808", "1e308", "abc", "2026-03-10", "2026-13-45", "10:30", "O'Hara", "'", "|", "\"",
        "%s%n", "; DROP TABLE fakt;--", "Rad 1\r\nRad 2", "\t", "😀", "\xC3", "C:\\Tavrino\\fakt.mdb",
        "../../etc/passwd", std::string(50, 'N'), std::string(51, 'N'), std::string(100, 'x'),
        std::string(101, 'x'), "Bokhylla ek\r",
    };
    return pool;
}

// Texts of random characters: letters with å ä ö, digits, signs, blanks.
std::string randomText(std::mt19937_64& rng, int length)
{
    static const std::vector<std::string> symbols = {
        "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t",
        "u", "v", "w", "x", "y", "z", "å", "ä", "ö", "Å", "Ä", "Ö", "é", "ü", "0", "1", "2", "3", "4", "5",
        "6", "7", "8", "9", " ", ",", ".", "-", "'", "|", "/", ":", "&", "?", "#", "%", "+", "@",
    };
    std::string out;
    for (int i = 0; i < length; ++i)
        out += pick(rng, symbols);
    return out;
}

std::string someText(std::mt19937_64& rng)
{
    const int roll = between(rng, 0, 99);
    if (roll < 45)
        return pick(rng, textPool());
    if (roll < 80)
        return randomText(rng, between(rng, 1, 20));
    if (roll < 90)
        return randomText(rng, between(rng, 90, 320));
    return randomText(rng, between(rng, 1, 12)) + "\r";
}

// ------------------------------------------------------------ what must hold

} // namespace

// A message may quote what the user typed (a line that could not be read,
// say): the walk's own texts are taken out before its language is judged,
// also pieces of them and pieces run together (a field keeps the first
// characters of a text; a message quotes several fields in a row, or cuts
// a long value short), letter case aside.
std::string withoutTypedTexts(const std::string& s)
{
    // A whole text of four characters or more is taken out; a piece only
    // from eight on, as a shorter one could be an engine's word ("table").
    constexpr std::size_t kWhole = 4, kPiece = 8;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t longest = 0;
        for (const std::string& t : textPool())
            for (std::size_t from = 0; from + kWhole <= t.size(); ++from) {
                std::size_t n = 0;
                while (i + n < s.size() && from + n < t.size() && lower(s[i + n]) == lower(t[from + n]))
                    ++n;
                const bool whole = from == 0 && n == t.size();
                if (whole || n >= kPiece)
                    longest = std::max(longest, n);
            }
        if (longest > 0)
            i += longest;
        else
            out += s[i++];
    }
    return out;
}

namespace {

// Where a window names a folder or file of drive C, it names the real one,
// by where it lies on this machine, so that the user can find it (the
// backup folders); it never writes drive C's root as the original's "C:\"
// in front of a real path, nor a real path with the original's "\".
bool namesAMachinePath(const std::string& s)
{
    const std::string root = sys::DriveC::root().string();
    for (std::size_t at = s.find(root); at != std::string::npos; at = s.find(root, at + 1)) {
        const std::size_t end = s.find_first_of(" \"\n", at);
        const std::string path = s.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (path.find('\\') != std::string::npos || (at >= 3 && text::lower(s.substr(at - 3, 3)) == "c:\\"))
            return true;
    }
    return false;
}

// ------------------------------------------------------------ the world around

// Answers every dialog from the random numbers of the event that opened it.
class RandomDialogs : public forms::Dialogs {
public:
    explicit RandomDialogs(fs::path documents) : documents_(std::move(documents)) {}
    void reseed(std::uint64_t seed) { rng_.seed(seed); }

    int messageBox(const std::string& prompt, int buttons, const std::string& title) override
    {
        shown.push_back(title + ": " + prompt);
        const int answer = answerOf(buttons);
        if (answered)
            answered(prompt, buttons, answer);
        return answer;
    }
    std::string inputBox(const std::string& prompt, const std::string& title, const std::string&) override
    {
        shown.push_back(title + ": " + prompt);
        return between(rng_, 0, 3) == 0 ? std::string() : someText(rng_);
    }
    forms::PrinterChoice showPrinter(const forms::PrinterChoice& current) override
    {
        forms::PrinterChoice c = current;
        c.cancelled = between(rng_, 0, 4) == 0;
        c.printer = "PDF";
        c.pdfFile = (documents_ / "Utskrift.pdf").string();
        c.copies = between(rng_, 0, 2);
        return c;
    }
    std::optional<std::string> showOpen(const std::string&) override
    {
        const int roll = between(rng_, 0, 9);
        if (roll < 4)
            return std::nullopt;
        const char* names[] = {"logga.bmp", "logga.png", "text.png", "saknas.jpg"};
        return (documents_ / names[roll % 4]).string();
    }

    std::vector<std::string> shown;   // every message box and input box, "title: prompt"
    std::function<void(const std::string& prompt, int buttons, int answer)> answered;

private:
    int answerOf(int buttons)
    {
        switch (buttons & 7) {
        case forms::mb::OKCancel:
            return between(rng_, 0, 1) ? forms::mb::OK : forms::mb::Cancel;
        case forms::mb::YesNoCancel:
            return pick(rng_, std::vector<int>{forms::mb::Yes, forms::mb::No, forms::mb::Cancel});
        case forms::mb::YesNo:
            return between(rng_, 0, 1) ? forms::mb::Yes : forms::mb::No;
        default:
            return forms::mb::OK;
        }
    }
    fs::path documents_;
    std::mt19937_64 rng_;
};

class DiscardingSink : public printing::PrintSink {
public:
    void deliver(printing::Document) override {}
};

class Watch : public forms::Observer {
public:
    struct Uncaught {
        std::string what;
        std::string closing;   // the window that closed last in the event
        int number = 0;        // of a RuntimeError
    };
    void formUnloaded(forms::Form& f) override { closing = f.name(); }
    void uncaughtError(const std::exception& e) override
    {
        const auto* failure = dynamic_cast<const RuntimeError*>(&e);
        errors.push_back({e.what(), closing, failure ? failure->number() : 0});
    }
    std::vector<Uncaught> errors;
    std::string closing;
};

// The user can act on a control that is visible and enabled, inside
// visible containers, on a window on the screen.
bool reachable(const Control& c)
{
    if (!c.form().visible())
        return false;
    for (const Control* at = &c; at; at = at->container()) {
        if (!at->visible() || !at->enabled())
            return false;
    }
    if (c.kind() == ControlKind::Menu) {
        for (auto* m = static_cast<const forms::Menu&>(c).parentMenu(); m; m = m->parentMenu())
            if (!m->visible() || !m->enabled())
                return false;
    }
    return true;
}

int weightOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::CommandButton: return 6;
    case ControlKind::TextBox: return 5;
    case ControlKind::ComboBox:
    case ControlKind::DataGrid:
    case ControlKind::Menu: return 3;
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::MonthView: return 2;
    case ControlKind::Line:
    case ControlKind::Shape:
    case ControlKind::Data: return 0;
    default: return 1;
    }
}

struct KeyPress {
    int code;
    int shift;
};
const std::vector<KeyPress>& keys()
{
    using namespace forms::key;
    static const std::vector<KeyPress> list = {
        {Return, 0}, {Return, 0}, {Escape, 0}, {Tab, 0},  {Tab, ShiftMask}, {Back, 0},      {Delete, 0},
        {Home, 0},   {End, 0},    {Left, 0},   {Right, 0}, {Up, 0},         {Down, 0},      {PageDown, 0},
        {PageUp, 0}, {F1, 0},     {Space, 0},  {A, CtrlMask}, {C, CtrlMask}, {V, CtrlMask}, {X, CtrlMask},
        {Z, CtrlMask},
    };
    return list;
}

void pressKey(std::mt19937_64& rng, Event& e)
{
    const KeyPress& k = pick(rng, keys());
    e.kind = Event::Kind::Key;
    e.a = k.code;
    e.b = k.shift;
}

// ------------------------------------------------------------ a session

// The delivered installation and the user's files, made once and copied
// for every session: a walk that is cut down is performed many times.
struct Template {
    test::TempDrive drive;
    fs::path documents = drive.root().string() + "-dokument";
    Template()
    {
        data::installIfMissing(drive.root());
        addUsersRecords();
        data::closeAll();
        fs::create_directories(documents);
        test::writePicture(documents / "logga.bmp", test::PictureKind::Bmp, 120, 60, 96);
        test::writePicture(documents / "logga.png", test::PictureKind::Png, 640, 480, 72);
        test::writeBytes(documents / "text.png", test::Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    }
    ~Template()
    {
        std::error_code ec;
        fs::remove_all(documents, ec);
    }
    // Records a user has made besides the delivered ones, where a window
    // opens only on them: a to-do entry for the walk's day (the day's notice
    // of the follow-up) and a product of the product list under the name of
    // a product calculation (the choice of where the sheet takes it from).
    void addUsersRecords() const
    {
        data::open(drive.root() / "Tavrino" / "Husk.mdb")
            ->execute("INSERT INTO Huske VALUES ('2026-03-10', 'Ring leverantören.', '', '')");
        data::open(drive.root() / "ZK_Kalk" / "calc.mdb")
            ->execute("INSERT INTO produktliste VALUES ('Bokhylla ek', '640', '1490', '')");
    }
    static const Template& get()
    {
        static Template t;
        return t;
    }
};

// One drive C, one running program, the user, and what the checks need.
class Session {
public:
    // The user's own files (pictures to choose, printouts) lie outside
    // drive C. With two programs, the other program's actions are events
    // of the walk too, and a wait for a file it holds asks at once.
    explicit Session(bool twoPrograms)
        : documents_(drive_.root().string() + "-dokument"),
          dialogs_(std::make_shared<RandomDialogs>(documents_)),
          shell_(std::make_shared<sys::RecordingShell>()), look_(drive_.root()), ledger_(app_, look_, twoPrograms),
          twoPrograms_(twoPrograms)
    {
        const Template& t = Template::get();
        sys::DriveC::setRoot(drive_.root());
        fs::copy(t.drive.root(), drive_.root(), fs::copy_options::recursive);
        fs::copy(t.documents, documents_, fs::copy_options::recursive);
        rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5);
        app_.setDialogs(dialogs_);
        app_.addObserver(&watch_);
        app_.addObserver(&ledger_);
        dialogs_->answered = [this](const std::string& prompt, int buttons, int answer) {
            ledger_.asked(prompt, buttons, answer);
        };
        if (twoPrograms_)
            data::setBusyTimes({std::chrono::milliseconds(10), std::chrono::milliseconds(50)});
        sys::setShell(shell_);
        printing::resetPrinter(std::make_shared<DiscardingSink>());
    }
    ~Session()
    {
        other_.reset();
        if (twoPrograms_)
            data::setBusyTimes({});
        app_.removeObserver(&ledger_);
        app_.removeObserver(&watch_);
        sys::setShell(nullptr);
        rt::resetClock();
        data::closeAll();
        std::error_code ec;
        fs::remove_all(documents_, ec);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool running() const { return app_.running(); }
    // The loaded windows, "Form9 Form6(hidden) ...", for a trace of a walk.
    std::string state() const
    {
        std::string out;
        for (forms::Form* f : app_.loadedForms())
            out += " " + f->name() + (f->visible() ? "" : "(hidden)");
        return out;
    }
    const std::set<std::string>& windowsShown() const { return shown_; }
    // The message boxes of the last event, for a trace of a walk.
    std::string messagesOfLastEvent()
    {
        std::string out;
        for (; traced_ < dialogs_->shown.size(); ++traced_)
            out += "\n    asked: " + dialogs_->shown[traced_].substr(0, 160);
        return out;
    }

    Event next(std::mt19937_64& rng);
    // What the other program does before the next event, if anything.
    std::optional<Event> nextOfOther(std::mt19937_64& rng, std::size_t events)
    {
        if (!other_)
            other_ = std::make_unique<SecondProgram>(look_);
        auto action = other_->next(rng, app_, events);
        if (!action)
            return std::nullopt;
        Event e;
        e.kind = Event::Kind::Other;
        e.other = std::move(*action);
        return e;
    }
    void perform(const Event& e, std::size_t events);
    std::optional<Failure> check(const Event& e, std::size_t after);
    const std::optional<Ledger::DroppedTyping>& droppedTyping() const { return ledger_.droppedTyping(); }
    // Whether a text box of a window on the screen or loaded holds typing
    // not yet written to its record; none when the window or box is not
    // there.
    std::optional<bool> typingIn(const std::string& form, const std::string& control) const
    {
        forms::Form* f = app_.findLoaded(form);
        const std::size_t open = control.find('(');
        const int index = open == std::string::npos ? -1 : std::atoi(control.c_str() + open + 1);
        forms::Control* c = f ? f->control(control.substr(0, open), index) : nullptr;
        if (!c || !c->binding())
            return std::nullopt;
        return c->binding()->dataChanged;
    }
    // The other program, for a session that performs the same events again.
    std::unique_ptr<SecondProgram> takeOther() { return std::move(other_); }
    void adoptOther(std::unique_ptr<SecondProgram> other)
    {
        other_ = std::move(other);
        if (other_)
            other_->restartOn(look_);
    }
    std::optional<Failure> checkFiles(std::size_t after);

private:
    std::vector<Control*> reachableControls(forms::Form& f) const
    {
        std::vector<Control*> out;
        for (Control* c : f.controls())
            if (weightOf(c->kind()) > 0 && reachable(*c))
                out.push_back(c);
        return out;
    }
    Control* choose(std::mt19937_64& rng, const std::vector<Control*>& controls) const
    {
        int total = 0;
        for (Control* c : controls)
            total += weightOf(c->kind());
        int at = between(rng, 0, total - 1);
        for (Control* c : controls) {
            at -= weightOf(c->kind());
            if (at < 0)
                return c;
        }
        return controls.back();
    }
    void onControl(std::mt19937_64& rng, Event& e, Control& c);
    std::string seenText(std::mt19937_64& rng) const;

    test::TempDrive drive_;
    fs::path documents_;
    forms::Application app_;
    forms::Driver user_{app_};
    std::shared_ptr<RandomDialogs> dialogs_;
    std::shared_ptr<sys::RecordingShell> shell_;
    Watch watch_;
    std::size_t messagesSeen_ = 0;
    std::size_t traced_ = 0;
    std::set<std::string> shown_;
    std::unordered_set<std::string> judged_;   // window texts found Swedish and naming no path
    std::map<fs::path, std::pair<fs::file_time_type, std::uintmax_t>> checked_;
    FileLook look_;
    Ledger ledger_;
    bool twoPrograms_;
    std::unique_ptr<SecondProgram> other_;
    std::optional<Failure> otherFailure_;   // found by the other program's last action
};

Event Session::next(std::mt19937_64& rng)
{
    Event e;
    e.answers = rng();
    if (!app_.running()) {
        e.kind = Event::Kind::Start;
        return e;
    }
    if (twoPrograms_ && between(rng, 0, 39) == 0) {
        // Now and then the walk closes its files while the other program
        // works: a backup, a restore, a new time list.
        std::vector<Control*> closing;
        for (forms::Form* f : app_.shownForms())
            for (Control* c : f->controls())
                if (c->kind() == ControlKind::CommandButton && reachable(*c)) {
                    const std::string& caption = static_cast<forms::CommandButton*>(c)->caption();
                    if (caption.rfind("Backup", 0) == 0 || caption.rfind("Restore", 0) == 0 ||
                        caption == "Ny Tidlista")
                        closing.push_back(c);
                }
        if (!closing.empty()) {
            Control& c = *pick(rng, closing);
            e.kind = Event::Kind::Click;
            e.form = c.form().name();
            e.control = c.name();
            e.index = c.index();
            return e;
        }
    }
    const int roll = between(rng, 0, 999);
    if (roll < 6) {
        std::vector<const forms::WindowEntry*> unopened;
        for (const forms::WindowEntry& w : forms::registeredWindows())
            if (w.reach == forms::Reach::Registry)
                unopened.push_back(&w);
        if (!unopened.empty()) {
            e.kind = Event::Kind::Open;
            e.form = pick(rng, unopened)->name;
            return e;
        }
    }
    std::vector<forms::Form*> windows = app_.shownForms();
    if (windows.empty()) {
        e.kind = Event::Kind::Start;   // nothing to act on; the checks report it
        return e;
    }
    forms::Form* f = between(rng, 0, 9) < 7 ? windows.front() : pick(rng, windows);
    e.form = f->name();
    if (roll < 26) {
        e.kind = Event::Kind::Close;
        return e;
    }
    if (roll < 40) {
        e.kind = Event::Kind::Activate;
        return e;
    }
    if (roll < 60) {
        e.kind = Event::Kind::MouseMove;
        return e;
    }
    const std::vector<Control*> controls = reachableControls(*f);
    if (controls.empty()) {
        e.kind = Event::Kind::Activate;
        return e;
    }
    Control& c = *choose(rng, controls);
    e.control = c.name();
    e.index = c.index();
    onControl(rng, e, c);
    return e;
}

// A text the program shows in a window on the screen (a name in a box, a
// row of a grid, an item of a list), so that searches and look-ups also
// find what they look for; a random text when nothing is shown.
std::string Session::seenText(std::mt19937_64& rng) const
{
    std::vector<std::string> seen;
    for (forms::Form* f : app_.shownForms())
        for (Control* c : f->controls()) {
            if (c->kind() == ControlKind::TextBox) {
                seen.push_back(static_cast<forms::TextBox*>(c)->text());
            } else if (c->kind() == ControlKind::ComboBox) {
                auto* box = static_cast<forms::ComboBox*>(c);
                for (int i = 0; i < box->listCount(); ++i)
                    seen.push_back(box->list(i));
            } else if (c->kind() == ControlKind::DataGrid) {
                auto* grid = static_cast<forms::DataGrid*>(c);
                const int rows = grid->source() ? std::min(grid->source()->gridRowCount(), 20) : 0;
                for (int r = 0; r < rows; ++r)
                    for (const std::string& cell : grid->source()->gridRow(r))
                        seen.push_back(cell);
            }
        }
    seen.erase(std::remove_if(seen.begin(), seen.end(), [](const std::string& t) { return t.empty(); }), seen.end());
    return seen.empty() ? someText(rng) : pick(rng, seen);
}

void Session::onControl(std::mt19937_64& rng, Event& e, Control& c)
{
    const int roll = between(rng, 0, 99);
    switch (c.kind()) {
    case ControlKind::TextBox:
        if (roll < 55) {
            e.kind = Event::Kind::Type;
            if (between(rng, 0, 7) == 0) {
                // A text shown elsewhere, typed as a user copies it: now and
                // then over the box's own text (selected first), so that a
                // search or a look-up gets exactly that text.
                e.text = seenText(rng) + (between(rng, 0, 2) == 0 ? "\r" : "");
                e.b = between(rng, 0, 1);
            } else {
                e.text = someText(rng);
            }
        } else if (roll < 63) {
            e.kind = Event::Kind::Paste;
            e.text = someText(rng);
        } else if (roll < 92) {
            pressKey(rng, e);
        } else {
            // A double click on a text opens what some windows keep behind it
            // (a line copied, a line's question).
            e.kind = roll < 95 ? Event::Kind::Click : roll < 98 ? Event::Kind::DblClick : Event::Kind::MouseMove;
        }
        return;
    case ControlKind::ComboBox: {
        auto& box = static_cast<forms::ComboBox&>(c);
        if (roll < 60) {
            e.kind = Event::Kind::ChooseItem;
            e.a = between(rng, 0, box.listCount());
        } else if (roll < 85) {
            e.kind = Event::Kind::Type;
            e.text = someText(rng);
        } else {
            pressKey(rng, e);
        }
        return;
    }
    case ControlKind::DataGrid: {
        auto& grid = static_cast<forms::DataGrid&>(c);
        const int rows = grid.source() ? grid.source()->gridRowCount() : 0;
        const int columns = grid.source() ? static_cast<int>(grid.source()->gridFields().size()) : 0;
        e.a = between(rng, 0, std::max(rows, 1) - 1);
        e.b = between(rng, 0, std::max(columns, 1) - 1);
        if (roll < 45)
            e.kind = Event::Kind::SelectRow;
        else if (roll < 65)
            e.kind = Event::Kind::DblClickRow;
        else if (roll < 88) {
            e.kind = Event::Kind::EditCell;
            e.text = someText(rng);
        } else if (roll < 94)
            e.kind = Event::Kind::DeleteRow;
        else {
            pressKey(rng, e);
        }
        return;
    }
    case ControlKind::VScrollBar: {
        auto& bar = static_cast<forms::VScrollBar&>(c);
        e.kind = Event::Kind::Scroll;
        e.a = between(rng, bar.min() - 1, bar.max() + 1);
        return;
    }
    case ControlKind::MonthView:
        e.kind = roll < 80 ? Event::Kind::ClickDate : Event::Kind::DblClick;
        e.a = between(rng, -40, 40);
        return;
    default:
        e.kind = roll < 78 ? Event::Kind::Click : roll < 88 ? Event::Kind::DblClick : Event::Kind::MouseMove;
        return;
    }
}

void Session::perform(const Event& e, std::size_t events)
{
    if (e.kind == Event::Kind::Other) {
        if (!other_)
            other_ = std::make_unique<SecondProgram>(look_);
        const SecondProgram::Outcome outcome = other_->perform(e.other);
        if (outcome.refusedBusy)
            otherFailure_ = ledger_.heldBetweenEvents(e.other, events + 1);
        ledger_.performed(e.other, outcome, events + 1);
        return;
    }
    ledger_.beforeEvent(e);
    dialogs_->reseed(e.answers);
    watch_.closing.clear();
    shell_->answer = e.answers % 5 != 0;   // now and then no mail or support program takes the request
    if (e.kind == Event::Kind::Start) {
        if (!app_.running()) {
            ledger_.programStarted();
            app_.dispatch([&] { app::start(app_); });
        }
        return;
    }
    if (e.kind == Event::Kind::Open) {
        if (const forms::WindowEntry* w = forms::registeredWindow(e.form))
            app_.dispatch([&] { w->show(app_); });
        return;
    }
    forms::Form* f = app_.findLoaded(e.form);
    if (!f || !f->visible())
        return;
    if (e.control.empty()) {
        switch (e.kind) {
        case Event::Kind::Close: user_.closeByTitleBar(*f); break;
        case Event::Kind::Activate: user_.activate(*f); break;
        case Event::Kind::MouseMove: user_.mouseMove(*f); break;
        default: break;
        }
        return;
    }
    Control* c = f->control(e.control, e.index);
    if (!c || !reachable(*c))
        return;
    switch (e.kind) {
    case Event::Kind::Click: user_.click(*c); break;
    case Event::Kind::DblClick: user_.dblClick(*c); break;
    case Event::Kind::Type:
        if (e.b && c->kind() == ControlKind::TextBox) {
            auto& box = static_cast<forms::TextBox&>(*c);
            user_.focus(box);
            if (&box == app_.focused())
                user_.select(box, 0, text::length(box.text()));
        }
        user_.type(*c, e.text);
        break;
    case Event::Kind::Paste:
        if (c->kind() == ControlKind::TextBox)
            user_.paste(static_cast<forms::TextBox&>(*c), e.text);
        break;
    case Event::Kind::Key:
        user_.focus(*c);
        user_.press(e.a, e.b);
        break;
    case Event::Kind::MouseMove: user_.mouseMove(*c); break;
    case Event::Kind::ChooseItem:
        if (c->kind() == ControlKind::ComboBox) {
            auto& box = static_cast<forms::ComboBox&>(*c);
            if (e.a < box.listCount())
                user_.chooseCombo(box, e.a);
        }
        break;
    case Event::Kind::SelectRow:
    case Event::Kind::DblClickRow:
    case Event::Kind::EditCell:
    case Event::Kind::DeleteRow: {
        if (c->kind() != ControlKind::DataGrid)
            break;
        auto& grid = static_cast<forms::DataGrid&>(*c);
        if (!grid.source() || e.a >= grid.source()->gridRowCount())
            break;
        if (e.kind == Event::Kind::SelectRow)
            user_.selectGridRow(grid, e.a);
        else if (e.kind == Event::Kind::DblClickRow)
            user_.dblClickGridRow(grid, e.a);
        else if (e.kind == Event::Kind::EditCell)
            user_.editGridCell(grid, e.a, e.b, e.text);
        else
            user_.deleteGridRow(grid, e.a);
        break;
    }
    case Event::Kind::Scroll:
        if (c->kind() == ControlKind::VScrollBar)
            user_.scroll(static_cast<forms::VScrollBar&>(*c), e.a);
        break;
    case Event::Kind::ClickDate:
        if (c->kind() == ControlKind::MonthView) {
            auto& month = static_cast<forms::MonthView&>(*c);
            user_.clickDate(month, month.value() + e.a);
        }
        break;
    default:
        break;
    }
}

std::optional<Failure> Session::check(const Event& e, std::size_t after)
{
    if (e.kind == Event::Kind::Other)
        return std::exchange(otherFailure_, std::nullopt);
    // With another program on the drive, an action the user gave up as a
    // file it holds kept it waiting ends with that failure, which the
    // program tells as what it is (in Swedish, judged below).
    if (twoPrograms_)
        std::erase_if(watch_.errors, [](const Watch::Uncaught& u) { return u.number == err::Locked; });
    if (!watch_.errors.empty()) {
        const Watch::Uncaught& u = watch_.errors.front();
        return Failure{"an error no handler caught", u.what + (u.closing.empty() ? "" : " as " + u.closing + " closes"),
                       after};
    }
    for (; messagesSeen_ < dialogs_->shown.size(); ++messagesSeen_) {
        const std::string& m = dialogs_->shown[messagesSeen_];
        if (looksEnglish(withoutTypedTexts(m)) || namesAMachinePath(m))
            return Failure{"a message box in English or naming a path of this machine", m, after};
    }
    for (forms::Form* f : app_.shownForms()) {
        shown_.insert(f->name());
        std::vector<std::string> texts = {f->caption()};
        for (Control* c : f->controls())
            if (c->kind() == ControlKind::Label && !c->binding() && c->visible())
                texts.push_back(static_cast<forms::Label*>(c)->caption());
        for (const std::string& t : texts) {
            // Most texts stand unchanged from one event to the next: each
            // is judged once.
            if (judged_.contains(t))
                continue;
            if (looksEnglish(withoutTypedTexts(t)) || namesAMachinePath(t))
                return Failure{"a window in English or naming a path of this machine", f->name() + ": " + t, after};
            if (judged_.size() > 200000)
                judged_.clear();
            judged_.insert(t);
        }
    }
    if (app_.running() && app_.shownForms().empty()) {
        std::string hidden;
        for (forms::Form* f : app_.loadedForms())
            hidden += (hidden.empty() ? "" : ", ") + f->name();
        return Failure{"the program runs without a window on the screen", "loaded hidden: " + hidden, after};
    }
    for (forms::Form* f : app_.loadedForms())
        if (!forms::registeredWindow(std::type_index(typeid(*f))))
            return Failure{"a window that is not in the list of windows", f->name(), after};
    if (app_.screen().mousePointer != forms::kPointerDefault)
        return Failure{"the hourglass stays on", "mouse pointer " + std::to_string(app_.screen().mousePointer),
                       after};
    return ledger_.afterEvent(e, after);
}

std::optional<Failure> Session::checkFiles(std::size_t after)
{
    data::closeAll();
    for (auto it = fs::recursive_directory_iterator(drive_.root()); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string name = it->path().filename().string();
        const std::string relative = it->path().lexically_relative(drive_.root()).string();
        if (name[0] == '.' && !sys::isClaimOfRunningProgram(it->path()))
            return Failure{"a half-made file or folder is left", relative, after};
        if (!it->is_regular_file() || text::lower(it->path().extension().string()) != ".mdb")
            continue;
        // A file unchanged since it last passed needs no second check.
        std::error_code ec;
        const auto stamp = std::make_pair(fs::last_write_time(it->path(), ec), fs::file_size(it->path(), ec));
        auto known = checked_.find(it->path());
        if (known != checked_.end() && known->second == stamp)
            continue;
        const data::FileCheck check = data::checkDatabase(it->path());
        if (!check.ok())
            return Failure{"a database file fails its integrity check", relative, after};
        checked_[it->path()] = stamp;
    }
    return std::nullopt;
}

bool sameFailure(const std::optional<Failure>& f, const Failure& wanted) { return f && f->kind == wanted.kind; }

} // namespace

// An engine's or the system's own words: two or more English words of a
// failure report, or a word only a program says.
bool looksEnglish(const std::string& s)
{
    static const std::set<std::string> words = {
        "the",      "cannot",   "could",     "not",        "find",       "found",     "error",    "file",
        "database", "field",    "table",     "access",     "path",       "invalid",   "failed",   "unable",
        "such",     "column",   "syntax",    "near",       "constraint", "unique",    "readonly", "permission",
        "denied",   "locked",   "busy",      "mismatch",   "overflow",   "record",    "current",  "object",
        "collection", "update", "insert",    "select",     "where",      "attempt",   "conversion", "small",
        "amount",   "argument", "procedure", "call",       "exception",  "missing",   "unknown",  "expected",
        "parameters", "directory", "exists", "open",       "write",      "read",      "disk",     "full",
    };
    static const std::vector<std::string> telltales = {"sqlite", "std::", "errno", "basic_string", "what()"};
    std::string low = text::lower(s);
    for (const std::string& t : telltales)
        if (low.find(t) != std::string::npos)
            return true;
    int hits = 0;
    std::string word;
    for (std::size_t i = 0; i <= low.size(); ++i) {
        const char c = i < low.size() ? low[i] : ' ';
        if (c >= 'a' && c <= 'z') {
            word += c;
            continue;
        }
        if (static_cast<unsigned char>(c) >= 0x80) {   // a Swedish letter: the word is Swedish
            while (i < low.size() && (std::isalpha(static_cast<unsigned char>(low[i])) ||
                                      static_cast<unsigned char>(low[i]) >= 0x80))
                ++i;
            word.clear();
            continue;
        }
        if (words.count(word))
            ++hits;
        word.clear();
    }
    return hits >= 2;
}

std::string Event::describe() const
{
    std::ostringstream s;
    s << kindName(kind);
    if (kind == Kind::Other) {
        auto value = [](const data::Value& v) {
            if (const auto* t = std::get_if<std::string>(&v))
                return quoted(*t);
            return data::isNull(v) ? std::string("the next number") : data::displayText(v);
        };
        const std::string row = " row " + std::to_string(other.row) + " of " + other.table + " in " + other.file;
        switch (other.kind) {
        case OtherAction::Kind::Change:
            s << " change " << other.field << " of" << row << " to " << value(other.value);
            break;
        case OtherAction::Kind::Hold:
            s << " hold " << other.file << ", changing " << other.field << " of" << row << " to "
              << value(other.value);
            break;
        case OtherAction::Kind::Release:
            s << " commit and release " << other.file;
            break;
        case OtherAction::Kind::Add:
            s << " add a copy of" << row << ", " << other.field << " " << value(other.value);
            break;
        case OtherAction::Kind::Delete:
            s << " delete" << row;
            break;
        }
        return s.str();
    }
    if (!form.empty())
        s << " " << form;
    if (!control.empty())
        s << "." << control << (index >= 0 ? "(" + std::to_string(index) + ")" : "");
    switch (kind) {
    case Kind::Type:
    case Kind::Paste:
        s << " " << quoted(text) << (kind == Kind::Type && b ? " over its text" : "");
        break;
    case Kind::Key:
        s << " key " << a << (b ? " shift " + std::to_string(b) : "");
        break;
    case Kind::ChooseItem:
    case Kind::Scroll:
    case Kind::ClickDate:
        s << " " << a;
        break;
    case Kind::SelectRow:
    case Kind::DblClickRow:
    case Kind::DeleteRow:
        s << " row " << a;
        break;
    case Kind::EditCell:
        s << " row " << a << " column " << b << " " << quoted(text);
        break;
    default:
        break;
    }
    s << " [answers " << answers << "]";
    return s.str();
}

namespace {

constexpr const char* kTypingLeaves = "typing leaves a window without a save or a read anew";

bool anyOther(const std::vector<Event>& events)
{
    return std::any_of(events.begin(), events.end(), [](const Event& e) { return e.kind == Event::Kind::Other; });
}

// Whether the same events, without the other program's changes of the row
// whose typing the last of them took from the window, take it as well: then
// it is the window's own way (a "Tillbaka" that stores nothing it was told
// to), not what two programs on one record did.
bool leftTheSameWay(const std::vector<Event>& events, const Ledger::DroppedTyping& dropped)
{
    std::vector<Event> without;
    bool holdLeftOut = false;
    for (const Event& e : events) {
        if (e.kind == Event::Kind::Other) {
            const OtherAction& a = e.other;
            if (a.kind == OtherAction::Kind::Release && holdLeftOut) {
                holdLeftOut = false;
                continue;
            }
            const bool ofTheRow = a.kind != OtherAction::Kind::Add && a.kind != OtherAction::Kind::Release &&
                                  FileLook::key(a.file) == dropped.file && data::sameName(a.table, dropped.table) &&
                                  a.row == dropped.row;
            if (ofTheRow) {
                holdLeftOut = a.kind == OtherAction::Kind::Hold;
                continue;
            }
        }
        without.push_back(e);
    }
    Session session(anyOther(without));
    for (std::size_t i = 0; i + 1 < without.size(); ++i)
        session.perform(without[i], i);
    const auto before = session.typingIn(dropped.form, dropped.control);
    session.perform(without.back(), without.size() - 1);
    const auto after = session.typingIn(dropped.form, dropped.control);
    return before.value_or(false) && !after.value_or(false);
}

// The events performed on one drive, each checked after it: the walk and
// its replays. Typing that leaves a window over a row the other program
// changed is tried again without that change (leftTheSameWay); where the
// window takes it the same way, the run goes on, on a new drive that
// performs the events again.
class Run {
public:
    explicit Run(bool twoPrograms) : twoPrograms_(twoPrograms), session_(std::make_unique<Session>(twoPrograms)) {}
    Session& session() { return *session_; }
    const std::vector<Event>& events() const { return events_; }

    std::optional<Failure> perform(Event e, bool trace = false)
    {
        if (e.kind == Event::Kind::Start && !session_->running())
            if (auto f = session_->checkFiles(events_.size()))
                return f;
        session_->perform(e, events_.size());
        events_.push_back(std::move(e));
        if (trace)
            std::cerr << events_.size() << " " << events_.back().describe() << " ->" << session_->state()
                      << session_->messagesOfLastEvent() << "\n";
        std::optional<Failure> failure = session_->check(events_.back(), events_.size());
        if (!failure || failure->kind != kTypingLeaves || !session_->droppedTyping())
            return failure;
        const Ledger::DroppedTyping dropped = *session_->droppedTyping();
        std::unique_ptr<SecondProgram> other = session_->takeOther();
        shown_.insert(session_->windowsShown().begin(), session_->windowsShown().end());
        session_.reset();
        const bool windowsOwnWay = leftTheSameWay(events_, dropped);
        session_ = std::make_unique<Session>(twoPrograms_);
        session_->adoptOther(std::move(other));
        if (!windowsOwnWay)
            return failure;
        ownWay_.insert(events_.size());
        for (std::size_t i = 0; i < events_.size(); ++i) {
            if (events_[i].kind == Event::Kind::Start && !session_->running())
                if (auto f = session_->checkFiles(i))
                    return f;
            session_->perform(events_[i], i);
            auto again = session_->check(events_[i], i + 1);
            if (again && !(again->kind == kTypingLeaves && ownWay_.count(i + 1)))
                return again;
        }
        return std::nullopt;
    }
    std::optional<Failure> finish() { return session_->checkFiles(events_.size()); }
    std::set<std::string> windowsShown() const
    {
        std::set<std::string> all = shown_;
        all.insert(session_->windowsShown().begin(), session_->windowsShown().end());
        return all;
    }

private:
    bool twoPrograms_;
    std::unique_ptr<Session> session_;
    std::vector<Event> events_;
    std::set<std::size_t> ownWay_;      // the events whose typing left by the window's own way
    std::set<std::string> shown_;       // by the drives performed before
};

} // namespace

Walk walk(std::uint64_t seed, std::size_t events, double seconds, const Options& options)
{
    Walk w;
    std::mt19937_64 rng(seed);
    Run run(options.twoPrograms);
    const bool trace = std::getenv("ZK_MONKEY_TRACE") != nullptr;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    std::size_t walked = 0;   // the user's events; the other program's actions come between them
    while (walked < events && (seconds <= 0 || Clock::now() < end)) {
        if (options.twoPrograms)
            if (auto o = run.session().nextOfOther(rng, run.events().size())) {
                ++w.otherActions;
                if ((w.failure = run.perform(std::move(*o), trace)))
                    break;
            }
        ++walked;
        if ((w.failure = run.perform(run.session().next(rng), trace)))
            break;
    }
    if (!w.failure)
        w.failure = run.finish();
    w.events = run.events();
    w.windowsShown = run.windowsShown();
    return w;
}

std::optional<Failure> replay(const std::vector<Event>& events)
{
    Run run(anyOther(events));
    for (const Event& e : events)
        if (auto f = run.perform(e))
            return f;
    return run.finish();
}

std::vector<Event> shrink(const std::vector<Event>& events, const Failure& failure, double seconds)
{
    std::vector<Event> upTo(events.begin(),
                            events.begin() + static_cast<std::ptrdiff_t>(std::min(failure.after, events.size())));
    return shrink(upTo, [&](const std::vector<Event>& list) { return sameFailure(replay(list), failure); },
                  seconds);
}

std::vector<Event> shrink(const std::vector<Event>& events,
                          const std::function<bool(const std::vector<Event>&)>& fails, double seconds)
{
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    std::vector<Event> best = events;
    if (!fails(best))
        return best;   // it does not fail alone again: report it whole
    // Most failures need only what came after one of the program's last
    // starts: of a long walk, the lists from the last start, the second
    // last, the fourth last and so on are tried first.
    std::vector<std::size_t> starts;
    for (std::size_t i = 1; i < best.size(); ++i)
        if (best[i].kind == Event::Kind::Start)
            starts.push_back(i);
    for (std::size_t back = 1; back <= starts.size() && Clock::now() < end; back *= 2) {
        std::vector<Event> after(best.begin() + static_cast<std::ptrdiff_t>(starts[starts.size() - back]), best.end());
        if (fails(after)) {
            best = std::move(after);
            break;
        }
    }
    // Delta debugging: take away ever smaller pieces while the rest still
    // fails the same way.
    std::size_t pieces = 2;
    while (best.size() >= 2 && Clock::now() < end) {
        const std::size_t size = (best.size() + pieces - 1) / pieces;
        bool removed = false;
        for (std::size_t start = 0; start < best.size() && Clock::now() < end; start += size) {
            std::vector<Event> rest(best.begin(), best.begin() + static_cast<std::ptrdiff_t>(start));
            rest.insert(rest.end(), best.begin() + static_cast<std::ptrdiff_t>(std::min(start + size, best.size())),
                        best.end());
            if (fails(rest)) {
                best = std::move(rest);
                pieces = std::max<std::size_t>(pieces - 1, 2);
                removed = true;
                break;
            }
        }
        if (!removed) {
            if (pieces >= best.size())
                break;
            pieces = std::min(pieces * 2, best.size());
        }
    }
    return best;
}

std::string report(std::uint64_t seed, const Failure& failure, const std::vector<Event>& shortest)
{
    std::ostringstream s;
    s << "The walk with seed " << seed << " failed after " << failure.after << " events: " << failure.kind
      << "\n  " << failure.detail << "\n"
      << "The shortest list of events that fails the same way (" << shortest.size() << "):\n";
    for (std::size_t i = 0; i < shortest.size(); ++i)
        s << "  " << (i + 1) << ". " << shortest[i].describe() << "\n";
    return s.str();
}

} // namespace zk::monkey
