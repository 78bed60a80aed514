#include "followup/card_creation.h"

#include "followup/name_matched_walk.h"
#include "messages/storage_failure.h"
#include "platform/data/statements.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"

namespace zk::followup {

Form1021::Form1021(forms::Application& app) : Form(app, "Form1021")
{
    setCaption("Hent inn alle");
    setClientSize(6000, 3600);
    Data2.setDatabaseName("C:\\Tavrino\\KUNDER.MDB");
    Data2.setRecordSource("Kunde");
    Data1.setDatabaseName("C:\\Tavrino\\KUNDE.MDB");
    Data1.setRecordSource("kund");
    forms::Label* customer[] = {&Label1, &Label2, &Label3, &Label4, &Label5,
                                &Label6, &Label7, &Label8, &Label9, &Label10};
    forms::Label* card[] = {&Label12, &Label13, &Label14, &Label15, &Label16,
                            &Label17, &Label18, &Label19, &Label20, &Label21};
    for (int k = 0; k < 10; ++k) {
        customer[k]->bind(Data2, kRegisterPairs[k].customer);
        card[k]->bind(Data1, kRegisterPairs[k].card);
    }
}

void Form1021::Form_Load() { centre(); }

void Form1021::over()
{
    forms::Label* const customer[] = {&Label1, &Label2, &Label3, &Label4, &Label5,
                                      &Label6, &Label7, &Label8, &Label9, &Label10};
    forms::Label* const card[] = {&Label12, &Label13, &Label14, &Label15, &Label16,
                                  &Label17, &Label18, &Label19, &Label20, &Label21};
    copyPairs(customer, card, 1);
}

void Form1021::OpprettNyKunde()
{
    notAdded_.clear();
    failure_.clear();
    data::Recordset& cards = Data1.recordset();
    std::vector<std::string> added;
    try {
        // The cards of one run are written to the file as one, when the
        // walk has ended, however it ended.
        data::Transaction writing(*data::openWindowsPath(Data1.databaseName()));
        bool complete = false;
        try {
            complete = walkByName({.source = Data2,
                                   .target = Data1,
                                   .missing =
                                       [&] {
                                           cards.addNew();
                                           over();
                                           cards.update();
                                           added.push_back(Label1.caption());
                                           Data1.refresh();
                                       },
                                   .passOver = [&](const std::exception& e) {
                                       // The customer gets no card this time; the next ones still do.
                                       if (cards.editMode() == data::EditMode::AddNew)
                                           cards.cancelUpdate();
                                       notAdded_.push_back(Label1.caption());
                                       if (failure_.empty())
                                           failure_ = messages::storageFailureText(e);
                                       return true;
                                   }})
                           .complete;
        } catch (const std::exception&) {
            // The run ends where it is; what was written stays.
        }
        try {
            writing.commit();
        } catch (const std::exception& e) {
            // None of this run's cards reached the file.
            notAdded_.insert(notAdded_.begin(), added.begin(), added.end());
            failure_ = messages::storageFailureText(e);
            tryEach([&] { Data1.reread(); });
            return;
        }
        if (complete)
            unload();
    } catch (const std::exception&) {
        // The file could not be written at all: the run ends silently.
    }
}

ZK_WINDOW(Form1021);

} // namespace zk::followup
