// The logo's print size, the files the logo folder gets, and table picture.
#include "settings/logo_store.h"
#include "settings_fixture.h"
#include "support/pictures.h"

#include <cmath>

using namespace zk;
using settings::fitLogoSize;

namespace {

// Checks how a logo is scaled for print, how file names are derived from stored titles and picked
// pictures, and how the newest stored picture is written to the logo folder. The size and name
// rules are tested with tables of cases, the store with real records and files on the test's
// drive.
class LogoStore : public test::SettingsTest {};

} // namespace

TEST(LogoSize, ShrinksToTwentyByTwoAndAHalfCentimetresAtMost)
{
    struct Case { int w, h; double dpiW, dpiH; double width, height; const char* why; };
    // Sizes count 576 units to the centimetre, so the limits are 11520 by 1440. 300 pixels at 96
    // dpi are 7.9375 cm, or 4572. The picture of 1000 by 200 starts as 15240 by 3048; fitting the
    // width gives 11520 by 2304, and fitting the height then gives 7200 by 1440.
    const Case cases[] = {
        {300, 60, 96, 96, 4572, 914.4, "small enough: kept"},
        {600, 100, 96, 96, 8640, 1440, "too high: height 2.5 cm"},
        {1000, 200, 96, 96, 7200, 1440, "too wide, and still too high after that"},
        {2000, 100, 96, 96, 11520, 576, "too wide only: width 20 cm"},
        {2000, 250, 254, 254, 11520, 1440, "exactly 20 x 2.5 cm keeps its size"},
        {300, 60, 300, 300, 1463.04, 292.608, "original size of a 300 dpi picture"},
        {300, 60, 300, 150, 1463.04, 585.216, "each axis at its own density"},
        {10, 10, 96, 96, 152.4, 152.4, "never enlarged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto size = fitLogoSize(c.w, c.h, c.dpiW, c.dpiH);
        EXPECT_NEAR(size.width, c.width, 1e-6);
        EXPECT_NEAR(size.height, c.height, 1e-6);
    }
}

TEST(LogoSize, DensitiesCompareAsSinglePrecision)
{
    // Near 96 neighbouring floats lie about 0.0000076 apart, so 96.000001 rounds to 96 while 96.01
    // stays different.
    EXPECT_TRUE(settings::sameDensity(96, 96.000001));
    EXPECT_FALSE(settings::sameDensity(96, 96.01));
}

TEST_F(LogoStore, AStoredTitleNamesAFileInsideTheLogoFolderOnly)
{
    struct Case { const char* title; const char* file; };
    // Only what follows the last slash, backslash or drive colon counts. If that is blank, "." or
    // "..", the name "logo" is used instead.
    const Case cases[] = {
        {"firma.jpg", "firma.jpg"},
        {"..\\..\\Varedata.mdb", "Varedata.mdb"},
        {"C:\\Tavrino\\Varedata.mdb", "Varedata.mdb"},
        {"C:evil.jpg", "evil.jpg"},
        {"/etc/passwd", "passwd"},
        {"sub/../x.png", "x.png"},
        {"..", "logo"},
        {".", "logo"},
        {"", "logo"},
        {"bilder\\", "logo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::filesystem::path file = settings::logoFileFor(c.title);
        EXPECT_EQ(file.filename().string(), c.file);
        EXPECT_EQ(file.parent_path(), settings::logoFolder());
    }
}

TEST(LogoFiles, ConvertedPicturesTakeTheNameBeforeTheFirstDot)
{
    EXPECT_EQ(settings::convertedBaseName("c:\\bilder\\firma.logo.png"), "firma");
    EXPECT_EQ(settings::convertedBaseName("/home/anna/Bilder/Logo.PNG"), "Logo");
    // The folder is cut off before the first dot is looked for; otherwise "x" would come out here.
    EXPECT_EQ(settings::convertedBaseName("/home/anna/x.PNG.d/bild"), "bild");
    EXPECT_EQ(settings::convertedBaseName("noext"), "noext");
}

TEST_F(LogoStore, TheNewestRecordIsTheCurrentLogoAndIsWrittenBackOverAnOlderFile)
{
    auto store = settings::LogoStore::open();
    EXPECT_FALSE(store.newest());
    store.add({1, 2, 3}, "a.jpg", "1");
    store.add({4, 5}, "a.jpg", "2");
    auto newest = store.newest();
    // Stops the test when there is no record, since the lines below dereference it.
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->pic, (data::Blob{4, 5}));
    EXPECT_EQ(newest->sizeFrom, "2");
    EXPECT_EQ(column(drive.root() / "Tavrino" / "Logo.mdb", "SELECT title FROM picture").size(), 2u);

    std::filesystem::create_directories(settings::logoFolder());
    // Longer than the new picture on purpose: without truncation the four last nines would remain
    // after 4, 5.
    test::writeBytes(settings::logoFolder() / "a.jpg", {9, 9, 9, 9, 9, 9});
    std::filesystem::path file = settings::writeLogoFile(*newest);
    EXPECT_EQ(test::fileBytes(file), (test::Bytes{4, 5}));
}
