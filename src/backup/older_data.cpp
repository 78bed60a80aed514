// The takeover of older data files (older_data.h): each source checked and
// made ready beside its live file, then all put in place as the restore
// puts its files.
#include "backup/older_data.h"

#include "backup/backup_files.h"
#include "platform/data/backup_copy.h"
#include "platform/data/conversion.h"
#include "platform/data/database.h"
#include "platform/data/file_replacement.h"
#include "platform/data/install.h"
#include "platform/system/errors.h"
#include "platform/system/paths.h"
#include "platform/system/text.h"

#include <algorithm>
#include <cstdio>
#include <future>
#include <optional>

namespace zk::backup {

namespace fs = std::filesystem;

namespace {

using Result = TakenOver::Result;

// What stopped a takeover: the result and the text for the user.
struct Stop {
    Result result;
    std::string reason;
};

void logDetail(const fs::path& file, const std::exception& e)
{
    std::fprintf(stderr, "takeover of %s: %s\n", file.c_str(), e.what());
}

// Whether a failure of reading or converting a source is the source's own
// (no database, damaged, a table or value this program cannot take) rather
// than the disk the files are made on.
bool sourcesFault(const std::exception& e)
{
    const auto* r = dynamic_cast<const RuntimeError*>(&e);
    return !r || r->number() == err::DatabaseOpen || r->number() == err::ObjectNotFound ||
           r->number() == err::Database || isRefusedValue(r->number());
}

// The source is there, is a database of a kind the program reads and holds
// the tables and fields asked for. Its connection stays open for its
// conversion (takeOverFiles closes it).
void checkSource(const OlderFile& f)
{
    switch (data::fileKind(f.source)) {
    case data::FileKind::Missing:
        throw Stop{Result::Missing, f.where + " saknas."};
    case data::FileKind::Neither:
        throw Stop{Result::NotTheData, f.where + " kan inte läsas: den är ingen databas som programmet känner."};
    case data::FileKind::Sqlite:   // its pages are checked by PageChecks
    case data::FileKind::Jet:
        break;
    }
    std::optional<Stop> stop;
    try {
        auto db = data::open(f.source);
        for (const RequiredTable& t : f.required) {
            const std::optional<std::string> missing = lacking(*db, t.table, t.fields);
            if (!missing)
                continue;
            stop = Stop{Result::NotTheData, missing->empty() ? f.where + " saknar tabellen " + t.table + "."
                                                             : f.where + " saknar fältet " + *missing + " i tabellen " +
                                                                   t.table + "."};
            break;
        }
    } catch (const std::exception& e) {
        logDetail(f.source, e);
        stop = Stop{Result::NotTheData, f.where + " kan inte läsas: den är tom, skadad eller ingen databas."};
    }
    if (stop)
        throw *stop;
}

// The check of every page of each source of this program's format
// (SQLite's integrity check, on a connection of its own), each on a thread
// of its own beside the rest of the takeover, which reads the sources as
// they are: nothing takes a live file's place before every source has
// passed it, and a source that fails it is told as damaged whatever its
// copy met meanwhile.
class PageChecks {
public:
    explicit PageChecks(const std::vector<OlderFile>& files) : files_(files)
    {
        for (const OlderFile& f : files)
            damaged_.push_back(data::fileKind(f.source) == data::FileKind::Sqlite
                                   ? std::async(std::launch::async,
                                                [&f] {
                                                    return data::checkDatabase(f.source).fault ==
                                                           data::FileFault::Damaged;
                                                })
                                   : std::future<bool>());
    }
    ~PageChecks()
    {
        for (auto& d : damaged_)
            if (d.valid())
                d.wait();
    }
    PageChecks(const PageChecks&) = delete;
    PageChecks& operator=(const PageChecks&) = delete;

    // Waits for the checks of the first `count` sources, in their order, and
    // stops at the first found damaged (a check that could not read its
    // file raises what stopped it).
    void await(std::size_t count)
    {
        for (std::size_t i = 0; i < count && i < damaged_.size(); ++i)
            if (damaged_[i].valid() && damaged_[i].get())
                throw Stop{Result::NotTheData, files_[i].where + " är skadad."};
    }

private:
    const std::vector<OlderFile>& files_;
    std::vector<std::future<bool>> damaged_;
};

// A file made ready beside its live file; it goes again unless it took the
// live file's place.
struct Staged {
    fs::path path;
    std::optional<data::ConvertedFile> converted;
    ~Staged()
    {
        std::error_code ec;
        if (!converted && !path.empty())
            fs::remove(path, ec);
    }
    Staged() = default;
    Staged(Staged&& o) noexcept : path(std::move(o.path)), converted(std::move(o.converted)) { o.path.clear(); }
};

Staged makeReady(const OlderFile& f, const fs::path& live)
{
    Staged staged;
    try {
        // A file of this program's format from an older version is
        // converted as a Jet file is: its records go into the tables as
        // this version defines them, with their required fields, unique
        // keys and limits, never into the older file's own definitions.
        // The caller's work in the file made ready is written with its
        // records, in the one transaction that makes it.
        const auto within = [&](const fs::path& file) {
            const std::string folder = f.live.substr(0, f.live.find_last_of('\\') + 1);
            try {
                f.beforeSwap(folder + file.filename().string());
            } catch (const std::exception& e) {
                throw Stop{Result::Failed, userMessage(e)};
            }
        };
        staged.converted.emplace(data::convertFile(f.source, data::deliveredScript(f.live), live,
                                                   f.beforeSwap ? std::function<void(const fs::path&)>(within)
                                                                : nullptr,
                                                   f.names));
        staged.path = staged.converted->file();
        data::closeFile(f.source);
    } catch (const data::ConversionError& e) {   // a field of a kind not read
        logDetail(f.source, e);
        throw Stop{Result::NotTheData, f.where + " kan inte tas över: " + e.message()};
    } catch (const std::exception& e) {
        logDetail(f.source, e);
        if (sourcesFault(e))
            throw Stop{Result::NotTheData, f.where + " kan inte göras om till programmets form."};
        throw Stop{Result::Failed, userMessage(e)};
    }
    return staged;
}

// Every source made ready beside its live file, each with the caller's work
// in it.
void makeReadyAll(const std::vector<OlderFile>& files, std::vector<Staged>& staged,
                  std::vector<Replacement>& replacements)
{
    for (const OlderFile& f : files) {
        const fs::path live = sys::DriveC::map(f.live);
        staged.push_back(makeReady(f, live));
        std::error_code ec;
        replacements.push_back({staged.back().path, live, fs::exists(live, ec) ? data::keptName(live) : fs::path()});
    }
}

} // namespace

std::optional<std::string> lacking(data::Database& db, const std::string& table, std::span<const std::string> fields)
{
    if (!db.hasTable(table))
        return std::string();
    const std::vector<data::FieldInfo>& present = db.fields(table);
    for (const std::string& wanted : fields) {
        const bool there = std::any_of(present.begin(), present.end(), [&](const data::FieldInfo& field) {
            return text::lower(field.name) == text::lower(wanted);
        });
        if (!there)
            return wanted;
    }
    return std::nullopt;
}

std::string leftOutReport(const std::vector<TakenOver::LeftOut>& leftOut)
{
    if (leftOut.empty())
        return {};
    constexpr std::size_t kShown = 40;
    std::string out = "\n\nDessa poster tar den här versionen inte emot; de har inte förts över men finns kvar i de "
                      "gamla filerna (" +
                      std::to_string(leftOut.size()) + "):";
    for (std::size_t i = 0; i < leftOut.size() && i < kShown; ++i)
        out += "\n" + leftOut[i].where + ": " + leftOut[i].row.told();
    if (leftOut.size() > kShown)
        out += "\noch " + std::to_string(leftOut.size() - kShown) + " till.";
    return out;
}

TakenOver takeOverFiles(const std::vector<OlderFile>& files, const std::string& run)
{
    // A source's connection, opened by its check, serves its conversion;
    // none is held once the takeover ends, however it ends.
    struct SourcesClosed {
        const std::vector<OlderFile>& files;
        ~SourcesClosed()
        {
            for (const OlderFile& f : files)
                tryEach([&] { data::closeFile(f.source); });
        }
    } closed{files};
    TakenOver out;
    std::vector<Staged> staged;
    std::vector<Replacement> replacements;
    try {
        PageChecks pages(files);
        // What a source's check would have stopped first is told first: a
        // source damaged before the one that stops the takeover, and any
        // damaged source once all are checked otherwise.
        for (std::size_t i = 0; i < files.size(); ++i) {
            try {
                checkSource(files[i]);
            } catch (...) {
                pages.await(i + 1);
                throw;
            }
        }
        try {
            makeReadyAll(files, staged, replacements);
        } catch (...) {
            pages.await(files.size());
            throw;
        }
        pages.await(files.size());
        replaceAll(replacements, run);
    } catch (const Stop& stop) {
        out.result = stop.result;
        out.reason = stop.reason;
        return out;
    } catch (const std::exception& e) {
        out.result = Result::Failed;
        out.reason = userMessage(e);
        return out;
    }
    out.result = Result::Done;
    for (const Replacement& r : replacements)
        out.kept.push_back(r.keepAs);
    for (std::size_t i = 0; i < files.size(); ++i)
        for (const data::RefusedRow& row : staged[i].converted->report().refused)
            out.leftOut.push_back({files[i].where, row});
    return out;
}

} // namespace zk::backup
