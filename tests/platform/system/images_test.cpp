// Picture files: size and resolution of every kind, the picture loader's
// refusal of PNG, and conversion that keeps the resolution.
#include "platform/system/errors.h"
#include "platform/system/images.h"
#include "support/pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QImageWriter>

#include <functional>
#include <random>

using namespace zk;
using test::PictureKind;

namespace {

// Writes small pictures with the support helpers and checks what the picture functions read, load
// and convert. readImageInfo takes PNG along with the other kinds, while loadPicture and
// loadDeliveredPicture refuse it, and convertImage writes a new file of the kind asked for. Each
// test has a folder of its own, made by the constructor and removed by the destructor. Refusals go
// through errorOf, which turns a raised RuntimeError into its number so that it can be compared.
class Images : public ::testing::Test {
protected:
    Images()
    {
        std::random_device rd;
        // The random number keeps test programs that run at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / ("zk-images-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    ~Images() override
    {
        // With an error_code, remove_all reports a failure there instead of throwing; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

// Gives 0 when nothing was raised. Exceptions of other types pass through, and gtest reports them
// as a failure of the test.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST_F(Images, SizeAndResolutionOfEveryKind)
{
    struct Case { const char* name; PictureKind kind; int dpi; double expected; };
    // A dpi of 0 asks for a file without a resolution, for which 96 is expected. BMP and PNG store
    // whole dots per metre, so 200 dpi becomes 7874, which is 199.9996 when turned back. The
    // comparisons below are exact, so readImageInfo has to round to 200.
    const Case cases[] = {
        {"a.png", PictureKind::Png, 300, 300},
        {"b.png", PictureKind::Png, 0, 96},        // no pHYs
        {"c.jpg", PictureKind::Jpeg, 72, 72},
        {"d.jpg", PictureKind::Jpeg, 0, 96},       // JFIF without density
        {"e.bmp", PictureKind::Bmp, 96, 96},       // 3780 dots a metre is 96, not 96.01
        {"f.bmp", PictureKind::Bmp, 200, 200},
        {"g.bmp", PictureKind::Bmp, 0, 96},
        {"h.ico", PictureKind::Ico, 150, 96},      // icons store none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Width and height differ so that swapped values would show.
        test::writePicture(dir / c.name, c.kind, 30, 12, c.dpi);
        sys::ImageInfo info = sys::readImageInfo(dir / c.name);
        EXPECT_EQ(info.width, 30);
        EXPECT_EQ(info.height, 12);
        EXPECT_EQ(info.horizontalResolution, c.expected);
        EXPECT_EQ(info.verticalResolution, c.expected);
    }
    test::writeGif(dir / "i.gif");
    sys::ImageInfo gif = sys::readImageInfo(dir / "i.gif");
    EXPECT_EQ(gif.width, 1);
    EXPECT_EQ(gif.verticalResolution, 96);

    // This file has to report its own 180, not the 96 that a JPEG without a density falls back to.
    test::writeExifJpeg(dir / "camera.jpg", 20, 10, 180);
    EXPECT_EQ(sys::readImageInfo(dir / "camera.jpg").verticalResolution, 180);
}

TEST_F(Images, TheKindComesFromTheContentNotTheName)
{
    test::writePicture(dir / "png-inside.bmp", PictureKind::Png, 8, 4, 300);
    EXPECT_EQ(sys::readImageInfo(dir / "png-inside.bmp").verticalResolution, 300);
    // The name says BMP, but the loader sees PNG bytes and refuses them. The case below is the
    // reverse: BMP bytes under a PNG name are accepted.
    EXPECT_EQ(errorOf([&] { sys::loadPicture(dir / "png-inside.bmp"); }), err::InvalidPicture);

    test::writePicture(dir / "bmp-inside.png", PictureKind::Bmp, 8, 4, 96);
    forms::Picture p = sys::loadPicture(dir / "bmp-inside.png");
    EXPECT_EQ(p.pixelWidth, 8);
}

TEST_F(Images, ThePictureLoaderTakesBmpJpegGifAndIcoOnly)
{
    test::writePicture(dir / "a.bmp", PictureKind::Bmp, 5, 3, 96);
    test::writePicture(dir / "a.jpg", PictureKind::Jpeg, 5, 3, 96);
    test::writePicture(dir / "a.ico", PictureKind::Ico, 5, 3, 96);
    test::writeGif(dir / "a.gif");
    for (const char* name : {"a.bmp", "a.jpg", "a.ico", "a.gif"}) {
        SCOPED_TRACE(name);
        forms::Picture p = sys::loadPicture(dir / name);
        // The picture keeps the full path and the bytes of the file unchanged, not a decoded or
        // rewritten copy.
        EXPECT_EQ(p.path, (dir / name).string());
        EXPECT_EQ(p.bytes, test::fileBytes(dir / name));
        // Just above zero is asked for, since the GIF is 1 pixel wide and the others 5.
        EXPECT_GT(p.pixelWidth, 0);
    }

    test::writePicture(dir / "a.png", PictureKind::Png, 5, 3, 96);
    test::writeBytes(dir / "garbage.jpg", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
    // A PNG gets the same error number as bytes that are no picture at all, while a missing file
    // keeps a number of its own.
    EXPECT_EQ(errorOf([&] { sys::loadPicture(dir / "a.png"); }), err::InvalidPicture);
    EXPECT_EQ(errorOf([&] { sys::loadPicture(dir / "garbage.jpg"); }), err::InvalidPicture);
    EXPECT_EQ(errorOf([&] { sys::loadPicture(dir / "missing.jpg"); }), err::FileNotFound);
    EXPECT_EQ(errorOf([&] { sys::readImageInfo(dir / "garbage.jpg"); }), err::InvalidPicture);
}

// The program's own pictures are read by their header: the same picture as
// the loader makes of them, whatever the kind and however a JPEG is written.
TEST_F(Images, DeliveredPicturesAreWhatTheLoaderMakesOfThem)
{
    test::writePicture(dir / "plain.jpg", PictureKind::Jpeg, 30, 12, 96);
    // A height of 300 does not fit in one byte, so both bytes of the size in the JPEG header
    // count. The same goes for the width of 640 below.
    test::writePicture(dir / "no-density.jpg", PictureKind::Jpeg, 7, 300, 0);
    test::writeExifJpeg(dir / "camera.jpg", 20, 10, 180);
    test::writePicture(dir / "a.bmp", PictureKind::Bmp, 5, 3, 96);
    test::writeGif(dir / "a.gif");
    QImage wide(640, 9, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    // QImage::save has no switch for progressive scans, so the writer is used directly. A
    // progressive JPEG gives its size under another frame marker than a baseline one, and a header
    // reader has to know both.
    QImageWriter progressive(QString::fromStdString((dir / "progressive.jpg").string()), "jpeg");
    progressive.setProgressiveScanWrite(true);
    ASSERT_TRUE(progressive.write(wide));
    for (const char* name : {"plain.jpg", "no-density.jpg", "camera.jpg", "progressive.jpg", "a.bmp", "a.gif"}) {
        SCOPED_TRACE(name);
        forms::Picture delivered = sys::loadDeliveredPicture(dir / name);
        forms::Picture loaded = sys::loadPicture(dir / name);
        EXPECT_EQ(delivered.path, loaded.path);
        EXPECT_EQ(delivered.bytes, loaded.bytes);
        EXPECT_EQ(delivered.pixelWidth, loaded.pixelWidth);
        EXPECT_EQ(delivered.pixelHeight, loaded.pixelHeight);
    }
    // The loop compares the two loaders with each other; this fixed number catches them agreeing
    // on a wrong width.
    EXPECT_EQ(sys::loadDeliveredPicture(dir / "progressive.jpg").pixelWidth, 640);

    // Refused as the loader refuses them: a PNG, no picture, a JPEG cut off
    // within its headers, a missing file.
    test::writePicture(dir / "a.png", PictureKind::Png, 5, 3, 96);
    // Starts with the markers of a real JPEG, so a look at the first bytes is not enough to refuse
    // it. The letters "no" then stand where a segment length belongs and read as 0x6E6F, or 28271,
    // far beyond the end of the file.
    test::writeBytes(dir / "garbage.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
    test::Bytes plain = test::fileBytes(dir / "plain.jpg");
    // Starts at 2 to step over the two bytes of the start marker, which has no length field.
    std::size_t data = 2;    // where the image data begin, after every header
    // Walks from segment to segment until the start-of-scan marker FF DA. A segment is two marker
    // bytes and a big-endian length that counts its own two bytes but not the marker, so a length
    // of 16 means a step of 18. The first condition keeps the reads up to data + 3 inside the
    // file.
    while (data + 4 < plain.size() && !(plain[data] == 0xFF && plain[data + 1] == 0xDA))
        data += 2 + static_cast<std::size_t>((plain[data + 2] << 8) | plain[data + 3]);
    // The loop also ends when it runs out of bytes. Without this check the cut could then fall at
    // a place that proves nothing.
    ASSERT_LT(data + 4, plain.size());
    // Keeps what stands before the scan marker, so the size is still in the file but no image data
    // follow. A reader that stopped at the size would accept it.
    test::writeBytes(dir / "cut.jpg", test::Bytes(plain.begin(), plain.begin() + static_cast<long>(data)));
    for (const char* name : {"a.png", "garbage.jpg", "cut.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(errorOf([&] { sys::loadDeliveredPicture(dir / name); }), err::InvalidPicture);
    }
    EXPECT_EQ(errorOf([&] { sys::loadDeliveredPicture(dir / "missing.jpg"); }), err::FileNotFound);
}

TEST_F(Images, ConversionWritesTheKindAskedForAndKeepsTheResolution)
{
    test::writePicture(dir / "logo.png", PictureKind::Png, 40, 10, 300);
    // The target already exists with other content, which the conversion has to replace.
    test::writeBytes(dir / "logo.jpg", {'o', 'l', 'd'});
    sys::convertImage(dir / "logo.png", dir / "logo.jpg", sys::ImageFormat::Jpeg);
    EXPECT_TRUE(test::isJpeg(test::fileBytes(dir / "logo.jpg")));
    sys::ImageInfo jpeg = sys::readImageInfo(dir / "logo.jpg");
    EXPECT_EQ(jpeg.width, 40);
    // The 300 dpi of the PNG has to be carried over into the density of the JPEG.
    EXPECT_EQ(jpeg.verticalResolution, 300);

    test::writePicture(dir / "plain.png", PictureKind::Png, 40, 10, 0);
    sys::convertImage(dir / "plain.png", dir / "plain.jpg", sys::ImageFormat::Jpeg);
    // With no resolution in the source, the result reads as the default of 96.
    EXPECT_EQ(sys::readImageInfo(dir / "plain.jpg").verticalResolution, 96);

    test::writeGif(dir / "a.gif");
    sys::convertImage(dir / "a.gif", dir / "a.png", sys::ImageFormat::Png);
    EXPECT_TRUE(test::isPng(test::fileBytes(dir / "a.png")));
}

// A logo with a transparent background prints on white paper: the JPEG made
// from it is white where the PNG was transparent, whatever colour the PNG
// kept under the transparent pixels.
TEST_F(Images, TransparentPartsBecomeWhiteInAJpeg)
{
    QImage image(20, 10, QImage::Format_ARGB32);
    // The transparent pixels are black underneath, so simply dropping the alpha channel would give
    // a black background.
    image.fill(QColor(0, 0, 0, 0));
    // The right half becomes opaque blue, which has to survive beside the white.
    for (int x = 10; x < 20; ++x)
        for (int y = 0; y < 10; ++y)
            image.setPixelColor(x, y, QColor(0, 0, 200));
    ASSERT_TRUE(image.save(QString::fromStdString((dir / "logo.png").string()), "png"));

    sys::convertImage(dir / "logo.png", dir / "logo.jpg", sys::ImageFormat::Jpeg);
    QImage jpeg(QString::fromStdString((dir / "logo.jpg").string()));
    ASSERT_FALSE(jpeg.isNull());
    // The points lie 8 and 7 pixels from the edge at x = 10, and the limits below leave some room,
    // because JPEG is lossy and blurs colours near an edge.
    const QColor clear = jpeg.pixelColor(2, 5), opaque = jpeg.pixelColor(17, 5);
    EXPECT_GT(clear.lightness(), 245);
    EXPECT_LT(opaque.red(), 30);
    EXPECT_GT(opaque.blue(), 170);

    // A PNG keeps its transparency.
    sys::convertImage(dir / "logo.png", dir / "copy.png", sys::ImageFormat::Png);
    EXPECT_EQ(QImage(QString::fromStdString((dir / "copy.png").string())).pixelColor(2, 5).alpha(), 0);
}

TEST_F(Images, AFailedConversionWritesNothing)
{
    test::writeBytes(dir / "garbage.png", {'x', 'y', 'z'});
    EXPECT_EQ(errorOf([&] { sys::convertImage(dir / "garbage.png", dir / "out.jpg", sys::ImageFormat::Jpeg); }),
              err::InvalidPicture);
    // A target opened before the source was decoded would be left behind here as an empty file.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.jpg"));
    test::writePicture(dir / "good.png", PictureKind::Png, 4, 4, 96);
    // The source is good, so the failure comes from writing. A missing target folder is FileAccess
    // here, while copyFile gives PathNotFound for one.
    EXPECT_EQ(errorOf([&] {
                  sys::convertImage(dir / "good.png", dir / "no-such-folder" / "out.jpg", sys::ImageFormat::Jpeg);
              }),
              err::FileAccess);
}

// A folder (or any file that is no regular file) chosen as a picture, even
// one named like a picture, is no picture to every reader: nothing is read
// from it.
TEST_F(Images, AFolderIsNoPictureWhateverItsName)
{
    std::filesystem::create_directories(dir / "loggan.jpg");
    const std::filesystem::path folder = dir / "loggan.jpg";
    // Each reader is paired with its name so that SCOPED_TRACE can tell which one failed. The
    // lambdas hold folder and dir by reference and are run within this test.
    const std::pair<const char*, std::function<void()>> readers[] = {
        {"loadPicture", [&] { sys::loadPicture(folder); }},
        {"loadDeliveredPicture", [&] { sys::loadDeliveredPicture(folder); }},
        {"readImageInfo", [&] { sys::readImageInfo(folder); }},
        {"convertImage", [&] { sys::convertImage(folder, dir / "ut.jpg", sys::ImageFormat::Jpeg); }},
    };
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        EXPECT_EQ(errorOf(read), err::InvalidPicture);
    }
    // A missing file stays apart from a folder: it is FileNotFound, not InvalidPicture.
    EXPECT_EQ(errorOf([&] { sys::loadPicture(dir / "saknas.jpg"); }), err::FileNotFound);
    EXPECT_FALSE(std::filesystem::exists(dir / "ut.jpg"));
}
