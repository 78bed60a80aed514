// The steps of a register card (the follow-up card, the member card) that
// write the card shown and go elsewhere, for the table of two programs on
// one record (two_programs_on_one_record.h): "Ny", "->>", "Sök", the search
// panel's search by name (as the name is typed, here pasted at once; over
// typing kept, the keys that follow ask nothing, Enter asks again) and
// "Sök och Lista", the count, another window's code that writes the card
// and shows it anew, "Tillbaka" and the close box. The card shows Alm of Alm, Berg, Ceder and Dahl, all in Visby.
#pragma once

#include "followup/pair_window.h"
#include "followup/register_card.h"
#include "platform/forms/driver.h"
#include "support/two_programs_on_one_record.h"

#include <functional>
#include <vector>

namespace zk::test {

inline std::vector<Step> cardSteps(forms::Driver& user,
                                   std::function<followup::RegisterCard&()> card,
                                   std::function<forms::CommandButton&()> countButton,
                                   std::function<bool()> listShown)
{
    const auto click = [&user, card](auto followup::RegisterCard::*button) {
        return [&user, card, button] { user.click(card().*button); };
    };
    const auto searchFor = [&user, card](forms::OptionButton followup::RegisterCard::*option, const char* text) {
        return [&user, card, option, text] {
            user.click(card().*option);
            user.select(card().Text16, 0, 100);
            user.type(card().Text16, text);
        };
    };
    using followup::RegisterCard;
    return {
        {.what = "\"Ny\"", .take = click(&RegisterCard::Command1), .wentOn = [card] { return card().isNewCard(); }},
        {.what = "\"->>\"", .take = click(&RegisterCard::Command29),
         .wentOn = [card] { return card().Text1.text() == "Dahl"; }},
        {.what = "\"Sök\"", .before = click(&RegisterCard::Command17), .take = click(&RegisterCard::Command4),
         .wentOn = [card] { return card().Command8.visible(); }},
        {.what = "the search by name as it is typed", .before = click(&RegisterCard::Option1),
         .take =
             [&user, card] {
                 // What the box holds changes each time the step is taken.
                 const char* name = card().Text16.text() == "Ceder" ? "Ced" : "Ceder";
                 user.select(card().Text16, 0, 100);
                 user.paste(card().Text16, name);
             },
         .wentOn = [card] { return card().Text1.text() == "Ceder"; },
         .furtherKeys =
             [&user, card] {
                 user.select(card().Text16, 0, 100);
                 user.type(card().Text16, "Ce");
             },
         .takeAgain = [&user, card] { user.type(card().Text16, "\r"); }},
        {.what = "\"Sök och Lista\"", .before = searchFor(&RegisterCard::Option4, "Visby"),
         .take = click(&RegisterCard::Command18), .wentOn = listShown},
        {.what = "the count", .take = [&user, countButton] { user.click(countButton()); },
         .wentOn = [card] { return card().Text40.visible(); }},
        // An address update's run writes the card beneath before it shows
        // the register as it stands.
        {.what = "another window's code that shows the card anew",
         .take = [card] { card().app().dispatch([card] { followup::showWritten(card().Data1); }); },
         .afterReadAnew = data::AfterReadAnew::GoOn,
         .wentOn = [card] { return !card().Data1.hasUnwrittenChanges(); }},
        {.what = "\"Tillbaka\"", .take = click(&RegisterCard::Command9), .afterReadAnew = data::AfterReadAnew::GoOn},
        {.what = "the close box", .take = [&user, card] { user.closeByTitleBar(card()); },
         .afterReadAnew = data::AfterReadAnew::GoOn},
    };
}

// The steps of the tables after a history: "->" (where earlier conflicts
// are answered, so that a card stored as new goes on to the next),
// "Tillbaka" and the close box.
inline std::vector<Step> cardStepsAfterAHistory(forms::Driver& user, std::function<followup::RegisterCard&()> card)
{
    return {
        {.what = "\"->\"", .take = [&user, card] { user.click(card().Command10); }},
        {.what = "\"Tillbaka\"", .take = [&user, card] { user.click(card().Command9); },
         .afterReadAnew = data::AfterReadAnew::GoOn},
        {.what = "the close box", .take = [&user, card] { user.closeByTitleBar(card()); },
         .afterReadAnew = data::AfterReadAnew::GoOn},
    };
}

// The card shown, as a condition of SQL.
inline std::function<std::string()> cardShown(std::function<followup::RegisterCard&()> card)
{
    return [card] { return "Navn = '" + card().Text1.text() + "'"; };
}

} // namespace zk::test
