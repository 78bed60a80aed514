// "Kund Översikt": every follow-up card as a row of a grid in which it can
// be changed, the printed list of them, and the way back to the card on the
// chosen customer or on the card's first (card_lists.h).
#pragma once

#include "followup/card_lists.h"

namespace zk::followup {

class Form1005 : public CardOverview {
public:
    explicit Form1005(forms::Application& app);

protected:
    RegisterCard& showCard() override;
};

} // namespace zk::followup
