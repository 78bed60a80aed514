// The logo preview "Förhandsvisning av Logga": shows a logo picture at the
// size the documents would print it. When the picture's own resolution
// differs from the screen's, the two give different print sizes; the window
// then shows both and the user ticks the one to use (stored as SizeFrom).
//
// It also prepares a chosen picture for storing (HandleImage): a PNG is
// always converted to JPEG, and a picture the picture loader rejects is
// re-encoded through PNG into JPEG, so that every stored logo is one the
// picture loader reads. Converted files go to the logo folder.
//
// Modes, fixed by the load from the logo window's Label3: a path there is a
// chosen file not yet stored; an empty Label3 previews the newest stored
// logo, and "Tillbaka" then stores a new size choice for it.
//
// Layout: full (both previews and the choice) or compact (the screen-size
// preview only); compact lasts until the window is unloaded.
//
// Errors: a failing load shows FormMsgF71 and closes this window and the logo
// window; HandleImage answers "error" instead of raising.
#pragma once

#include "platform/forms/application.h"
#include "settings/logo_store.h"

#include <optional>
#include <string>

namespace zk::settings {

class Form62 : public forms::Form {
public:
    explicit Form62(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::CheckBox Check1{*this, "Check1"};            // ticked: screen size, "1"
    forms::PictureBox Picture1{*this, "Picture1"};      // screen-size preview
    forms::Label Label3{*this, "Label3"};
    forms::CheckBox Check2{*this, "Check2"};            // ticked: original size, "2"
    forms::PictureBox Picture3{*this, "Picture3"};      // original-size preview
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"
    forms::PictureBox Picture2{*this, "Picture2"};      // the loaded picture
    forms::Label Label4{*this, "Label4"};               // the path the window was built for

    // The path of the file to store for the picture at `path`: the JPEG made
    // from a PNG, the JPEG re-encoded from a picture the loader rejects, or
    // the path itself; "error" when it can neither be loaded nor converted.
    // Loads the picture into Picture2.
    std::string HandleImage(const std::string& path);
    // Converts to JPEG in the logo folder, loads it into Picture2 and returns
    // its path. Raises on failure.
    std::string HandlePNG(const std::string& path);
    // Re-encodes to PNG and then to JPEG in the logo folder, loads the JPEG
    // into Picture2 and returns its path; "error" on any failure.
    std::string HandleOriginalFormat_PNG(const std::string& path);

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void Command2_Click();
    void ShowPreviews(const std::string& path, const std::string& sizeChoice);
    void LoadStoredLogo();
    void drawPreview(forms::PictureBox& box, const LogoSize& size);
    void compact();
    LogoStore& store();

    std::optional<LogoStore> store_;
};

} // namespace zk::settings
