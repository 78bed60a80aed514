// The logo window and its preview: choosing and storing a picture, the
// conversions, the choice between screen and original size, and the newest
// logo held at its print size for the page layouts.
#include "messages/message_windows.h"
#include "settings/logo_preview_window.h"
#include "settings/logo_store.h"
#include "settings/logo_unusable_notice.h"
#include "settings/logo_window.h"
#include "platform/system/paths.h"
#include "settings_fixture.h"
#include "support/pictures.h"

using namespace zk;
using settings::Form61;
using settings::Form62;
using test::PictureKind;

namespace {

// Drives Form61 and its preview Form62 as a user would and checks what ends up in the picture
// table, the logo folder and Image1. A test queues a file for the scripted dialog, clicks Command1
// to choose it and Command2 to accept it, then reads the table back over its own connection.
// Accepting stores at once, or first brings up the preview when two different sizes are possible;
// the tick made there becomes SizeFrom, "1" for screen size and "2" for the original. Records are
// added, not replaced, and the window takes up the newest one when it loads.
struct Record {
    test::Bytes pic;
    std::string title;
    std::string sizeFrom;
};

class LogoWindow : public test::SettingsTest {
protected:
    LogoWindow() { app.screen().dpi = 96; }

    std::filesystem::path pictures() const { return drive.root() / "home" / "anna" / "Bilder"; }
    std::filesystem::path logoFolder() const { return drive.root() / "Tavrino" / "Logo"; }
    std::filesystem::path logoFile(const std::string& name) const
    {
        return sys::DriveC::map("C:\\Tavrino\\logo\\" + name);
    }

    Form61& open()
    {
        app.dispatch([&] { app.show<Form61>(); });
        return app.form<Form61>();
    }
    // Asks the application again on each call, so it still works after Form61 has been unloaded:
    // the call then loads the form afresh. Use isLoaded where a test must not bring the window
    // back.
    Form61& w() { return app.form<Form61>(); }
    Form62& preview() { return app.form<Form62>(); }
    void choose(const std::filesystem::path& file)
    {
        // The answer has to be queued before the click, since the dialog takes it while the click
        // is being handled.
        dialogs->openAnswers.push_back(file.string());
        user.click(w().Command1);
    }
    void ok() { user.click(w().Command2); }

    // Opens the file anew on each call, so the result shows what has reached the database and not
    // what the window holds. Ordering by id puts the newest logo last, which is why tests look at
    // back().
    std::vector<Record> records()
    {
        std::vector<Record> out;
        sqlite3* db = nullptr;
        sqlite3_open_v2((drive.root() / "Tavrino" / "Logo.mdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT pic, title, SizeFrom FROM picture ORDER BY id", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(st, 0));
            Record r;
            r.pic.assign(p, p + sqlite3_column_bytes(st, 0));
            r.title = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            r.sizeFrom = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            out.push_back(std::move(r));
        }
        // The statement has to go first: sqlite3_close refuses to close a connection that still
        // has one open.
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }
    // A logo stored as if chosen earlier.
    void storeLogo(const test::Bytes& pic, const std::string& title, const std::string& sizeFrom)
    {
        settings::LogoStore::open().add(pic, title, sizeFrom);
    }
    test::Bytes picture(PictureKind kind, int w, int h, int dpi)
    {
        auto file = pictures() / "made.tmp";
        test::writePicture(file, kind, w, h, dpi);
        auto bytes = test::fileBytes(file);
        std::filesystem::remove(file);
        return bytes;
    }
};

} // namespace

TEST_F(LogoWindow, WithNothingStoredTheImageStaysEmptyAndNothingIsWritten)
{
    open();
    EXPECT_EQ(w().caption(), "Logga");
    EXPECT_TRUE(w().Image1.picture().empty());
    EXPECT_TRUE(std::filesystem::is_directory(logoFolder()));
    EXPECT_TRUE(std::filesystem::is_empty(logoFolder()));
}

TEST_F(LogoWindow, OkBeforeAnyChoiceHidesAndStoresNothing)
{
    open();
    ok();
    EXPECT_FALSE(w().visible());
    // OK hides the window without unloading it, so a file chosen earlier is still there when the
    // window is shown again. The test of another density depends on this.
    EXPECT_TRUE(app.isLoaded<Form61>());
    EXPECT_TRUE(records().empty());
}

TEST_F(LogoWindow, ThePictureDialogIsAskedForPicturesAndACancelKeepsTheChoice)
{
    open();
    test::writePicture(pictures() / "a.bmp", PictureKind::Bmp, 10, 10, 96);
    choose(pictures() / "a.bmp");
    ASSERT_EQ(dialogs->openFilters.size(), 1u);
    EXPECT_EQ(dialogs->openFilters[0], "Pictures (*.bmp;*.jpg;*.gif;*.png)|*.bmp;*.jpg;*.gif;*.png");
    EXPECT_EQ(w().Label3.caption(), (pictures() / "a.bmp").string());

    dialogs->openAnswers.push_back(std::nullopt);
    user.click(w().Command1);
    EXPECT_EQ(w().Label2.caption(), (pictures() / "a.bmp").string());
    EXPECT_EQ(w().Label3.caption(), (pictures() / "a.bmp").string());
}

// Pictures whose resolution is the screen's are stored at once at screen size.
TEST_F(LogoWindow, APictureAtTheScreensDensityIsStoredAtOnce)
{
    // The title expected in the table can differ from the name of the converted file: a.b.c.png is
    // stored as a.b.c.jpg, while the conversion writes a.jpg.
    struct Case {
        const char* file;
        std::function<void(const std::filesystem::path&)> make;
        const char* title;
        bool storedUnchanged;         // else: a JPEG made from it
        std::vector<const char*> converted;   // files the logo folder gets
        const char* why;
    };
    auto bmp = [](const std::filesystem::path& p) { test::writePicture(p, PictureKind::Bmp, 40, 20, 96); };
    auto png = [](const std::filesystem::path& p) { test::writePicture(p, PictureKind::Png, 40, 20, 96); };
    auto jpeg = [](const std::filesystem::path& p) { test::writePicture(p, PictureKind::Jpeg, 40, 20, 96); };
    auto ico = [](const std::filesystem::path& p) { test::writePicture(p, PictureKind::Ico, 16, 16, 96); };
    auto gif = [](const std::filesystem::path& p) { test::writeGif(p); };
    // The rows share one drive and one window, so Firma.PNG meets the firma.jpg left by the row
    // for firma.png. In the last row the content is a PNG under a .bmp name, and the conversion
    // starts because loading fails, not because of the extension.
    const Case cases[] = {
        {"firma.bmp", bmp, "firma.bmp", true, {}, "BMP as it is"},
        {"firma.gif", gif, "firma.gif", true, {}, "GIF as it is"},
        {"liten.jpg", jpeg, "liten.jpg", true, {}, "JPEG as it is"},
        {"stor.jpeg", jpeg, "stor.jpeg", true, {}, ".jpeg is not passed to the conversion"},
        {"ikon.ico", ico, "ikon.ico", true, {}, ".ico is not passed to the conversion"},
        {"firma.png", png, "firma.jpg", false, {"firma.jpg"}, "PNG becomes JPEG"},
        {"Firma.PNG", png, "Firma.jpg", false, {"Firma.jpg"}, "upper-case extension too"},
        {"blandat.Png", png, "blandat.Png", false, {"blandat.jpg"}, "mixed case: converted, title kept"},
        {"a.b.c.png", png, "a.b.c.jpg", false, {"a.jpg"}, "the converted file takes the part before the first dot"},
        {"fel.bmp", png, "fel.bmp", false, {"fel.png", "fel.jpg"}, "rejected by the loader: through PNG into JPEG"},
    };
    open();
    std::size_t count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto file = pictures() / c.file;
        c.make(file);
        app.dispatch([&] { w().show(); });
        choose(file);
        ok();
        EXPECT_FALSE(messages::isShown<Form62>(app)) << "no size to choose";
        EXPECT_FALSE(w().visible());
        auto stored = records();
        // The count rises by one for each row, which shows that a logo is added while the earlier
        // ones stay. The check stops the test on failure, because back() needs a record.
        ASSERT_EQ(stored.size(), ++count);
        const Record& r = stored.back();
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.sizeFrom, "1");
        if (c.storedUnchanged)
            EXPECT_EQ(r.pic, test::fileBytes(file));
        else
            EXPECT_TRUE(test::isJpeg(r.pic));
        // Names in the logo folder match in any letter case, as on the
        // original's file system ("Firma.jpg" is the "firma.jpg" made before).
        for (const char* name : c.converted)
            EXPECT_TRUE(std::filesystem::exists(logoFile(name))) << name;
        // The newest logo is written back under its title and held by Image1.
        EXPECT_EQ(test::fileBytes(logoFile(c.title)), r.pic);
        EXPECT_FALSE(w().Image1.picture().empty());
    }
}

// The search for .PNG covers the whole path, not just the end of the name. Here it hits the folder
// x.PNG.d, so a BMP is converted to bild.jpg, while the title stays bild.bmp because the name
// itself has no .PNG to replace.
TEST_F(LogoWindow, AFolderNamedPngCountsAsAPng)
{
    const auto file = pictures() / "x.PNG.d" / "bild.bmp";
    test::writePicture(file, PictureKind::Bmp, 40, 20, 96);
    open();
    choose(file);
    ok();
    auto stored = records();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].title, "bild.bmp");
    EXPECT_TRUE(test::isJpeg(stored[0].pic));
    EXPECT_TRUE(std::filesystem::exists(logoFolder() / "bild.jpg"));
}

// Four bytes of text under a .jpg name fail in both loading and converting. OK then stores nothing
// and leaves the window open for another choice, without the notice that Command3 gives for an
// unusable .tif further down.
TEST_F(LogoWindow, APictureThatCanNeitherBeLoadedNorConvertedIsNotStored)
{
    const auto file = pictures() / "trasig.jpg";
    test::writeBytes(file, {'n', 'o', 'p', 'e'});
    open();
    choose(file);
    ok();
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(w().visible());
    EXPECT_FALSE(messages::isShown<settings::FormMsgF71>(app));
}

TEST_F(LogoWindow, AnOtherDensityAsksForTheSizeBeforeStoring)
{
    const auto file = pictures() / "hog.bmp";
    test::writePicture(file, PictureKind::Bmp, 300, 60, 300);
    open();
    choose(file);
    // This first OK finds two possible sizes and no tick, so it opens the preview instead of
    // storing.
    ok();
    ASSERT_TRUE(messages::isShown<Form62>(app));
    EXPECT_TRUE(records().empty());
    Form62& p = preview();
    EXPECT_EQ(p.caption(), "Förhandsvisning av Logga");
    EXPECT_TRUE(p.Check1.visible());
    EXPECT_TRUE(p.Picture3.visible());
    EXPECT_EQ(p.Check1.value(), 0);
    EXPECT_EQ(p.Check2.value(), 0);
    // At 96 dpi 300 pixels are 300 x 1440 / 96 = 4500 twips, and the expected width is 1.016 times
    // that, 4572. The height of 900 becomes 914.4 and is rounded to 914. At 300 dpi, 1440 x 288
    // twips give 1463 x 293 in the same way.
    EXPECT_EQ(p.Picture1.width(), 4572);       // 300 x 60 at the screen's 96
    EXPECT_EQ(p.Picture1.height(), 914);
    EXPECT_EQ(p.Picture3.width(), 1463);       // at the picture's own 300
    EXPECT_EQ(p.Picture3.height(), 293);
    ASSERT_EQ(p.Picture1.drawn().size(), 1u);
    EXPECT_EQ(p.Picture1.drawn()[0].w, 4572);

    user.click(p.Check1);
    user.click(p.Check2);
    EXPECT_EQ(p.Check1.value(), 0) << "ticking one unticks the other";
    user.click(p.Command2);                    // chosen-file mode: only hides
    EXPECT_FALSE(p.visible());
    EXPECT_TRUE(records().empty());

    ok();
    auto stored = records();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].sizeFrom, "2");
    EXPECT_EQ(w().Image1.width(), 1463);
    EXPECT_EQ(w().Image1.height(), 293);

    // Both forms are still loaded with the file and the tick, so changing the tick and pressing OK
    // adds a second record without choosing the file again.
    app.dispatch([&] { w().show(); });
    user.click(p.Check1);
    ok();
    EXPECT_EQ(records().back().sizeFrom, "1");
    EXPECT_EQ(w().Image1.width(), 4572);
    EXPECT_EQ(w().Image1.height(), 914);
}

TEST_F(LogoWindow, SizesThatComeOutEqualStoreTheOriginalWithoutAsking)
{
    const auto file = pictures() / "bred.bmp";
    // At screen density the width would be 800 x 15 x 1.016 = 12192, and at 100 dpi 11704, both
    // over 11520. Reduced to that width at 8 to 1, they come out the same although the densities
    // differ.
    test::writePicture(file, PictureKind::Bmp, 800, 100, 100);    // both shrink to 11520 x 1440
    open();
    choose(file);
    ok();
    EXPECT_FALSE(messages::isShown<Form62>(app));
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0].sizeFrom, "2");
    EXPECT_EQ(preview().Check2.value(), 1);
    EXPECT_FALSE(preview().Picture3.visible());
    EXPECT_EQ(preview().height(), 3550);
}

TEST_F(LogoWindow, AnotherFileRebuildsThePreview)
{
    test::writePicture(pictures() / "a.bmp", PictureKind::Bmp, 300, 60, 300);
    test::writePicture(pictures() / "b.bmp", PictureKind::Bmp, 200, 60, 300);
    open();
    choose(pictures() / "a.bmp");
    ok();
    user.click(preview().Check1);
    user.click(preview().Command2);
    choose(pictures() / "b.bmp");
    // If the tick for a.bmp were carried over, this OK would store b.bmp straight away, at a size
    // that was not picked for it.
    ok();
    EXPECT_TRUE(records().empty()) << "the tick belonged to the other file";
    EXPECT_TRUE(messages::isShown<Form62>(app));
    EXPECT_EQ(preview().Label4.caption(), (pictures() / "b.bmp").string());
    EXPECT_EQ(preview().Check1.value(), 0);
}

TEST_F(LogoWindow, PreviewOfAPictureAtTheScreensDensityIsCompact)
{
    test::writePicture(pictures() / "a.bmp", PictureKind::Bmp, 300, 60, 96);
    open();
    choose(pictures() / "a.bmp");
    user.click(w().Command3);
    ASSERT_TRUE(messages::isShown<Form62>(app));
    Form62& p = preview();
    // One density means one size, so there is nothing to tick and the controls for comparing are
    // hidden. The height of 3550 is the same as in the case of equal sizes above.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&p.Label1, &p.Label2, &p.Label3, &p.Check1,
                                                                     &p.Check2, &p.Picture3})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_EQ(p.Check1.value() + p.Check2.value(), 0);
    EXPECT_EQ(p.height(), 3550);
    EXPECT_EQ(p.Picture1.top(), 350);
    EXPECT_EQ(p.Command2.top(), 2200);
    EXPECT_EQ(p.Picture1.width(), 4572);
}

TEST_F(LogoWindow, ThePreviewOfTheStoredLogoStoresANewSizeChoice)
{
    const test::Bytes pic = picture(PictureKind::Bmp, 300, 60, 300);
    storeLogo(pic, "firma.bmp", "1");
    open();
    EXPECT_EQ(w().Image1.width(), 4572);
    user.click(w().Command3);                  // nothing chosen: the stored logo
    Form62& p = preview();
    ASSERT_TRUE(p.visible());
    EXPECT_EQ(p.Check1.value(), 1) << "the stored size is ticked";
    user.click(p.Check2);
    // With no file chosen the preview works on the stored logo, and Command2 stores instead of
    // just hiding. It adds a record with the same picture and title and leaves the old one in
    // place.
    user.click(p.Command2);
    auto stored = records();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].pic, pic);
    EXPECT_EQ(stored[1].title, "firma.bmp");
    EXPECT_EQ(stored[1].sizeFrom, "2");

    // The logo window takes it the next time it loads, as the layouts do.
    app.dispatch([&] { app.unload<Form61>(); });
    // The unload before this matters: w() loads the form again, and loading reads the newest
    // record, now at the original size.
    EXPECT_EQ(w().Image1.width(), 1463);
}

// The new size choice repeats the stored logo's title as stored, even when
// the logo folder holds its file under another letter case.
TEST_F(LogoWindow, ANewSizeChoiceKeepsTheStoredTitleAsItWas)
{
    const test::Bytes pic = picture(PictureKind::Bmp, 300, 60, 300);
    std::filesystem::create_directories(logoFolder());
    test::writeBytes(logoFolder() / "firma.bmp", pic);   // left by an earlier logo
    storeLogo(pic, "Firma.BMP", "1");
    open();
    user.click(w().Command3);
    Form62& p = preview();
    user.click(p.Check2);
    user.click(p.Command2);
    auto stored = records();
    ASSERT_EQ(stored.size(), 2u);
    // The logo folder holds the same logo as firma.bmp, so a title taken from the file found there
    // would come out in the wrong letter case. It has to come from the record.
    EXPECT_EQ(stored[1].title, "Firma.BMP");
    EXPECT_EQ(stored[1].pic, pic);
    EXPECT_EQ(stored[1].sizeFrom, "2");
}

TEST_F(LogoWindow, ACompactPreviewOfTheStoredLogoStoresNothing)
{
    storeLogo(picture(PictureKind::Bmp, 300, 60, 96), "firma.bmp", "1");
    open();
    user.click(w().Command3);
    user.click(preview().Command2);
    EXPECT_EQ(records().size(), 1u);
    EXPECT_FALSE(preview().visible());
}

// Without a logo there is no density to compare, and the preview appears with its full set of
// controls. A tick is accepted, but there is no picture to store it with, so Command2 just hides
// the preview.
TEST_F(LogoWindow, ThePreviewWithNothingStoredOffersTheChoiceButStoresNothing)
{
    open();
    user.click(w().Command3);
    Form62& p = preview();
    EXPECT_TRUE(p.Check1.visible());
    EXPECT_EQ(p.Check1.value() + p.Check2.value(), 0);
    user.click(p.Check1);
    user.click(p.Command2);
    EXPECT_TRUE(records().empty());
    EXPECT_FALSE(p.visible());
}

TEST_F(LogoWindow, TheStoredLogoIsHeldAtItsPrintSize)
{
    // With an empty sizeFrom the control keeps 300 x 15 = 4500 by 60 x 15 = 900 twips, without the
    // factor 1.016 that the other rows contain. At 96 dpi both sizes are equal, so "2" gives the
    // screen size too.
    struct Case { int dpi; const char* sizeFrom; int width; int height; const char* why; };
    const Case cases[] = {
        {300, "1", 4572, 914, "screen size"},
        {300, "2", 1463, 293, "original size"},
        {300, "", 4500, 900, "no choice: the size loading gave it"},
        {96, "2", 4572, 914, "same density: always screen size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        storeLogo(picture(PictureKind::Bmp, 300, 60, c.dpi), "firma.bmp", c.sizeFrom);
        // The logo is read while the form loads, so it is unloaded first; otherwise Image1 would
        // still hold the size from the row before.
        app.dispatch([&] {
            app.unload<Form61>();
            app.load<Form61>();
        });
        EXPECT_EQ(w().Image1.width(), c.width);
        EXPECT_EQ(w().Image1.height(), c.height);
        EXPECT_EQ(w().Image1.picture().pixelWidth, 300);
    }
}

// A title is reduced to a file name: whatever was stored, the written-back
// logo lands in the logo folder.
TEST_F(LogoWindow, NoStoredTitleWritesOutsideTheLogoFolder)
{
    const auto settingsFile = drive.root() / "Tavrino" / "Varedata.mdb";
    // Read before the window opens, because the title below, followed from the logo folder, climbs
    // to the root of the drive and comes down on exactly this file.
    const test::Bytes before = test::fileBytes(settingsFile);
    const test::Bytes pic = picture(PictureKind::Bmp, 30, 10, 96);
    storeLogo(pic, "..\\..\\Tavrino\\Varedata.mdb", "1");
    open();
    EXPECT_EQ(test::fileBytes(settingsFile), before);
    EXPECT_EQ(test::fileBytes(logoFolder() / "Varedata.mdb"), pic);
}

TEST_F(LogoWindow, APreviewThatCannotBeBuiltClosesBothWindowsWithTheNotice)
{
    const auto file = pictures() / "bild.tif";       // no extension the conversion knows
    test::writeBytes(file, {'n', 'o', 'p', 'e'});
    open();
    choose(file);
    // The file can be neither loaded nor converted, so no preview can be built. Both forms are
    // unloaded rather than hidden, and the choice goes with them.
    user.click(w().Command3);
    EXPECT_TRUE(messages::isShown<settings::FormMsgF71>(app));
    EXPECT_FALSE(app.isLoaded<Form62>());
    EXPECT_FALSE(app.isLoaded<Form61>());

    auto& n = app.form<settings::FormMsgF71>();
    EXPECT_EQ(n.caption(), "Ändringar kan inte sparas");
    EXPECT_EQ(n.Label1.caption() + n.Label3.caption(),
              "Denna logga kan tyvärr inte användas. Detta normalt pga. att det har gjorts ändringar från "
              "originalformatet så att Windows inte accepterar att använda denna för utskrift i Tavrino.");
    EXPECT_EQ(n.Label9.caption() + n.Label2.caption(),
              "5. Markera antingen hela loggan, eller den del som du önskar att använda. (Klicka och håll ner  "
              "vänster musknapp och dra musen så att du markerar det område som du önskar att använda.)");
    user.click(n.Command2);
    EXPECT_FALSE(app.isLoaded<settings::FormMsgF71>());
}

// A logo store that cannot be opened: the user is told in Swedish, and no
// logo window is left that would store into a store it never opened.
TEST_F(LogoWindow, ALogoStoreThatCannotBeOpenedIsReportedAndNothingIsStored)
{
    // Open connections have to be closed first, so that the window must open the damaged file
    // itself and cannot go on with one already open.
    data::closeAll();
    test::writeBytes(drive.root() / "Tavrino" / "Logo.mdb", {'n', 'o', ' ', 'd', 'b'});
    test::writePicture(pictures() / "a.bmp", PictureKind::Bmp, 10, 10, 96);
    // The second attempt shows that the first failure leaves nothing behind, neither a loaded form
    // nor a store taken for open: the message has to come again.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        dialogs->messages.clear();
        app.dispatch([&] { app.show<Form61>(); });   // "Välj Logga" of the settings
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt,
                  "Loggan kan inte hämtas eller sparas, eftersom filen C:\\Tavrino\\Logo.mdb inte kan öppnas.");
        EXPECT_FALSE(app.isLoaded<Form61>());
    }
    // Had a window stayed, its buttons would have stored into no store.
    if (app.isLoaded<Form61>()) {
        choose(pictures() / "a.bmp");
        ok();
    }
    // The file must keep its five bytes: a failed open may neither repair nor replace it.
    EXPECT_EQ(test::fileBytes(drive.root() / "Tavrino" / "Logo.mdb"), (test::Bytes{'n', 'o', ' ', 'd', 'b'}));
}
