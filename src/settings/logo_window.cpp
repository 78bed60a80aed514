/*
 * Lets the user choose a picture, stores it, and keeps the newest stored logo sized in Image1.
 * Form_Load opens the store and runs LoadNewestLogo, which runs again after a new picture was
 * added. A choice travels from Command1_Click through fileName_, fileTitle_ and two hidden labels
 * to storeChosenPicture. That method may stop at the preview window for a size choice, and a
 * second press of "OK" then starts it again from the top.
 */
#include "settings/logo_window.h"

#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/files.h"
#include "platform/system/images.h"
#include "platform/system/paths.h"
#include "platform/system/text.h"
#include "settings/logo_preview_window.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>

namespace zk::settings {

namespace {

// What HandleImage hands back in place of a path when it fails.
constexpr const char* kError = "error";

bool containsAny(const std::string& text, std::initializer_list<const char*> parts)
{
    for (const char* p : parts) {
        if (text.find(p) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

Form61::Form61(forms::Application& app) : Form(app, "Form61")
{
    setCaption("Logga");
    setClientSize(4605, 1845);
    borderStyle = 3;
    minButton = false;
    maxButton = false;

    Command1.move(360, 210, 3870, 570);
    Command1.setCaption("Välj Logga");
    Command1.setTabIndex(0);
    Command1.Click.set([this] { Command1_Click(); });
    Command2.move(360, 1140, 1800, 520);
    Command2.setCaption("OK");
    Command2.setTabIndex(1);
    Command2.Click.set([this] { Command2_Click(); });
    Command3.move(2430, 1140, 1800, 520);
    Command3.setCaption("Förhandsvisning");
    Command3.setTabIndex(2);
    Command3.Click.set([this] { Command3_Click(); });

    Label2.setVisible(false);
    Label2.setCaption("Select logo picture to upload");
    Label3.setVisible(false);
    Image1.setVisible(false);
    Image1.setStretch(true);
}

void Form61::Form_Load()
{
    // The folder has to exist before LoadNewestLogo writes the logo file into it.
    std::filesystem::path folder = sys::DriveC::map("C:\\Tavrino\\Logo");
    if (!sys::folderExists(folder))
        sys::makeFolder(folder);
    try {
        store_.emplace(LogoStore::open());
    } catch (const std::exception&) {
        // Without its store the window has nothing to show and nowhere to
        // store a choice: it says so and closes again.
        app().msgBox(std::string("Loggan kan inte hämtas eller sparas, eftersom filen ") + kLogoDatabase +
                         " inte kan öppnas.",
                     forms::mb::Exclamation);
        unload();
        return;
    }
    LoadNewestLogo();
    centre(250);
}

void Form61::Form_Unload() { store_.reset(); }

void Form61::LoadNewestLogo()
{
    std::optional<StoredLogo> logo = store_->newest();
    if (!logo)
        return;
    std::filesystem::path file = writeLogoFile(*logo);
    forms::Picture picture = sys::loadPicture(file);
    // Pixels become twips at 1440 to the inch: 200 pixels at 96 per inch give 3000 twips.
    const double screenDpi = app().screen().dpi;
    // Loading a picture gives the image its size on the screen.
    Image1.setWidth(static_cast<int>(std::lround(picture.pixelWidth * 1440.0 / screenDpi)));
    Image1.setHeight(static_cast<int>(std::lround(picture.pixelHeight * 1440.0 / screenDpi)));
    Image1.setPicture(std::move(picture));

    sys::ImageInfo info = sys::readImageInfo(file);
    double dpiWidth = screenDpi, dpiHeight = screenDpi;
    // With equal densities both size choices give the same result, so sizeFrom is not looked at.
    // Otherwise "2" counts with the picture's own density and "1" keeps the screen's: 600 pixels
    // at 300 per inch are 5.08 cm wide under "2", but 15.875 cm under "1" on a screen of 96.
    if (!sameDensity(screenDpi, info.verticalResolution)) {
        if (logo->sizeFrom == "2") {
            dpiWidth = info.horizontalResolution;
            dpiHeight = info.verticalResolution;
        } else if (logo->sizeFrom != "1") {
            return;     // no size choice recorded: the loaded size stays
        }
    }
    LogoSize size = fitLogoSize(info.width, info.height, dpiWidth, dpiHeight);
    Image1.setWidth(static_cast<int>(std::lround(size.width)));
    Image1.setHeight(static_cast<int>(std::lround(size.height)));
}

Form62& Form61::preview()
{
    Form62& f = app().form<Form62>();
    if (!f.loaded())
        throw RuntimeError(err::InvalidCall, "The preview window could not be loaded");
    return f;
}

void Form61::Command1_Click()
{
    if (std::optional<std::string> chosen = app().dialogs().showOpen(kFilter)) {
        fileName_ = *chosen;
        fileTitle_ = std::filesystem::path(*chosen).filename().string();
    }
    Label2.setCaption(fileName_);
    Label3.setCaption(fileName_);
}

void Form61::Command2_Click()
{
    try {
        storeChosenPicture();
    } catch (const std::exception&) {
        // Ends silently; what was done stays.
    }
}

void Form61::storeChosenPicture()
{
    // Without a choice "OK" just closes the window and adds no record.
    if (fileName_.empty()) {
        hide();
        return;
    }
    std::string path = Label3.caption();
    const double screenDpi = app().screen().dpi;
    std::string title = fileTitle_;
    if (!path.empty() && containsAny(text::upper(Label2.caption()), {".PNG", ".JPG", ".BMP", ".GIF"})) {
        title = text::replaceAll(text::replaceAll(title, ".png", ".jpg"), ".PNG", ".jpg");
        // From here on path names the file HandleImage returned. The density test and the stored
        // bytes come from that file, while the title still derives from the chosen name.
        path = preview().HandleImage(path);
        if (path == kError)
            throw RuntimeError(err::InvalidPicture, "The picture can neither be loaded nor converted");
    }
    sys::ImageInfo info = sys::readImageInfo(path);

    std::string sizeFrom = "1";
    if (!sameDensity(screenDpi, info.verticalResolution)) {
        // Size choices made for an earlier file must not count for this one; unloading drops them,
        // and preview() below loads the window anew.
        if (fileName_ != preview().Label4.caption())
            app().unload<Form62>();     // its previews belong to another file
        Form62& choice = preview();
        if (choice.Check1.value() == 0 && choice.Check2.value() == 0) {
            // The user picks a size there, closes it and presses "OK" again.
            choice.show();
            return;
        }
        // Check2 decides when both boxes are set.
        sizeFrom = choice.Check2.value() != 0 ? "2" : "1";
    }

    // The record is added first so that LoadNewestLogo reads back the new one. Hiding comes last:
    // a failure in either step leaves the window open.
    store_->add(readFileBytes(path), title, sizeFrom);
    LoadNewestLogo();
    hide();
}

void Form61::Command3_Click()
{
    try {
        if (fileName_ != preview().Label4.caption())
            app().unload<Form62>();
        app().show<Form62>();
    } catch (const std::exception&) {
        // Ends silently.
    }
}


ZK_WINDOW(Form61);

} // namespace zk::settings
