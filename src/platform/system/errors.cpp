/*
 * Turns error numbers, errno values and exceptions into the Swedish sentences shown to the user,
 * and sorts errors by kind for callers that react differently to them. A failed system call goes
 * through errorOfErrno to a program number, and errorText gives that number its sentence.
 * RuntimeError carries the number and perhaps a text of its own, which wins over the general
 * sentence. The functions keep no state, so they can be called in any order.
 */
#include "platform/system/errors.h"

#include <cerrno>

namespace zk {

// Several numbers may share a sentence, and a number without a case gets the general one at the
// end, so callers can append the result without checking the number first.
std::string errorText(int number)
{
    switch (number) {
    case err::InvalidCall:
        return "Åtgärden kan inte utföras just nu.";
    case err::Overflow:
        return "Talet är för stort.";
    case err::DivisionByZero:
        return "Division med noll.";
    case err::TypeMismatch:
    case err::DataTypeConversion:
        return "Fältet kan bara innehålla tal.";
    case err::FileNotFound:
        return "Filen hittades inte.";
    case err::DeviceIO:
        return "Disken kunde inte läsa eller skriva filen.";
    case err::DiskFull:
        return "Disken är full.";
    case err::PermissionDenied:
        return "Det går inte att skriva i mappen.";
    case err::InputPastEnd:
        return "Filen är kortare än väntat.";
    case err::FileAccess:
        return "Filen eller mappen kan inte användas.";
    case err::PathNotFound:
        return "Mappen hittades inte.";
    case err::NoCurrentRecord:
        return "Det finns ingen aktuell post.";
    case err::FieldTooSmall:
        return "Texten är för lång för fältet.";
    case err::RequiredField:
        return "Fältet får inte vara tomt.";
    case err::DuplicateValue:
        return "Värdet finns redan och kan inte sparas en gång till.";
    case err::DatabaseOpen:
        return "Databasfilen kan inte öppnas.";
    case err::ReadOnlyDatabase:
        return "Databasfilen kan bara läsas, inte ändras.";
    case err::Locked:
        return "Filen används av ett annat program.";
    case err::ChangedElsewhere:
        return kChangedElsewhereText;
    case err::ObjectNotFound:
        return "Databasfilen saknar en tabell eller ett fält som programmet behöver.";
    case err::UpdateWithoutEdit:
    case err::Database:
        return "Ändringen kunde inte göras i databasen.";
    case err::CancelPressed:
        return "Åtgärden avbröts.";
    case err::InvalidListText:
        return "Värdet finns inte i listan.";
    default:
        return "Ett oväntat fel inträffade.";
    }
}

std::string cannotOpenText(const std::string& file) { return "Databasfilen " + file + " kan inte öppnas."; }

std::string damagedText(const std::string& file)
{
    return "Databasfilen " + file + " är skadad och kan inte öppnas. En backup av dina data kan läggas tillbaka "
                                    "med Restore i fönstret Backup.";
}

std::string notADatabaseText(const std::string& file)
{
    return "Filen " + file + " är varken en databasfil av programmets format eller en äldre versions "
                             "Jet-databas och kan inte öppnas.";
}

std::string missingTableText(const std::string& file, const std::string& table)
{
    return "Databasfilen " + file + " saknar tabellen " + table + ", som programmet behöver.";
}

std::string cannotWriteText(const std::string& file) { return "Filen " + file + " kan inte skrivas."; }

std::string cannotReadText(const std::string& file) { return "Filen " + file + " går inte att läsa från disken."; }

// The pointer form of dynamic_cast gives null for other exception types, so they yield false
// instead of throwing. A record removed elsewhere carries the same number and counts here too.
bool isChangedElsewhere(const std::exception& e)
{
    const auto* r = dynamic_cast<const RuntimeError*>(&e);
    return r && r->number() == err::ChangedElsewhere;
}

// Only the text separates a removal from other changes under this number: an error raised with any
// other wording than kRemovedElsewhereText is not recognised.
bool removedElsewhere(const std::exception& e)
{
    const auto* r = dynamic_cast<const RuntimeError*>(&e);
    return r && r->number() == err::ChangedElsewhere && r->message() == kRemovedElsewhereText;
}

// The fallback is looked up at each call, so an error raised with a number alone still has a
// sentence for the user.
std::string RuntimeError::message() const { return message_.empty() ? errorText(number_) : message_; }

std::string userMessage(const std::exception& e)
{
    if (auto* r = dynamic_cast<const RuntimeError*>(&e))
        return r->message();
    return errorText(0);
}

// An empty result means the number is not a storage failure, so a caller can test for that.
std::string storageFailureText(int errorNumber)
{
    switch (errorNumber) {
    case err::DiskFull:
    case err::PermissionDenied:
    case err::DeviceIO:
    case err::DatabaseOpen:
    case err::FileAccess:
    case err::Locked:
        return errorText(errorNumber);
    default:
        return {};
    }
}

// ENOSPC, for example, becomes err::DiskFull, which lets cannotWrite in the printing code end its
// message with "Disken är full." An errno without a case, such as ENOENT, returns the caller's
// otherwise.
int errorOfErrno(int errnoValue, int otherwise)
{
    switch (errnoValue) {
    case ENOSPC:
    case EDQUOT:
        return err::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return err::PermissionDenied;
    case EIO:
        return err::DeviceIO;
    default:
        return otherwise;
    }
}

// True for errors caused by the value itself; none of these numbers gets a text from
// storageFailureText.
bool isRefusedValue(int errorNumber)
{
    return errorNumber == err::FieldTooSmall || errorNumber == err::DataTypeConversion ||
           errorNumber == err::TypeMismatch || errorNumber == err::Overflow || errorNumber == err::RequiredField ||
           errorNumber == err::DuplicateValue;
}

} // namespace zk
