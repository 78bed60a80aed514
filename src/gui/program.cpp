/*
 * Builds the running program around a forms Application and takes it down again. runProgram
 * creates the QApplication, sets up style, font and translations, reads the command line, then
 * constructs a Program, calls start and enters the event loop. The Program constructor prepares
 * drive C before it creates the forms Application, so what it has to report waits in interrupted_
 * and install_ until start can show it.
 */
#include "gui/program.h"

#include "app/start_up.h"
#include "app/terms_window.h"
#include "common/look.h"
#include "gui/control_view.h"
#include "gui/conversions.h"
#include "gui/desktop_shell.h"
#include "gui/front_end.h"
#include "gui/program_style.h"
#include "gui/qt_dialogs.h"
#include "platform/data/install.h"
#include "platform/forms/application.h"
#include "platform/system/errors.h"
#include "platform/system/paths.h"
#include "platform/system/shell.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTranslator>

#include <cmath>
#include <cstdio>
#include <memory>

namespace zk::gui {

namespace {

// The screen in twips, from the primary screen's logical size and dpi.
void measureScreen(forms::Screen& screen)
{
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    int dpi = static_cast<int>(std::lround(s->logicalDotsPerInchX()));
    if (dpi <= 0)
        dpi = 96;
    screen.dpi = dpi;
    // Rounded to whole twips, 1440 to the inch: 96 dpi gives 15, so 1920 pixels become 28800
    // twips, and 110 dpi gives 13. The lower bound of 1 keeps an extreme dpi from rounding to 0.
    screen.twipsPerPixel = std::max(1, static_cast<int>(std::lround(1440.0 / dpi)));
    screen.width = s->geometry().width() * screen.twipsPerPixel;
    screen.height = s->geometry().height() * screen.twipsPerPixel;
}

} // namespace

std::optional<Options> parseArguments(const QStringList& arguments, QString* error)
{
    Options options;
    std::optional<std::filesystem::path> drive;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QStringLiteral("--drive-c")) {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
                if (error)
                    *error = QStringLiteral("--drive-c needs a folder");
                return std::nullopt;
            }
            // The next argument is taken as the folder whatever it looks like, and ++i skips it.
            // When the option is repeated, the last folder wins.
            drive = std::filesystem::path(utf8(arguments[++i]));
        } else if (a.startsWith(QStringLiteral("--drive-c="))) {
            QString dir = a.mid(static_cast<qsizetype>(std::string_view("--drive-c=").size()));
            if (dir.isEmpty()) {
                if (error)
                    *error = QStringLiteral("--drive-c needs a folder");
                return std::nullopt;
            }
            drive = std::filesystem::path(utf8(dir));
        } else {
            if (error)
                *error = QStringLiteral("unknown argument: ") + a;
            return std::nullopt;
        }
    }
    // A relative folder is resolved against the current directory now, so a later change of
    // directory does not move drive C.
    options.driveC = drive ? std::filesystem::absolute(*drive) : sys::DriveC::defaultRoot();
    return options;
}

Program::Program(const std::filesystem::path& driveC)
{
    // The common background is decoded while the first window that shows
    // it is built, as far as that window shows it.
    preloadPicture(common::backgroundPictureFile().string());
    // The order matters: the root is set first, then work left by an earlier run is finished, and
    // after that the installation on the same drive is updated.
    sys::DriveC::setRoot(driveC);
    interrupted_ = app::finishInterruptedWork();
    install_ = data::install(driveC);

    app_ = std::make_unique<forms::Application>();
    measureScreen(app_->screen());
    frontEnd_ = std::make_unique<FrontEnd>(*app_);
    // The lambda holds a plain pointer to the front end, so the dialogs may ask for an owner only
    // while frontEnd_ lives.
    app_->setDialogs(std::make_shared<QtDialogs>([frontEnd = frontEnd_.get()] { return frontEnd->dialogOwner(); }));
    sys::setShell(std::make_shared<DesktopShell>());
}

Program::~Program()
{
    // The front end goes before the windows it shows.
    frontEnd_.reset();
    app_.reset();
    sys::setShell(nullptr);
    finishPreloads();
}

bool Program::start()
{
    // Messages come before the first window is loaded: one box for each finished piece of work,
    // then a single box with all installation problems, separated by blank lines.
    for (const std::string& text : interrupted_)
        app_->msgBox(text, forms::mb::Information);
    if (!install_.problems.empty()) {
        std::string text;
        for (const std::string& problem : install_.problems)
            text += (text.empty() ? "" : "\n\n") + problem;
        app_->msgBox(text, forms::mb::Critical);
    }
    if (!install_.complete)
        return false;
    app_->dispatch([this] { app::start(*app_); });
    return app_->running();
}

QTranslator* installSwedishTranslations()
{
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // qtbase_sv where the distribution splits Qt's catalogue, qt_sv where it
    // ships the whole one.
    for (const char* catalogue : {"qtbase", "qt"}) {
        // The unique_ptr deletes a translator that fails to load or install; a successful one is
        // released because the application is already its parent.
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (translator->load(swedish, QString::fromLatin1(catalogue), QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator.get()))
            return translator.release();
    }
    std::fprintf(stderr, "ZKLagerInventering: no Swedish Qt translations in %s\n", folder.toLocal8Bit().constData());
    return nullptr;
}

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("ZKLagerInventering"));
    QApplication::setStyle(new ProgramStyle);
    // Menus and the system dialogs in the system font the windows were
    // designed with; each control sets its own.
    QApplication::setFont(qfont({"Segoe UI", 9}));
    // The model ends the program, not the last window Qt closes.
    QApplication::setQuitOnLastWindowClosed(false);
    installSwedishTranslations();
}

// The exit code is 2 for a bad command line, 1 for an incomplete installation or an exception, 0
// when no window is loaded after start on a complete drive, and otherwise what the event loop
// returns.
int runProgram(int argc, char** argv)
{
    QApplication qt(argc, argv);
    setUpApplication();

    QString error;
    std::optional<Options> options = parseArguments(QApplication::arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "%s\nusage: zklagerinventering [--drive-c DIR]\n", error.toLocal8Bit().constData());
        return 2;
    }
    try {
        Program program(options->driveC);
        if (!program.start())
            return program.installReport().complete ? 0 : 1;
        return QApplication::exec();
    } catch (const std::exception& e) {
        // The Program has already been destroyed by unwinding, so the message goes through Qt
        // directly; qt, declared outside the try block, still lives.
        std::fprintf(stderr, "ZKLagerInventering: %s\n", e.what());
        QMessageBox::critical(nullptr, QStringLiteral("ZKLagerInventering"), qs(userMessage(e)));
        return 1;
    }
}

} // namespace zk::gui
