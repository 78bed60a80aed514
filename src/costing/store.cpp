/*
 * Converts the calculation module's amounts between four-decimal numbers and stored whole numbers,
 * and runs its statements and reads on calc.mdb. Both tmp_query and CalcScope get their connection
 * from calcDatabase, and a scope covers the statements run while it is open. tmp_query hands a
 * failure back as an outcome, which mustRun and mustWrite turn into an exception so that the scope
 * is left uncommitted. The exception then goes to reportFailure or tellWriteFailure, which inform
 * the user.
 */
#include "costing/store.h"

#include "messages/storage_failure.h"
#include "platform/data/data_control.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace zk::costing {

namespace {

std::int64_t factorOf(Scale scale) { return scale == Scale::Billion ? 1000000000 : 10000; }

// n / d rounded to a whole number, a half to the even one (d > 0).
std::int64_t divideToEven(std::int64_t n, std::int64_t d)
{
    // Division cuts toward zero and the remainder takes the sign of n, so the size of r decides
    // and q moves away from zero. 25 / 10 stays 2, 35 / 10 becomes 4 and -35 / 10 becomes -4.
    std::int64_t q = n / d;
    std::int64_t r = n % d;
    if (r < 0)
        r = -r;
    if (2 * r > d || (2 * r == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    return q;
}

} // namespace

std::int64_t toStored(rt::Currency value, Scale scale)
{
    // The value times the scale as a four-decimal number, as the stored
    // form is made: a product past the Currency range overflows.
    const rt::Currency product = value * rt::Currency::fromInt(factorOf(scale));
    // raw() counts ten-thousandths: 2.5 gives the product 25000.0000, raw 250000000, stored 25000.
    // Both scales make four decimals whole, so this division loses nothing.
    return product.raw() / 10000;
}

rt::Currency fromStored(std::int64_t stored, Scale scale)
{
    if (scale == Scale::TenThousand)
        return rt::Currency::fromRaw(stored);
    // For Billion the divisor is 100000: 42953020134 gives 429530, the raw form of 42.9530.
    return rt::Currency::fromRaw(divideToEven(stored, factorOf(scale) / 10000));
}

rt::Currency fromStored(const data::Value& field, Scale scale)
{
    if (auto n = std::get_if<std::int64_t>(&field))
        return fromStored(*n, scale);
    if (auto d = std::get_if<double>(&field))
        return rt::Currency::fromDouble(*d / static_cast<double>(factorOf(scale)));
    if (auto s = std::get_if<std::string>(&field)) {
        const std::string digits = text::trim(*s);
        if (digits.empty())
            return {};
        std::int64_t whole = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
        // Text counts as a whole number only if all of it was read. For "2,5" the parse stops at
        // the comma, and the text goes to cdbl below instead of being cut to 2.
        if (ec == std::errc() && end == digits.data() + digits.size())
            return fromStored(whole, scale);
        return rt::Currency::fromDouble(rt::cdbl(digits) / static_cast<double>(factorOf(scale)));
    }
    if (data::isNull(field))
        return {};
    throw RuntimeError(err::TypeMismatch, "A stored number was expected");
}

std::string storedText(const data::Value& field, Scale scale) { return rt::cstr(fromStored(field, scale)); }

// ---------------------------------------------------------------- statements

std::shared_ptr<data::Database> calcDatabase() { return data::openWindowsPath(kCalcDatabase); }

data::StatementOutcome tmp_query(std::string_view sql, const std::vector<data::Value>& params)
{
    data::StatementOutcome outcome;
    std::shared_ptr<data::Database> db;
    try {
        db = calcDatabase();
    } catch (const RuntimeError& e) {
        // A file that cannot be opened is returned like a failed statement, so callers have one
        // form of failure to test.
        outcome.error = e.number();
        outcome.description = e.what();
        return outcome;
    }
    outcome = data::runStatement(*db, sql, params);
    if (!outcome.ran())
        std::cerr << "calc.mdb: " << outcome.description << " (" << sql << ")\n";
    return outcome;
}

std::vector<std::vector<data::Value>> readCalc(const std::string& sql, const std::vector<data::Value>& params)
{
    return calcDatabase()->query(data::sqliteStatement(sql), params);
}

// db_ is declared before transaction_, so it is set first and released last, and the transaction
// ends while its connection is still held.
CalcScope::CalcScope() : db_(calcDatabase()), transaction_(*db_) {}

bool reportFailure(forms::Application& app, const data::StatementOutcome& outcome)
{
    if (outcome.ran())
        return true;
    app.msgBox(data::DataControl::messageFor(outcome.error));
    return false;
}

void reportFailure(forms::Application& app, const std::exception& e)
{
    const auto* r = dynamic_cast<const RuntimeError*>(&e);
    app.msgBox(r ? data::DataControl::messageFor(*r) : data::DataControl::messageFor(err::Database));
}

data::WayOn tellWriteFailure(forms::Application& app, const std::exception& e, bool* storageFailure)
{
    const data::WayOn way = data::askChangedElsewhere(app, e, false);
    if (way != data::WayOn::OtherFailure)
        return way;
    const bool storage = messages::reportStorageFailure(app, e, messages::kChangesNotSaved, messages::kChangesKept);
    if (!storage)
        reportFailure(app, e);
    // Written only on this path; the earlier return leaves it untouched, so the caller must start
    // it at false.
    if (storageFailure)
        *storageFailure = storage;
    return way;
}

bool leavesAfterWriteFailure(forms::Application& app, const std::exception& e,
                             const std::function<void()>& readAnew)
{
    bool storage = false;
    const data::WayOn way = tellWriteFailure(app, e, &storage);
    if (way == data::WayOn::ReadAnew)
        readAnew();
    return way == data::WayOn::OtherFailure && !storage;
}

// Returns the very outcome passed in, so the reference to a temporary must not be kept beyond the
// full expression.
const data::StatementOutcome& mustRun(const data::StatementOutcome& outcome)
{
    if (!outcome.ran())
        throw RuntimeError(outcome.error, outcome.description);
    return outcome;
}

const data::StatementOutcome& mustWrite(const data::StatementOutcome& outcome)
{
    if (mustRun(outcome).passedOver > 0)
        throw RuntimeError(err::DuplicateValue, "A row was passed over: " + outcome.description);
    return outcome;
}

} // namespace zk::costing
