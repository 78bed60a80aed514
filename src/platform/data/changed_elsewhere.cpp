#include "platform/data/changed_elsewhere.h"

#include "platform/forms/application.h"
#include "platform/system/errors.h"

namespace zk::data {

std::string changedElsewhereQuestion(bool removed, bool canStoreAsNew)
{
    std::string text = removed ? kRemovedElsewhereText : kChangedElsewhereText;
    text += "\n\nDet du har skrivit är inte sparat. ";
    if (canStoreAsNew)
        return text + "Vill du spara det som en ny post? Svarar du Nej läses " +
               (removed ? "det som nu är sparat" : "posten") +
               " in på nytt och det du har skrivit tas bort. Svarar du Avbryt finns det kvar i fönstret.";
    return text + (removed ? "Vill du läsa in det som nu är sparat?" : "Vill du läsa in posten på nytt?") +
           " Det du har skrivit tas då bort. Svarar du Nej finns det kvar i fönstret.";
}

WayOn askChangedElsewhere(forms::Application& app, bool removed, bool canStoreAsNew)
{
    const std::string question = changedElsewhereQuestion(removed, canStoreAsNew);
    if (canStoreAsNew) {
        const int answer = app.msgBox(question, forms::mb::YesNoCancel | forms::mb::Exclamation);
        return answer == forms::mb::Yes ? WayOn::StoredAsNew : answer == forms::mb::No ? WayOn::ReadAnew : WayOn::Kept;
    }
    const int answer = app.msgBox(question, forms::mb::YesNo | forms::mb::Exclamation);
    return answer == forms::mb::Yes ? WayOn::ReadAnew : WayOn::Kept;
}

WayOn askChangedElsewhere(forms::Application& app, const std::exception& e, bool canStoreAsNew)
{
    const auto* failure = dynamic_cast<const RuntimeError*>(&e);
    if (!failure || failure->number() != err::ChangedElsewhere)
        return WayOn::OtherFailure;
    return askChangedElsewhere(app, removedElsewhere(e), canStoreAsNew);
}

} // namespace zk::data
