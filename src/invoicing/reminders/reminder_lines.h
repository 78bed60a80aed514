// The lines the reminder windows and the batch run add to the open
// document: a part payment, a reminder fee, interest. Each goes into the
// first free line slot, the first whose text is exactly empty (whatever its
// numbers hold); it gets text, quantity, VAT and, where one is given, a
// unit price, and keeps the slot's percent. With all 18 slots used the line
// is left out without a word.
#pragma once

#include "platform/forms/application.h"

#include <string>

namespace zk::invoicing {

class Form5;

// Writes the line into the first free slot; false when none was free.
bool addLine(Form5& editor, const std::string& text, const std::string& quantity, const std::string* price,
             const std::string& vat);

// The texts of the three lines, in English when the settings print English
// documents (eng exactly "Ja").
std::string feeLineText(forms::Application& app);
std::string interestLineText(forms::Application& app);
std::string partPaymentLineText(forms::Application& app);

} // namespace zk::invoicing
