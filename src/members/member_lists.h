// The member card's two lists (followup/card_lists.h), printed in one
// layout:
//
//   - "Sök och Lista" (Form2006): the members whose searched field equals
//     the search text, from the work table Folgupp, each with its mobile
//     number under "Mobil:". "Gå till Medlem" (or a double click) moves the
//     card, which stays open beneath, to the listed member. Every way out
//     clears Folgupp down to its first row.
//   - "Medlems Översikt" (Form2004): every member in a grid, whose cells
//     the user may change but whose delete key deletes nobody: a member is
//     deleted on the card, which asks first and keeps three. It replaces
//     the card; each way back opens the card with its search panel, on the
//     chosen member or on the card's first.
#pragma once

#include "followup/card_lists.h"

namespace zk::members {

class Form2006 : public followup::SearchListWindow {
public:
    explicit Form2006(forms::Application& app);

protected:
    followup::RegisterCard& card() override;
};

class Form2004 : public followup::CardOverview {
public:
    explicit Form2004(forms::Application& app);

protected:
    followup::RegisterCard& showCard() override;
};

} // namespace zk::members
