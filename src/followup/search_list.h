// "Sök och Lista" of the follow-up card: the customers whose searched field
// equals the search text, from the work table Folgupp (card_lists.h).
#pragma once

#include "followup/card_lists.h"

namespace zk::followup {

class Form1006 : public SearchListWindow {
public:
    explicit Form1006(forms::Application& app);

protected:
    RegisterCard& card() override;
};

} // namespace zk::followup
