/*
 * Keeps logo pictures as database records and turns them back into files and print sizes. A record
 * read by newest goes to writeLogoFile, which takes its path from logoFileFor and writes the bytes
 * there; fitLogoSize works apart from that, on plain pixel counts and densities. LogoStore holds
 * the one piece of state, a shared database connection.
 */
#include "settings/logo_store.h"

#include "platform/system/errors.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <fstream>
#include <iterator>
#include <string_view>

namespace zk::settings {

namespace {

constexpr double kMaxWidthCm = 20;
constexpr double kMaxHeightCm = 2.5;
constexpr double kCmPerInch = 2.54;
constexpr double kTwipsPerCm = 576;     // not 567: the print size rule counts so

} // namespace

LogoSize fitLogoSize(int widthPx, int heightPx, double dpiWidth, double dpiHeight)
{
    double w = widthPx / dpiWidth * kCmPerInch;
    double h = heightPx / dpiHeight * kCmPerInch;
    double s = 1;
    // The width limit is tried first, and its scale is dropped when the height would still be too
    // large. For 3000 x 600 pixels at 96 per inch, w is 79.375 cm and h 15.875 cm; scaling to 20
    // cm wide leaves 4 cm of height, so s becomes 2.5 / 15.875 and the result is 7200 x 1440
    // twips.
    if (w > kMaxWidthCm) {
        s = kMaxWidthCm / w;
        if (s * h > kMaxHeightCm)
            s = kMaxHeightCm / h;
    } else if (h > kMaxHeightCm) {
        s = kMaxHeightCm / h;
    }
    return {w * s * kTwipsPerCm, h * s * kTwipsPerCm};
}

bool sameDensity(double a, double b) { return static_cast<float>(a) == static_cast<float>(b); }

std::filesystem::path logoFolder() { return sys::DriveC::map("C:\\Tavrino\\logo"); }

std::filesystem::path logoFileFor(const std::string& title)
{
    std::string_view name = title;
    std::size_t cut = name.find_last_of("\\/:");
    if (cut != std::string_view::npos)
        name.remove_prefix(cut + 1);
    if (name.empty() || name == "." || name == "..")
        name = "logo";
    // The name holds no separator now, so the mapping stays in the folder; it
    // finds an existing file in any letter case, as the original's file
    // system did.
    return sys::DriveC::map("C:\\Tavrino\\logo\\" + std::string(name));
}

std::string convertedBaseName(const std::string& path)
{
    std::string_view name = path;
    std::size_t cut = name.find_last_of("\\/");
    if (cut != std::string_view::npos)
        name.remove_prefix(cut + 1);
    // A name without a dot is kept whole, because substr takes npos as "to the end"; a name that
    // starts with a dot gives an empty string.
    return std::string(name.substr(0, name.find('.')));
}

LogoStore::LogoStore(std::shared_ptr<data::Database> db) : db_(std::move(db)) {}

LogoStore LogoStore::open() { return LogoStore(data::openWindowsPath(kLogoDatabase)); }

std::optional<StoredLogo> LogoStore::newest()
{
    auto rows = db_->query("SELECT pic, title, SizeFrom FROM picture ORDER BY id DESC LIMIT 1");
    if (rows.empty())
        return std::nullopt;
    const auto& row = rows.front();
    StoredLogo logo;
    // The picture column may arrive as a blob or as text, and both are taken byte for byte. A
    // value of another kind leaves pic empty.
    if (const auto* bytes = std::get_if<data::Blob>(&row[0]))
        logo.pic = *bytes;
    else if (const auto* text = std::get_if<std::string>(&row[0]))
        logo.pic.assign(text->begin(), text->end());
    logo.title = data::displayText(row[1]);
    logo.sizeFrom = data::displayText(row[2]);
    return logo;
}

void LogoStore::add(const data::Blob& pic, const std::string& title, const std::string& sizeFrom)
{
    db_->execute("INSERT INTO picture (pic, title, SizeFrom) VALUES (?, ?, ?)", {pic, title, sizeFrom});
}

std::filesystem::path writeLogoFile(const StoredLogo& logo)
{
    std::filesystem::path file = logoFileFor(logo.title);
    if (sys::fileExists(file))
        sys::deleteFile(file);
    sys::writeFile(file, std::string_view(reinterpret_cast<const char*>(logo.pic.data()), logo.pic.size()));
    return file;
}

data::Blob readFileBytes(const std::filesystem::path& file)
{
    // Binary mode keeps line-end translation away from the picture bytes.
    std::ifstream in(file, std::ios::binary);
    if (!sys::fileExists(file) || !in)
        throw RuntimeError(err::FileNotFound, "File not found: " + file.string());
    return data::Blob(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace zk::settings
