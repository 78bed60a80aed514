/*
 * Turns a table of rules into event handlers on the text boxes, and returns the length limits so
 * that the caller can run the same checks again.
 */
#include "common/entry_rules.h"

#include "common/key_filters.h"
#include "messages/field_too_long_notice.h"

#include <optional>

namespace zk::common {

std::vector<std::pair<forms::TextBox*, FieldLimit>> wireEntryRules(std::initializer_list<EntryRule> rules)
{
    std::vector<std::pair<forms::TextBox*, FieldLimit>> limits;
    for (const EntryRule& r : rules) {
        if (r.next)
            applyKeys(*r.box, {.next = r.next});
        if (!r.name && !r.emptyBecomes)
            continue;
        std::optional<FieldLimit> limit;
        if (r.name) {
            limit = FieldLimit{r.limit, messages::tooLongText(r.name, r.limit), r.code};
            limits.emplace_back(r.box, *limit);
            checkPastedLength(*r.box, *limit);
        }
        // The handler outlives the rule list, so it captures copies; the box and the default text
        // are held by pointer and must live as long as it does.
        r.box->LostFocus.set([box = r.box, limit, emptyBecomes = r.emptyBecomes] {
            if (limit)
                checkLength(*box, *limit);
            if (emptyBecomes && box->text().empty())
                box->setText(emptyBecomes);
        });
    }
    return limits;
}

} // namespace zk::common
