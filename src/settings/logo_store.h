// The company logo as the documents print it: the pictures kept in Logo.mdb,
// the logo folder they are written back to, and the rule that sizes a logo
// for the page.
//
// Table picture holds every logo ever chosen (records are only added); the
// record with the highest id is the current logo. Its bytes are written back
// to a file in the logo folder whenever a logo window loads, because the
// picture loader reads files, not bytes.
//
// Errors: database failures raise RuntimeError from the data layer; file
// failures raise RuntimeError from the file layer. Nothing here shows a
// message.
#pragma once

#include "platform/data/database.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zk::settings {

inline constexpr const char* kLogoDatabase = "C:\\Tavrino\\Logo.mdb";

// A logo's print size in twips.
struct LogoSize {
    double width = 0;
    double height = 0;
};

// The logo size rule: a picture of widthPx x heightPx pixels at the given
// pixels per inch, shrunk (never enlarged, aspect ratio kept) to at most
// 20 cm wide and 2.5 cm high. Counted at 576 twips a centimetre, so the
// largest logo is 11520 x 1440 twips.
LogoSize fitLogoSize(int widthPx, int heightPx, double dpiWidth, double dpiHeight);

// Densities compare as single-precision numbers, as the screen's and the
// picture's pixels per inch always have.
bool sameDensity(double a, double b);

// The logo folder: "logo" under the program's folder.
std::filesystem::path logoFolder();

// The file a stored title names: always a plain file name inside the logo
// folder. Folders, drive letters and ".." in the title are dropped, so no
// stored title can name a file elsewhere; a title that leaves no name at all
// becomes "logo".
std::filesystem::path logoFileFor(const std::string& title);

// The name converted pictures take: the last piece of the path, cut before
// its first "." ("c:\bilder\firma.logo.png" gives "firma").
std::string convertedBaseName(const std::string& path);

struct StoredLogo {
    data::Blob pic;
    std::string title;
    std::string sizeFrom;      // "1" screen size, "2" original size
};

// Table picture of Logo.mdb over one open connection.
class LogoStore {
public:
    explicit LogoStore(std::shared_ptr<data::Database> db);
    // Opens Logo.mdb in the product folder.
    static LogoStore open();

    // The current logo, or nothing when none was ever stored.
    std::optional<StoredLogo> newest();
    // Adds a record; it becomes the current logo.
    void add(const data::Blob& pic, const std::string& title, const std::string& sizeFrom);

private:
    std::shared_ptr<data::Database> db_;
};

// Writes a stored logo back to its file in the logo folder (an older file of
// that name deleted first) and returns the file's path.
std::filesystem::path writeLogoFile(const StoredLogo& logo);

// All bytes of a file, as they are stored in picture.pic.
data::Blob readFileBytes(const std::filesystem::path& file);

} // namespace zk::settings
