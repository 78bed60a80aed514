/*
 * Turns a failed write into a WayOn value that tells the calling step whether to continue.
 * answerChangedElsewhere separates a conflict from other failures, asks the question and runs the
 * matching callback; a callback that throws a std::exception ends in tellWayOnFailure.
 * writtenForStep wraps the write itself and reduces the outcome to a bool. The one state kept
 * between calls is the storage notice, which setStorageNotice replaces and tellWayOnFailure reads.
 */
#include "platform/data/changed_elsewhere.h"

#include "platform/data/data_control.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/system/errors.h"

#include <utility>

namespace zk::data {

namespace {

StorageNotice& storageNotice()
{
    // Built on first use, so it can be set even during another file's static initialisation; empty
    // until then.
    static StorageNotice notice;
    return notice;
}

} // namespace

void setStorageNotice(StorageNotice notice) { storageNotice() = std::move(notice); }

std::string changedElsewhereQuestion(bool removed, bool canStoreAsNew)
{
    std::string text = removed ? kRemovedElsewhereText : kChangedElsewhereText;
    text += "\n\nDet du har skrivit är inte sparat. ";
    // The words must match the buttons in askChangedElsewhere: No means read anew here, but keep
    // the typing in the two-button question below.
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
        // Any answer but Yes or No counts as Kept, so typing is dropped only on an explicit
        // choice.
        return answer == forms::mb::Yes ? WayOn::StoredAsNew : answer == forms::mb::No ? WayOn::ReadAnew : WayOn::Kept;
    }
    const int answer = app.msgBox(question, forms::mb::YesNo | forms::mb::Exclamation);
    return answer == forms::mb::Yes ? WayOn::ReadAnew : WayOn::Kept;
}

WayOn askChangedElsewhere(forms::Application& app, const std::exception& e, bool canStoreAsNew)
{
    if (!isChangedElsewhere(e))
        return WayOn::OtherFailure;
    return askChangedElsewhere(app, removedElsewhere(e), canStoreAsNew);
}

bool stepGoesOn(WayOn way, AfterReadAnew afterReadAnew)
{
    return way == WayOn::StoredAsNew || (way == WayOn::ReadAnew && afterReadAnew == AfterReadAnew::GoOn);
}

bool writtenForStep(const std::function<void()>& write, const std::function<WayOn(const std::exception&)>& tell,
                    AfterReadAnew afterReadAnew)
{
    try {
        write();
        return true;
    } catch (const std::exception& e) {
        // ReadAnew with Stop gives false, with GoOn true; OtherFailure and Kept give false with
        // either. An exception from tell itself passes to the caller.
        return stepGoesOn(tell(e), afterReadAnew);
    }
}

WayOn answerChangedElsewhere(forms::Form& window, const std::exception& e, const ChangedElsewhereWays& ways)
{
    if (!isChangedElsewhere(e))
        return WayOn::OtherFailure;
    // Asked over the window whose typing it is, brought to the front when
    // another window's code writes it (a run, a list, a save-before
    // dialog), shown if it was hidden.
    if (window.app().activeForm() != &window)
        window.show();
    const bool removed = removedElsewhere(e);
    // With newOnlyWhenRemoved set and the record merely changed, this is false and the two-button
    // question is asked. An empty storeAsNew also gives false, so StoredAsNew never leads to an
    // empty call.
    const bool canStoreAsNew = ways.storeAsNew && (removed || !ways.newOnlyWhenRemoved);
    const WayOn way = askChangedElsewhere(window.app(), removed, canStoreAsNew);
    try {
        if (way == WayOn::StoredAsNew)
            ways.storeAsNew();
        else if (way == WayOn::ReadAnew && ways.readAnew)
            ways.readAnew(removed);
    } catch (const std::exception& again) {
        tellWayOnFailure(window.app(), again, way, ways.tellRefused);
        // Kept rather than way, so that stepGoesOn holds the step back.
        return WayOn::Kept;
    }
    return way;
}

void tellWayOnFailure(forms::Application& app, const std::exception& e, WayOn tried,
                      const std::function<void(const RuntimeError&)>& tellRefused)
{
    const auto* failure = dynamic_cast<const RuntimeError*>(&e);
    if (failure && tellRefused && isRefusedValue(failure->number())) {
        tellRefused(*failure);
        return;
    }
    // A notice that returns false leaves the failure to the general message below.
    if (storageNotice() && storageNotice()(app, e, tried))
        return;
    const std::string text = failure ? DataControl::messageFor(*failure) : userMessage(e);
    if (!app.told(text))
        app.msgBox(text, forms::mb::Exclamation);
}

} // namespace zk::data
