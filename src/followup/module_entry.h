// The way into the customer follow-up from the main menu's "Kund
// Uppföljning", once the menu has closed the windows that give way to it:
//
//   1. Form1021.OpprettNyKunde gives the customers of the customer register
//      that lack one a follow-up card;
//   2. the card opens anew, on the first customer in name order, with its
//      search panel and an empty search box that has the focus, its
//      records in editing;
//   3. the follow-up list and the to-do list are loaded hidden and searched
//      for an entry of today, each on its own; the notice Form1009 names
//      the lists that hold one and keeps them loaded on it, and a list
//      without one is closed;
//   4. customers that could not be given a card are told, once.
//
// A failure ends the way in where it stands, without a message.
#pragma once

#include "followup/register_card.h"
#include "platform/forms/application.h"

namespace zk::followup {

void openFollowUp(forms::Application& app);

// The follow-up card for a window that moves it to a customer: the open
// card, or the card opened anew for use (step 2 above) when it is closed.
RegisterCard& cardInUse(forms::Application& app);

} // namespace zk::followup
