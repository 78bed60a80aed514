// The calculation module's store: its two files, the one conversion of its
// numbers to and from their stored forms, and the statement runner through
// which every change of calc.mdb goes (Form515.tmp_query).
//
// Stored forms. The product calculations, their cost lines, the
// calculation sheets and the simulations keep every amount, quantity and
// percent as a whole number, the value times 10,000 (25 % is 250000); the
// TB percent Db_prosent of Produkt times 10^9. Values are four-decimal
// Currency numbers:
//
//     toStored(rt::ccur("2,5"))                         == 25000
//     toStored(rt::ccur("37,5"), Scale::Billion)       == 37500000000
//     fromStored(42953020134, Scale::Billion)           == 42,9530 (ties to even)
//     toStored(rt::ccur("92233720368,5478"))           raises Overflow
//
// A stored form must stay within the Currency range (922337203685477 in
// size), so amounts above 92,233,720,368.5477 cannot be stored. The cost
// list, the currency table, the display options and the product list are
// unscaled: their numbers are kept as typed.
//
// Statements. tmp_query runs one statement on calc.mdb (data::runStatement:
// values bound, the older forms "DELETE * FROM" and [names] read, positional
// inserts, texts cut to their fields, refused rows passed over). It shows
// nothing and returns the outcome; the window reports a failure with
// reportFailure. An action whose statements belong together opens a
// CalcScope: they are written together when it commits, or not at all.
//
//     costing::CalcScope scope;
//     costing::tmp_query("DELETE FROM Produktsamling WHERE Produkt = ?", {name});
//     costing::tmp_query("DELETE FROM Produkt WHERE Produkt = ?", {name});
//     scope.commit();              // raises (and writes nothing) when it cannot
#pragma once

#include "platform/data/changed_elsewhere.h"
#include "platform/data/statements.h"
#include "platform/forms/application.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk::costing {

// The module's files, as the launcher sets them (Form510.faa_navn). The
// drive mapping makes the product folder's calc.mdb and val.mdb these files.
inline constexpr const char* kCalcDatabase = "c:\\ZK_Kalk\\calc.mdb";
inline constexpr const char* kCurrencyDatabase = "c:\\ZK_Kalk\\val.mdb";

// The longest name of a product calculation, a cost or a calculation.
inline constexpr int kNameLength = 30;

// ---------------------------------------------------------------- stored forms

enum class Scale { TenThousand, Billion };

// The stored whole number of a value. Raises RuntimeError(Overflow) when it
// passes the Currency range.
std::int64_t toStored(rt::Currency value, Scale scale = Scale::TenThousand);
// The value of a stored number, rounded to four decimals, a half to the
// even digit.
rt::Currency fromStored(std::int64_t stored, Scale scale = Scale::TenThousand);
// The same for a field as read: a whole number, a floating number or
// digits as text; Null and "" read 0. Anything else raises TypeMismatch.
rt::Currency fromStored(const data::Value& field, Scale scale = Scale::TenThousand);
// A stored field as the windows show it: the value in the plain regional
// form ("2,5", "25", "0").
std::string storedText(const data::Value& field, Scale scale = Scale::TenThousand);

// ---------------------------------------------------------------- statements

// The connection to calc.mdb; raises when the file cannot be opened.
std::shared_ptr<data::Database> calcDatabase();

// Form515.tmp_query: one statement on calc.mdb; never raises.
data::StatementOutcome tmp_query(std::string_view sql, const std::vector<data::Value>& params = {});
// A read of calc.mdb (SQL with ? parameters); raises when it fails.
std::vector<std::vector<data::Value>> readCalc(const std::string& sql, const std::vector<data::Value>& params = {});

// One user action's statements (and the record writes of the windows on
// calc.mdb, which share its connection), written together by commit().
// Leaving it without a commit writes none of them. Raises when calc.mdb
// cannot be opened or locked.
class CalcScope {
public:
    CalcScope();
    void commit() { transaction_.commit(); }

private:
    std::shared_ptr<data::Database> db_;
    data::Transaction transaction_;
};

// Tells the user, in Swedish, that a change could not be stored: the text
// of the failure's kind (the data control's own message). Returns whether
// the statement ran.
bool reportFailure(forms::Application& app, const data::StatementOutcome& outcome);
// The same for a failure raised by a read, a scope or a conversion.
void reportFailure(forms::Application& app, const std::exception& e);
// After a write back of a record the window shows failed: the one
// question when another program changed or removed the record since it
// was read (data::askChangedElsewhere, the answer returned for the window
// to carry out; nothing is stored as new here), else OtherFailure and the
// failure told as what it is: a failed disk or file in the storage notice,
// whose words say that the typing stays in the window and is stored at
// the next try (storageFailure then true: the window stays), another
// failure (a refused value) with reportFailure.
data::WayOn tellWriteFailure(forms::Application& app, const std::exception& e, bool* storageFailure = nullptr);
// The same for a write back on leaving a record ("Tillbaka", another one
// chosen): whether the leaving goes on, which it does only past a refused
// value; readAnew shows the record as stored when the user chose that.
bool leavesAfterWriteFailure(forms::Application& app, const std::exception& e,
                             const std::function<void()>& readAnew);
// A calculation window whose calculation another program removed, read
// anew: its list as stored now, and the first calculation in it chosen.
template <typename Window>
void visForstaLagrade(Window& window)
{
    window.lesinn_form();
    if (window.har_produkt)
        tryEach([&window] { window.Produktbox.setListIndex(0); });
}
// A calculation window's list as stored now, with the open calculation
// chosen in it again, unread (`choosing` keeps the list's Click from it).
// Returns whether the list still holds the open calculation.
template <typename Window>
bool listStoredKeepingOpen(Window& window, bool& choosing)
{
    window.lesinn_form();
    choosing = true;
    tryEach([&window] { window.Produktbox.setText(window.current_prod); });
    choosing = false;
    return window.Produktbox.text() == window.current_prod;
}
// Raises the failure of a statement, for an action that stops at it (the
// scope around it then writes nothing).
const data::StatementOutcome& mustRun(const data::StatementOutcome& outcome);
// The same for a statement that must write every row it meets: a row the
// file passed over (a name another program stored meanwhile) fails it too.
const data::StatementOutcome& mustWrite(const data::StatementOutcome& outcome);

} // namespace zk::costing
