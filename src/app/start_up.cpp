/*
 * Runs the recovery steps one after another and joins the texts they return into one list for the
 * caller, in the order of the steps.
 */
#include "app/start_up.h"

#include "backup/backup_files.h"
#include "customers/owed_customers.h"
#include "members/mail_run_marks.h"
#include "platform/data/database.h"
#include "platform/printing/printer.h"
#include "platform/system/paths.h"
#include "platform/system/work_files.h"

namespace zk::app {

std::vector<std::string> finishInterruptedWork()
{
    std::vector<std::string> told = backup::finishInterruptedRestore();
    for (std::string& text : printing::finishInterruptedJobs())
        told.push_back(std::move(text));
    for (std::string& text : customers::finishOwedCustomers())
        told.push_back(std::move(text));
    for (std::string& text : members::finishInterruptedMailRuns())
        told.push_back(std::move(text));
    // The last two steps add nothing to the list; they run once the recoveries above have
    // returned.
    sys::removeLeftovers();
    data::settleJournals(sys::DriveC::root());
    return told;
}

} // namespace zk::app
