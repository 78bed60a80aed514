/*
 * Computes the number and mark of a new document and the series state after its save; neither
 * function stores anything, so the caller keeps the state and carries the mark between them.
 */
#include "settings/number_series.h"

#include "platform/system/runtime.h"

namespace zk::settings {

NewDocumentNumber nextDocumentNumber(const SeriesState& series, std::int64_t lastDocumentNumber)
{
    if (series.res3 == "0")
        return {kFirstDocumentNumber, "1"};
    if (series.res3 == "2") {
        auto chosen = static_cast<std::int64_t>(rt::fix(rt::val(series.res4)));
        // With 1000 chosen, a last document 999 gives 1000, and 1000 gives 1001.
        return {chosen > lastDocumentNumber ? chosen : lastDocumentNumber + 1, "3"};
    }
    return {lastDocumentNumber + 1, ""};
}

SeriesState afterDocumentSaved(const SeriesState& series, const std::string& mark,
                               const std::string& documentNumber)
{
    if (series.res3 == "0")
        return mark == "1" ? SeriesState{"1", documentNumber} : series;
    if (series.res3 == "2")
        return mark == "3" ? SeriesState{"3", documentNumber} : series;
    return {series.res3, documentNumber};
}

} // namespace zk::settings
