// The program's own JPEG pictures read straight from the JPEG library: the
// same pixels as Qt's reader gives, for the whole picture and for every
// part a view may need; files it does not take are left to Qt's reader.
#include "gui/jpeg_reader.h"
#include "qt_test_app.h"

#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

using namespace zk;

namespace {

namespace fs = std::filesystem;

class JpegReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::qtTestApp();
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("zk-jpeg-" + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // 333 x 211 pixels of noise, so that any pixel out of place shows; odd
    // sizes, so that the last blocks are partly outside the picture.
    static QImage noise(QImage::Format format)
    {
        QImage image(333, 211, QImage::Format_RGB32);
        std::mt19937 random(11);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(int(random() % 256), (x * 5 + y) % 256, int(random() % 256)));
        return image.convertToFormat(format);
    }

    std::string write(const char* name, const QImage& image, const char* format, bool progressive = false)
    {
        fs::path file = dir_ / name;
        QImageWriter writer(QString::fromStdString(file.string()), format);
        writer.setProgressiveScanWrite(progressive);
        EXPECT_TRUE(writer.write(image));
        return file.string();
    }

    std::string writeBytes(const char* name, const std::vector<char>& bytes)
    {
        fs::path file = dir_ / name;
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }

    static std::vector<char> bytesOf(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
};

// Whether the part read shows Qt's pixels wherever a view of the size asked
// for shows the picture, and whether it says rightly that it is whole.
::testing::AssertionResult sameAsQt(const std::string& file, QSize part)
{
    const QImage qt = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    std::optional<gui::JpegPart> read = gui::readJpegPart(file, part);
    if (!read)
        return ::testing::AssertionFailure() << "not read";
    if (read->full != qt.size())
        return ::testing::AssertionFailure() << "full size " << read->full.width() << "x" << read->full.height();
    const QSize shown = part.isEmpty() ? qt.size() : part.boundedTo(qt.size());
    if (read->image.width() < shown.width() || read->image.height() < shown.height())
        return ::testing::AssertionFailure() << "too small: " << read->image.width() << "x" << read->image.height();
    if ((read->image.size() == qt.size()) != (shown == qt.size()))
        return ::testing::AssertionFailure() << "whole or not, wrongly";
    if (read->image.format() != QImage::Format_RGB32)
        return ::testing::AssertionFailure() << "format " << read->image.format();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (read->image.pixel(x, y) != qt.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(JpegReader, GivesQtsPixelsForTheWholePictureAndEveryPart)
{
    const std::string files[] = {
        fs::path(ZK_PICTURE_DIR) / "bakgrund.jpg",
        write("noise.jpg", noise(QImage::Format_RGB32), "jpeg"),
        write("progressive.jpg", noise(QImage::Format_RGB32), "jpeg", true),
    };
    const QSize parts[] = {{}, {1, 1}, {17, 9}, {100, 80}, {200, 150}, {316, 210}, {333, 211}, {809, 555}, {2000, 2000}};
    for (const std::string& file : files) {
        for (QSize part : parts) {
            SCOPED_TRACE(file + " " + std::to_string(part.width()) + "x" + std::to_string(part.height()));
            EXPECT_TRUE(sameAsQt(file, part));
        }
    }
}

TEST_F(JpegReader, LeavesOtherFilesToQtsReader)
{
    const std::vector<char> colour = bytesOf(write("colour.jpg", noise(QImage::Format_RGB32), "jpeg"));
    // An EXIF block, which may turn the picture, right after the start.
    std::vector<char> exif(colour.begin(), colour.begin() + 2);
    for (int b : {0xFF, 0xE1, 0x00, 0x08, int('E'), int('x'), int('i'), int('f'), 0, 0})
        exif.push_back(static_cast<char>(b));
    exif.insert(exif.end(), colour.begin() + 2, colour.end());
    const std::string files[] = {
        write("grey.jpg", noise(QImage::Format_Grayscale8), "jpeg"),
        write("picture.png", noise(QImage::Format_RGB32), "png"),
        writeBytes("exif.jpg", exif),
        writeBytes("cut.jpg", std::vector<char>(colour.begin(), colour.begin() + static_cast<long>(colour.size() / 4))),
        writeBytes("empty.jpg", {}),
        (dir_ / "missing.jpg").string(),
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(gui::readJpegPart(file, {}));
        EXPECT_FALSE(gui::readJpegPart(file, {100, 80}));
    }
    // The cut file's first rows are whole: a part of them is read.
    EXPECT_TRUE(gui::readJpegPart((dir_ / "cut.jpg").string(), {100, 8}));
}
