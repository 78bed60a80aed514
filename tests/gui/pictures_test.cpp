// The program's own pictures on screen: decoded once, as far as the views
// that show them need, and every view shows what the whole picture shows
// there, also after it grows.
#include "gui/control_view.h"
#include "gui/form_window.h"
#include "gui/front_end.h"
#include "platform/forms/application.h"
#include "platform/system/images.h"
#include "qt_test_app.h"

#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace zk;

namespace {

// A picture larger than the window: 400 x 300 pixels of noise, so that any
// pixel out of place shows.
std::filesystem::path writeBackdrop()
{
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("zk-pictures-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    QImage image(400, 300, QImage::Format_RGB32);
    std::mt19937 noise(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(int(noise() % 256), (x * 3 + y) % 256, int(noise() % 256)));
    QImageWriter writer(QString::fromStdString((dir / "backdrop.jpg").string()), "jpeg");
    writer.write(image);
    return dir / "backdrop.jpg";
}

const std::filesystem::path& backdropFile()
{
    static const std::filesystem::path file = writeBackdrop();
    return file;
}

// A sizable window of 200 x 150 pixels with the picture behind it, and a
// second window with the picture in a picture box of 100 x 80 pixels.
class Backdrop : public forms::Form {
public:
    explicit Backdrop(forms::Application& a) : Form(a, "Backdrop")
    {
        setCaption("Backdrop");
        setClientSize(3000, 2250);
        setPicture(sys::loadDeliveredPicture(backdropFile()));
    }
};

class Framed : public forms::Form {
public:
    explicit Framed(forms::Application& a) : Form(a, "Framed")
    {
        setCaption("Framed");
        setClientSize(3000, 2250);
        Picture1.move(0, 0, 1500, 1200);
        Picture1.setPicture(sys::loadDeliveredPicture(backdropFile()));
    }
    forms::PictureBox Picture1{*this, "Picture1"};
};

// Whether the widget shows the picture's own pixels in the area given (in
// the widget's and the picture's coordinates alike).
::testing::AssertionResult showsPicture(QWidget* widget, const QRect& area)
{
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = QImage(QString::fromStdString(backdropFile().string())).convertToFormat(QImage::Format_RGB32);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shown.pixel(x, y) != whole.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(ProgramPictures, EveryViewShowsWhatTheWholePictureShowsThereAlsoAfterGrowing)
{
    QApplication& qt = test::qtTestApp();
    (void)qt;
    gui::preloadPicture(backdropFile().string());
    forms::Application app;
    gui::FrontEnd frontEnd{app};
    app.dispatch([&] { app.show<Backdrop>(); });
    gui::FormWindow* window = frontEnd.windowFor(app.form<Backdrop>());
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    QWidget* client = window->clientArea();
    ASSERT_EQ(client->size(), QSize(200, 150));
    EXPECT_TRUE(showsPicture(client, QRect(0, 0, 200, 150)));

    // A smaller view of the same picture.
    app.dispatch([&] { app.show<Framed>(); });
    gui::FormWindow* framed = frontEnd.windowFor(app.form<Framed>());
    ASSERT_NE(framed, nullptr);
    QCoreApplication::processEvents();
    QWidget* box = framed->viewFor(&app.form<Framed>().Picture1)->widget();
    ASSERT_EQ(box->size(), QSize(100, 80));
    EXPECT_TRUE(showsPicture(box, QRect(0, 0, 100, 80)));

    // Grown beyond the part decoded at first: the whole picture is there.
    window->resize(420, 330);
    QCoreApplication::processEvents();
    ASSERT_GE(client->width(), 400);
    ASSERT_GE(client->height(), 300);
    EXPECT_TRUE(showsPicture(client, QRect(0, 0, 400, 300)));
}
