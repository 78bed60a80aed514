// The logo window "Logga": the user picks a picture file and stores it as the
// company logo. Loaded without being shown, the window is also the holder of
// the current logo for printing: its hidden Image1 holds the newest stored
// logo at the size the documents print it, so the page layouts unload and
// load the window again before they print, and read Image1.
//
// Lifecycle: loading it writes the newest logo back to its file and sizes
// Image1. "OK" stores the chosen picture (converted first when needed, see
// the preview window) and hides the window; it stays loaded with its chosen
// path until unloaded.
//
// Errors: the three buttons end silently at the first failure, keeping what
// they did. A logo store that cannot be opened is reported when the window
// loads, and the window closes again at once, so no window is left that
// would act on a store it never opened. Any other failure while loading
// reaches whoever loaded the window.
#pragma once

#include "platform/forms/application.h"
#include "settings/logo_store.h"

#include <optional>
#include <string>

namespace zk::settings {

class Form62;

class Form61 : public forms::Form {
public:
    explicit Form61(forms::Application& app);

    forms::CommandButton Command1{*this, "Command1"};   // "Välj Logga"
    forms::CommandButton Command2{*this, "Command2"};   // "OK"
    forms::CommandButton Command3{*this, "Command3"};   // "Förhandsvisning"
    forms::Label Label2{*this, "Label2"};               // chosen path: its extension is tested
    forms::Label Label3{*this, "Label3"};               // chosen path: the preview shows it
    forms::Image Image1{*this, "Image1"};               // the current logo at its print size

    static constexpr const char* kFilter = "Pictures (*.bmp;*.jpg;*.gif;*.png)|*.bmp;*.jpg;*.gif;*.png";

    // The file-open dialog's answer: the chosen file's full path and its name
    // without folder; empty before any choice, kept when the dialog is
    // cancelled.
    const std::string& fileName() const { return fileName_; }
    const std::string& fileTitle() const { return fileTitle_; }

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void LoadNewestLogo();
    void storeChosenPicture();
    // The preview window, loading it when needed. Its load may fail and close
    // both windows; then this raises, so that the caller stops.
    Form62& preview();

    std::optional<LogoStore> store_;
    std::string fileName_;
    std::string fileTitle_;
};

} // namespace zk::settings
