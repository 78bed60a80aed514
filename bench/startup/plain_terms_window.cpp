// The first start's baseline (bench/startup_bench.cpp), a program of its
// own linked to Qt alone: the installation laid out on an empty drive as
// the least work does it, the delivered database files copied into their
// folders beside the empty backup folders, and then the terms window as the
// user sees it, made with plain Qt and run until it stands idle: the same
// caption and size, the background picture drawn from the top left corner
// (only the part the window shows decoded, by Qt's own reader), the licence
// text in a locked box with its scroll bar, the two lines and "Ja" and
// "Nej", in the same font.
//
//   zk_plain_terms_window DELIVERED DRIVE PICTURE LICENCE
//
// DELIVERED is the folder of the delivered files, laid out as on the
// drive; DRIVE is made. Exits 0 when every file was copied and the window
// shown with its picture, 3 when not, 2 on a wrong call.
#include "plain_picture.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

QRect pxRect(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }

bool layOut(const fs::path& delivered, const fs::path& drive)
{
    std::error_code ec;
    for (const char* folder : {"Tavrino", "ZK_Lager", "ZK_Kalk", "ZK_Time", "Tavrino_Backup/Backup1",
                               "Tavrino_Backup/Backup2", "Tavrino_Backup/Backup3", "Tavrino_Backup/Backup4",
                               "Tavrino_Backup/Backup5"})
        if (!fs::create_directories(drive / folder, ec) && ec)
            return false;
    int copied = 0;
    for (const auto& entry : fs::recursive_directory_iterator(delivered, ec)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with("."))
            continue;
        const fs::path relative = entry.path().lexically_relative(delivered);
        if (relative.parent_path().empty())
            continue;   // the build's own marks
        if (!fs::copy_file(entry.path(), drive / relative, ec))
            return false;
        ++copied;
    }
    return !ec && copied > 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    if (!layOut(argv[1], argv[2]))
        return 3;
    QApplication qt(argc, argv);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);

    Picture window(QString::fromLocal8Bit(argv[3]), QSize(px(6855), px(6300)));
    window.setWindowTitle(QString::fromUtf8("Välkommen till Tavrino"));
    window.setFixedSize(px(6855), px(6300));

    auto* text = new QPlainTextEdit(&window);
    text->setGeometry(pxRect(60, 90, 6705, 5055));
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setPlainText(QString::fromUtf8(argv[4]));
    auto* first = new QLabel(QString::fromUtf8("Tryck Page down för att läsa hela licensavtalet."), &window);
    first->setGeometry(pxRect(2040, 5310, 4935, 345));
    auto* second = new QLabel(QString::fromUtf8("Godtar du villkoren i licensavtalet ?"), &window);
    second->setGeometry(pxRect(180, 5850, 3465, 345));
    auto* yes = new QPushButton(QStringLiteral("Ja"), &window);
    yes->setGeometry(pxRect(3690, 5760, 1245, 400));
    auto* no = new QPushButton(QStringLiteral("Nej"), &window);
    no->setGeometry(pxRect(5130, 5760, 1245, 400));
    text->setFocus();

    window.show();
    // exit(), unlike quit(), leaves the window open for the check.
    QTimer::singleShot(0, &qt, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    return window.isVisible() && window.loaded() ? 0 : 3;
}
