#include "followup/older_merge.h"

#include "followup/older_files.h"
#include "followup/pair_window.h"
#include "followup/sync_notices.h"
#include "platform/data/recordset.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace zk::followup {

namespace {

const char* const kOlderFields[] = {"Navn", "Email"};
const char* const kCardFields[] = {"Navn", "Over"};

// The cards copied into the older register.
const RunWords kSwedishFetchOlder{
    .failedCaption = "Överföringen avbröts",
    .failedAt = "Överföringen avbröts vid kunden {name}: {reason}",
    .failedAtStart = "Överföringen kunde inte göras: {reason}",
    .doneBefore = "{n} kunder gicks igenom före det, och de som saknades i det äldre registret har förts över. "
                  "Övriga har inte förts över.",
    .lost = "Ingenting av överföringen kunde sparas: {reason}",
    .nothingChanged = "Det äldre registret är oförändrat.",
};

// A text as a JSON string, its every character kept.
void jsonText(std::string& out, const std::string& text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// Whether a text goes through a JSON string and comes back as it is: UTF-8
// throughout, without a NUL.
bool inJson(const std::string& text)
{
    return text.find('\0') == std::string::npos && text::validUtf8(text) == text;
}

StoredWalk notRun(const std::string& problem)
{
    StoredWalk out;
    out.failure = std::make_exception_ptr(RuntimeError(err::FileAccess, problem, problem));
    return out;
}

} // namespace

MergeWindow::MergeWindow(forms::Application& app, std::string name, const char* olderFile)
    : Form(app, std::move(name)), olderFile_(olderFile)
{
    setCaption("Hent inn alle");
    setClientSize(4800, 1800);
    Data1.setDatabaseName(olderFile);
    // Each register is read through the two fields the merge uses.
    Data1.setRecordSource(fieldsSource("kund", kOlderFields));
    Data2.setDatabaseName(kCardFile);
    Data2.setRecordSource(fieldsSource("kund", kCardFields));
    Label12.bind(Data1, "Navn");
    Label20.bind(Data1, "Email");
    Label1.bind(Data2, "Navn");
    Label9.bind(Data2, "Over");
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Data1, &Data2, &Label1, &Label9, &Label12, &Label20})
        c->setVisible(false);
}

void MergeWindow::Form_Load()
{
    centre();
    const std::array<OlderRegister, 2> registers{OlderRegister{Data1, olderFile_, "kund", kOlderFields, false},
                                                 OlderRegister{Data2, cardFile_.c_str(), "kund", kCardFields, false}};
    openOnlyUsable(registers, kSwedishFileWords);
}

std::string MergeWindow::problem(bool olderWritten)
{
    std::string told = registerProblem(olderFile_, "kund", kOlderFields, olderWritten, kSwedishFileWords);
    if (told.empty())
        told = registerProblem(cardFile_, "kund", kCardFields, false, kSwedishFileWords);
    if (told.empty()) {
        const std::array<OlderRegister, 2> registers{OlderRegister{Data1, olderFile_, "kund", kOlderFields, false},
                                                     OlderRegister{Data2, cardFile_.c_str(), "kund", kCardFields, false}};
        openOnlyUsable(registers, kSwedishFileWords);
        for (data::DataControl* c : {&Data1, &Data2})
            if (!c->isOpen())
                c->refresh();
    }
    return told;
}

StoredWalk MergeWindow::mergeEmail(const std::string& cardFile)
{
    const bool moved = cardFile != cardFile_;
    cardFile_ = cardFile;
    Data2.setDatabaseName(cardFile_);
    if (const std::string told = problem(false); !told.empty())
        return notRun(told);
    if (moved && Data2.isOpen())
        Data2.refresh();
    data::Recordset* cards = nullptr;
    try {
        cards = &Data2.recordset();
    } catch (const std::exception&) {
        StoredWalk out;
        out.failure = std::current_exception();
        return out;
    }
    data::Database& db = cards->database();
    // Each older card's address goes into the first card of its name as
    // Label20 shows it and Label9 would write it: found as the data
    // control finds it (the same condition), checked as a recordset write
    // checks it, the last older card of a name winning. The cards are read
    // and written under the file's write lock, held from the first read to
    // the commit, so no other program's write can come between; neither
    // register's labels are filled for the cards walked, found or written.
    StoredWalk done = storeTogether(
        db,
        [&](StoredWalk& out) {
            const std::vector<data::FieldInfo>& fields = cards->fields();
            const auto over = std::find_if(fields.begin(), fields.end(),
                                           [](const data::FieldInfo& f) { return data::sameName(f.name, "Over"); });
            if (over == fields.end())
                throw RuntimeError(err::ObjectNotFound, "Item not found in this collection: Over");
            const std::string table = data::sqlIdentifier(cards->table());
            data::SqlCondition named = data::sqlCondition(db, cards->table(), data::Criteria("Navn", "=", std::string()));
            const std::string address = data::sqlIdentifier(over->name);
            const std::string find =
                "SELECT rowid, " + address + " FROM " + table + " WHERE " + named.where + " ORDER BY rowid LIMIT 1";
            const auto merge = [&](const std::string& name, const std::string& text) {
                out.failedAt = name;
                named.args.assign(1, name);
                const auto card = db.query(find, named.args);
                if (!card.empty() && text != data::displayText(card[0][1], *over))
                    db.execute("UPDATE " + table + " SET " + address + " = ? WHERE rowid = ?",
                               {data::storedValue(*over, text), card[0][0]});
                ++out.walk.handled;
            };
            std::vector<std::pair<std::string, std::string>> older;
            std::exception_ptr unread;
            try {
                olderCards([&](const std::string& name, const std::string& text) { older.emplace_back(name, text); });
            } catch (const std::exception&) {
                unread = std::current_exception();   // the cards read before it are merged first
            }
            // Where every address is stored as it stands, all go in by one
            // statement with the find's own condition: each card found by
            // older cards takes the address of the last of them. An address
            // the field refuses ends the merge at its card, so then each
            // goes in as the walk meets it, a card written where it shows
            // another text.
            const bool oneCondition = named.args.size() == 1 &&
                                      std::count(named.where.begin(), named.where.end(), '?') == 1;
            std::string pairs = "[";
            bool together = oneCondition && !older.empty();
            for (const auto& [name, text] : older) {
                if (!together)
                    break;
                try {
                    const data::Value stored = data::storedValue(*over, text);
                    together = std::get_if<std::string>(&stored) && *std::get_if<std::string>(&stored) == text &&
                               inJson(name) && inJson(text);
                } catch (const std::exception&) {
                    together = false;
                }
                pairs += pairs.size() > 1 ? ",[" : "[";
                jsonText(pairs, name);
                pairs += ',';
                jsonText(pairs, text);
                pairs += ']';
            }
            if (together) {
                std::string where = named.where;
                where.replace(where.find('?'), 1, "pairs.name");
                db.execute("WITH pairs AS (SELECT key AS seq, value ->> 0 AS name, value ->> 1 AS address FROM "
                           "json_each(?)), found AS MATERIALIZED (SELECT (SELECT rowid FROM " + table + " WHERE " +
                               where + " ORDER BY rowid LIMIT 1) AS card, seq, address FROM pairs) UPDATE " + table +
                               " SET " + address + " = last.address FROM (SELECT card, address, max(seq) FROM found "
                               "WHERE card IS NOT NULL GROUP BY card) AS last WHERE " + table + ".rowid = last.card",
                           {pairs + "]"});
                out.walk.handled = static_cast<int>(older.size());
            } else {
                for (const auto& [name, text] : older)
                    merge(name, text);
            }
            out.failedAt.clear();
            if (unread)
                std::rethrow_exception(unread);
            out.walk.complete = true;
        },
        [&] { Data2.reread(); });
    if (done.failure)
        dropUnwritten(Data2);
    return done;
}

void MergeWindow::olderCards(const std::function<void(const std::string&, const std::string&)>& each)
{
    data::Recordset& older = Data1.recordset();
    const int held = older.recordCount();
    if (held == 0)
        return;
    // Read a block at a time where the register can be read so; else
    // record by record, every record it held when the walk began.
    constexpr int kBlock = 2048;
    if (!older.texts("Navn", 0, 1).empty()) {
        for (int from = 0; from < held; from += kBlock) {
            const auto names = older.texts("Navn", from, kBlock);
            const auto addresses = older.texts("Email", from, kBlock);
            if (names.empty())
                return;
            for (std::size_t k = 0; k < names.size() && from + static_cast<int>(k) < held; ++k)
                // A record no longer in the file holds nothing.
                if (names[k] && k < addresses.size() && addresses[k])
                    each(*names[k], *addresses[k]);
        }
        return;
    }
    data::DataControl::QuietMoves quiet(Data1);
    Data1.moveFirst();
    for (int walked = 0; walked < held && !older.eof(); ++walked) {
        each(older.text("Navn"), older.text("Email"));
        if (walked + 1 < held)
            Data1.moveNext();
    }
}

void MergeWindow::over()
{
    Label12.setCaption(Label1.caption());
    Label20.setCaption(Label9.caption());
}

StoredWalk MergeWindow::OpprettNyKunde()
{
    if (const std::string told = problem(true); !told.empty())
        return notRun(told);
    StoredWalk done = walkAndStore({.source = Data2, .target = Data1, .missing = [this] {
                                        Data1.recordset().addNew();
                                        over();
                                        Data1.recordset().update();
                                    }});
    if (done.failure)
        dropUnwritten(Data1);
    else if (done.walk.complete)
        unload();
    return done;
}

void MergeWindow::hentInnAlle()
{
    forms::Application& program = app();
    program.setMousePointer(forms::kPointerHourglass);
    const StoredWalk done = OpprettNyKunde();
    program.setMousePointer(forms::kPointerDefault);
    if (tellUnfinished(program, done, kSwedishFetchOlder))
        return;
    program.msgBox("Överföringen av data är färdig.");
    if (loaded())
        unload();
}

ZK_WINDOW(Form1023a, forms::Reach::Registry);
ZK_WINDOW(Form1023b, forms::Reach::Registry);
ZK_WINDOW(Form1023, forms::Reach::Registry);

} // namespace zk::followup
