/*
 * Shows how large a logo will be printed and lets the user settle between two sizes. Loading takes
 * either a newly chosen file or the newest stored logo, puts the picture in the hidden Picture2,
 * and passes its path on for measuring. Both previews are painted from Picture2, so it must be
 * filled before they are drawn. The store is opened on demand and held until the window unloads.
 * Closing with the button only hides the window, after saving a size choice where one was offered.
 */
#include "settings/logo_preview_window.h"

#include "platform/forms/window_registry.h"
#include "platform/system/images.h"
#include "platform/system/text.h"
#include "settings/logo_unusable_notice.h"
#include "settings/logo_window.h"

#include <cmath>
#include <filesystem>

namespace zk::settings {

namespace {

// Travels as an ordinary return value in place of a path, so callers of HandleImage must compare
// with it before using the result as a file.
constexpr const char* kError = "error";

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

} // namespace

Form62::Form62(forms::Application& app) : Form(app, "Form62")
{
    setCaption("Förhandsvisning av Logga");
    setClientSize(11700, 5235);
    borderStyle = 3;
    minButton = false;
    maxButton = false;

    Label1.move(90, 80, 9455, 320);
    Label1.setCaption("Skärmstorleken skiljer sig från bildens originalstorlek. "
                      "Vänligen välj vilken storlek som du önskar att använda:");
    Label2.move(90, 405, 2580, 315);
    Label2.setCaption("Nuvarande Skärmstorlek:");
    Check1.move(3000, 405, 220, 250);
    Check1.setTabIndex(0);
    // Each box clears the other, and clearing never sets a box, so the two handlers cannot keep
    // triggering one another. Both boxes may still be empty.
    Check1.Click.set([this] {
        if (Check1.value() == 1)
            Check2.setValue(0);
    });
    Picture1.move(90, 800, 11340, 1480);
    Picture1.setAutoRedraw(true);
    Label3.move(90, 2400, 2310, 315);
    Label3.setCaption("Bildens Originalstorlek:");
    Check2.move(3000, 2400, 220, 250);
    Check2.setTabIndex(1);
    Check2.Click.set([this] {
        if (Check2.value() == 1)
            Check1.setValue(0);
    });
    Picture3.move(90, 2800, 11340, 1480);
    Picture3.setAutoRedraw(true);
    Command2.move(4980, 4500, 1350, 460);
    Command2.setCaption("Tillbaka");
    Command2.setTabIndex(2);
    Command2.Click.set([this] { Command2_Click(); });
    Picture2.move(480, 5760, 135, 15);
    Picture2.setVisible(false);
    Label4.move(840, 5520, 135, 15);
    Label4.setVisible(false);
    Label4.setCaption("Label4");
}

void Form62::Form_Load()
{
    centre(250);
    try {
        std::string path = app().form<Form61>().Label3.caption();
        Label4.setCaption(path);
        if (!path.empty()) {
            path = HandleImage(path);
            if (path != kError)
                ShowPreviews(path, "");
        } else {
            // Opened before the logo is read, so that a store that cannot be opened ends in the
            // same notice as any other failed load.
            store_.emplace(LogoStore::open());
            LoadStoredLogo();
        }
    } catch (const std::exception&) {
        app().show<FormMsgF71>();
        unload();
        app().unload<Form61>();
    }
}

void Form62::Form_Unload() { store_.reset(); }

LogoStore& Form62::store()
{
    if (!store_)
        store_.emplace(LogoStore::open());
    return *store_;
}

// The extension is tested in upper case, so ".png" and ".PNG" are treated alike. A PNG whose
// conversion fails also lands in the fallback, not just a picture the loader rejects.
std::string Form62::HandleImage(const std::string& path)
{
    const std::string upper = text::upper(path);
    try {
        if (contains(upper, ".PNG"))
            return HandlePNG(path);
        if (contains(upper, ".JPG") || contains(upper, ".JPEG") || contains(upper, ".ICO") ||
            contains(upper, ".BMP") || contains(upper, ".GIF"))
            Picture2.setPicture(sys::loadPicture(path));
        return path;
    } catch (const std::exception&) {
        return HandleOriginalFormat_PNG(path);
    }
}

std::string Form62::HandlePNG(const std::string& path)
{
    std::filesystem::path target = logoFileFor(convertedBaseName(path) + ".jpg");
    sys::convertImage(path, target, sys::ImageFormat::Jpeg);
    // Loads the converted file rather than the source, so the preview shows the JPEG that the
    // returned path names.
    Picture2.setPicture(sys::loadPicture(target));
    return target.string();
}

std::string Form62::HandleOriginalFormat_PNG(const std::string& path)
{
    try {
        const std::string base = convertedBaseName(path);
        std::filesystem::path png = logoFileFor(base + ".png");
        sys::convertImage(path, png, sys::ImageFormat::Png);
        std::filesystem::path jpeg = logoFileFor(base + ".jpg");
        sys::convertImage(png, jpeg, sys::ImageFormat::Jpeg);
        Picture2.setPicture(sys::loadPicture(jpeg));
        return jpeg.string();
    } catch (const std::exception&) {
        return kError;
    }
}

// The box is resized first because the picture is stretched to the width and height read back from
// it. Sizes are rounded to whole units, for example 1200.6 to 1201.
void Form62::drawPreview(forms::PictureBox& box, const LogoSize& size)
{
    box.setWidth(static_cast<int>(std::lround(size.width)));
    box.setHeight(static_cast<int>(std::lround(size.height)));
    box.cls();
    box.paintPicture(Picture2.picture(), 0, 0, box.width(), box.height());
}

void Form62::ShowPreviews(const std::string& path, const std::string& sizeChoice)
{
    sys::ImageInfo info = sys::readImageInfo(path);
    const double screenDpi = app().screen().dpi;
    // The same pixels are measured twice, here with the screen's density and below with the
    // picture's own. Before any fitting, 600 pixels span 6.25 inches at 96 dpi but 2 inches at 300
    // dpi.
    drawPreview(Picture1, fitLogoSize(info.width, info.height, screenDpi, screenDpi));
    // With matching densities there is nothing to choose, so the stored choice is not applied and
    // neither box gets ticked.
    if (sameDensity(screenDpi, info.verticalResolution)) {
        compact();
        return;
    }
    drawPreview(Picture3,
                fitLogoSize(info.width, info.height, info.horizontalResolution, info.verticalResolution));
    if (sizeChoice == "1")
        Check1.setValue(1);
    else if (sizeChoice == "2")
        Check2.setValue(1);
    // Different densities can still end in equal boxes after fitting and rounding. This runs after
    // the stored choice, so the original size wins even over "1".
    if (Picture1.width() == Picture3.width() && Picture1.height() == Picture3.height()) {
        Check2.setValue(1);
        compact();
    }
}

// Hiding the check boxes also tells Command2_Click that no choice was offered. Picture1 moves up
// to 350; at its initial height of 1480 it ends at 1830, above the button at 2200.
void Form62::compact()
{
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label1, &Label2, &Label3, &Check1, &Check2,
                                                                    &Picture3})
        c->setVisible(false);
    setHeight(3550);
    Picture1.setTop(350);
    Command2.setTop(2200);
}

// The stored picture is written to a file first because both the loader and the measuring work
// from a path. An empty store leaves the previews undrawn.
void Form62::LoadStoredLogo()
{
    std::optional<StoredLogo> logo = store().newest();
    if (!logo)
        return;
    std::filesystem::path file = writeLogoFile(*logo);
    Picture2.setPicture(sys::loadPicture(file));
    ShowPreviews(file.string(), logo->sizeFrom);
}

void Form62::Command2_Click()
{
    const bool storedLogoMode = app().form<Form61>().Label3.caption().empty();
    const bool ticked = Check1.value() != 0 || Check2.value() != 0;
    // Visibility matters as well as the tick: the compact layout may have ticked Check2 itself,
    // and that must not be stored as the user's choice.
    if (storedLogoMode && ticked && Check1.visible() && Check2.visible()) {
        // The newest logo again, with the size now chosen: it becomes current.
        const std::string sizeFrom = Check2.value() != 0 ? "2" : "1";
        // The same picture under its title as stored (the logo file found on
        // disk may spell the title in another letter case).
        if (std::optional<StoredLogo> logo = store().newest())
            store().add(logo->pic, logo->title, sizeFrom);
    }
    // The window stays loaded, so its controls keep their state and the store stays open until
    // Form_Unload.
    hide();
}


ZK_WINDOW(Form62);

} // namespace zk::settings
