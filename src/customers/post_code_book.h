// The post-code book Postnrba (Postnr, Sted): the Swedish and Norwegian post
// codes with their towns, read only. Each window that completes addresses
// opens a copy of its own (POSTNR1.MDB ... POSTNR7.MDB) through a hidden
// data control, and completes the town from a typed post code, or the post
// code from a typed town, when the focus leaves the field:
//
//     customers::openPostCodeBook(Data6, customers::PostCodeBook::CustomerRegister);
//     Text4.LostFocus.set([this] { customers::completeTown(app(), Data6, Text4, Text5); });
//     Text5.LostFocus.set([this] { customers::completePostCode(app(), Data6, Text4, Text5); });
//
// A lookup compares the typed text exactly as the book writes it (letter
// case aside): a Swedish post code is found as "111 22", not as "11122". It
// never overwrites a filled field, and it runs only when exactly one of the
// two fields is filled.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <string>

namespace zk::customers {

// The copy of the book each window opens.
enum class PostCodeBook {
    InvoiceEditor = 1,      // Form5
    CustomerRegister = 2,   // Form8
    FollowUpCard = 3,       // Form1001
    MemberRegister = 4,     // Form2003
    QuoteEditor = 5,        // Form3005
    TimeList = 6,           // Form105
    TimeCustomers = 7,      // Form108
};

// "C:\Tavrino\POSTNR2.MDB".
std::string postCodeBookFile(PostCodeBook copy);
// Binds the window's hidden data control to its copy of the book; the file
// is opened by the first lookup, not when the window loads.
void openPostCodeBook(data::DataControl& book, PostCodeBook copy);

// Leaving the post-code field: with a post code and an empty town, the town
// of the first entry with that post code; none found: the notice FormMsgF60
// "Detta postnummer finns inte.". Any failure ends the lookup silently.
void completeTown(forms::Application& app, data::DataControl& book, const forms::TextBox& postCode,
                  forms::TextBox& town);
// Leaving the town field: with a town and an empty post code, the post code
// of the first entry with that town; none found: FormMsgF60 "Det finns inte
// någon ort med denna stavning.". Any failure ends the lookup silently.
void completePostCode(forms::Application& app, data::DataControl& book, forms::TextBox& postCode,
                      const forms::TextBox& town);

} // namespace zk::customers
