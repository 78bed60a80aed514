#include "followup/card_creation.h"

#include "followup/name_matched_walk.h"
#include "messages/storage_failure.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"

namespace zk::followup {

Form1021::Form1021(forms::Application& app)
    : PairWindow(app, "Form1021", {kCustomerFile, "Kunde", kCustomerPairs}, {kCardFile, "kund", kCardPairs})
{
}

void Form1021::over() { copyPairs(data2Labels(), data1Labels(), 1); }

void Form1021::OpprettNyKunde()
{
    notAdded_.clear();
    failure_.clear();
    data::Recordset& cards = Data1.recordset();
    std::vector<std::string> added;
    // The cards of one run are written to the file as one, when the walk
    // has ended, however it ended.
    const StoredWalk run = walkAndStore({.source = Data2,
                                         .target = Data1,
                                         .missing =
                                             [&] {
                                                 cards.addNew();
                                                 over();
                                                 cards.update();
                                                 added.push_back(Label1.caption());
                                             },
                                         .passOver = [&](const std::exception& e) {
                                             // The customer gets no card this time; the next ones still do.
                                             if (cards.editMode() == data::EditMode::AddNew)
                                                 cards.cancelUpdate();
                                             notAdded_.push_back(Label1.caption());
                                             if (failure_.empty())
                                                 failure_ = messages::storageFailureText(e);
                                             return true;
                                         }});
    if (run.lost) {
        // None of this run's cards reached the file.
        notAdded_.insert(notAdded_.begin(), added.begin(), added.end());
        try {
            std::rethrow_exception(run.failure);
        } catch (const std::exception& e) {
            failure_ = messages::storageFailureText(e);
        }
        return;
    }
    // Any other failure ends the run silently where it is; what was written stays.
    if (run.walk.complete && !run.failure)
        unload();
}

ZK_WINDOW(Form1021);

} // namespace zk::followup
