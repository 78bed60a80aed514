/*
 * Parses stored totals in a raising and a non-raising form, the first built on the second.
 */
#include "common/stored_document.h"

#include "platform/system/errors.h"

#include <string>

namespace zk::common {

rt::Currency storedTotal(std::string_view text)
{
    // Tested first because readStoredTotal answers false for an empty text, which would raise
    // below.
    if (text.empty())
        return {};
    rt::Currency value;
    if (!readStoredTotal(text, value))
        throw RuntimeError(err::TypeMismatch, "Not a stored amount: \"" + std::string(text) + "\"");
    return value;
}

bool readStoredTotal(std::string_view text, rt::Currency& value)
{
    // On false, `value` keeps what the caller had in it.
    if (!rt::isNumeric(text))
        return false;
    value = rt::ccur(text);
    return true;
}

} // namespace zk::common
