// The suite's common background picture: delivered with the program, light
// enough everywhere that every text colour of the windows stays readable on
// it, large enough for the largest window that shows it, and shown by each
// window that shows the suite's background.
#include "app/main_menu.h"
#include "app/terms_window.h"
#include "backup/backup_messages.h"
#include "backup/backup_window.h"
#include "common/look.h"
#include "messages/message_windows.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "stock/inventory_window.h"
#include "stock/stock_window.h"
#include "stock/transfer_windows.h"
#include "support/temp_drive.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace zk;

namespace {

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double luminance(int red, int green, int blue)
{
    auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

double contrast(double lighter, double darker) { return (lighter + 0.05) / (darker + 0.05); }

} // namespace

TEST(BackgroundPicture, IsDeliveredLargeEnoughAndKeepsEveryTextReadable)
{
    const forms::Picture& picture = common::backgroundPicture();
    ASSERT_FALSE(picture.empty()) << common::backgroundPictureFile();
    // The largest windows that show it (the stock window, the main menu)
    // are covered also on a screen of 120 dots per inch, 12 twips a pixel.
    EXPECT_GE(picture.pixelWidth, 12135 / 12);
    EXPECT_GE(picture.pixelHeight, 8325 / 12);

    QImage image(QString::fromStdString(common::backgroundPictureFile().string()));
    ASSERT_FALSE(image.isNull());
    double darkest = 1.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            darkest = std::min(darkest, luminance(c.red(), c.green(), c.blue()));
        }
    }
    // The text colours the windows draw on it: at least the contrast that
    // ordinary text needs, even on its darkest pixel.
    struct Text { const char* what; forms::Color colour; };
    const Text texts[] = {
        {"black labels", forms::rgb(0, 0, 0)},
        {"navy lines of the notices", common::kNavy},
        {"blue version texts", forms::rgb(0, 0, 255)},
        {"dark-red titles", common::kDarkRed},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.what);
        const double text = luminance(forms::red(t.colour), forms::green(t.colour), forms::blue(t.colour));
        EXPECT_GE(contrast(darkest, text), 4.5);
    }
}

TEST(BackgroundPicture, TheWindowsOfTheSuitesBackgroundShowIt)
{
    test::TempDrive drive;
    data::installIfMissing(drive.root());
    forms::Application app;
    struct Window {
        const char* name;
        std::function<const forms::Picture&()> picture;
    };
    const Window windows[] = {
        {"terms window", [&]() -> auto& { return app.form<app::sikkerhet_form>().picture(); }},
        {"main menu", [&]() -> auto& { return app.form<app::Form9>().Picture1.picture(); }},
        {"FormMsgF52", [&]() -> auto& { return app.form<messages::FormMsgF52>().picture(); }},
        {"FormMsgF54", [&]() -> auto& { return app.form<messages::FormMsgF54>().picture(); }},
        {"FormMsgF55", [&]() -> auto& { return app.form<messages::FormMsgF55>().picture(); }},
        {"FormMsgF60", [&]() -> auto& { return app.form<messages::FormMsgF60>().picture(); }},
        {"FormMsg2", [&]() -> auto& { return app.form<messages::FormMsg2>().picture(); }},
        {"FormMsgF5", [&]() -> auto& { return app.form<messages::FormMsgF5>().picture(); }},
        {"FormMsgF6", [&]() -> auto& { return app.form<messages::FormMsgF6>().picture(); }},
        {"FormMsgF108", [&]() -> auto& { return app.form<messages::FormMsgF108>().picture(); }},
        {"stock window", [&]() -> auto& { return app.form<stock::Form4009>().Picture1.picture(); }},
        {"its Norwegian twin", [&]() -> auto& { return app.form<stock::Form4009a>().Picture1.picture(); }},
        {"inventory window", [&]() -> auto& { return app.form<stock::Form4013>().picture(); }},
        {"transfer chooser", [&]() -> auto& { return app.form<stock::Form4042>().picture(); }},
        {"transfer from the price list", [&]() -> auto& { return app.form<stock::Form4038>().picture(); }},
        {"transfer from the cost list", [&]() -> auto& { return app.form<stock::Form4037>().picture(); }},
        {"backup window", [&]() -> auto& { return app.form<backup::Form53>().picture(); }},
        {"FormMsgF57", [&]() -> auto& { return app.form<backup::FormMsgF57>().picture(); }},
        {"FormMsgF58", [&]() -> auto& { return app.form<backup::FormMsgF58>().picture(); }},
        {"FormMsgF61", [&]() -> auto& { return app.form<backup::FormMsgF61>().picture(); }},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        app.dispatch([&] { EXPECT_EQ(w.picture().path, common::backgroundPictureFile().string()); });
    }
    data::closeAll();
}
