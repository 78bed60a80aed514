/*
 * Opens the follow-up by adding missing cards, showing the card, and then telling what is due
 * today and which customers were not added. The lists searched for today's entries are loaded
 * hidden and stay loaded only if they hold one, so their forms carry the found position onwards.
 * cardInUse is the shorter way in for other windows and skips all but the card itself.
 */
#include "followup/module_entry.h"

#include "app/followup_entry.h"
#include "followup/card_creation.h"
#include "followup/followup_card.h"
#include "followup/followup_list.h"
#include "followup/todays_notice.h"
#include "followup/todo_list.h"
#include "messages/message_windows.h"

#include <exception>
#include <string>
#include <vector>

namespace zk::followup {

namespace {

// Whether the list holds an entry of today, on which it then stands. A
// list that cannot be read holds nothing due.
bool dueToday(data::DataControl& list, const forms::TextBox& date)
{
    // Each list is guarded by itself, so a follow-up list that cannot be read does not keep the
    // to-do list from being searched.
    try {
        return app::findFirstDue(list, date);
    } catch (const std::exception&) {
        return false;
    }
}

void showTodaysNotice(forms::Application& program)
{
    auto& followUps = program.form<Form1007>();
    const bool followUpDue = dueToday(followUps.Data1, followUps.Text1);
    auto& toDo = program.form<Form1012>();
    const bool toDoDue = dueToday(toDo.Data1, toDo.Text6);
    // Editing starts on the entry the search has just found, so this must come after dueToday and
    // only when it succeeded.
    if (toDoDue)
        toDo.Data1.recordset().edit();

    // No notice means nothing to tell, and both hidden lists are closed again.
    const app::TodaysNotice* n = app::todaysNotice(followUpDue, toDoDue);
    if (!n) {
        program.unload<Form1007>();
        program.unload<Form1012>();
        return;
    }
    auto& notice = program.show<Form1009>();
    notice.setCaption(n->caption);
    notice.Label1.setCaption(n->line1);
    notice.Label2.setCaption(n->line2);
    notice.Command1.setVisible(n->toDoButton);
    // A negative position leaves the button where the window itself placed it.
    if (n->toDoLeft >= 0)
        notice.Command1.setLeft(n->toDoLeft);
    notice.Command3.setVisible(n->listButton);
    if (n->listLeft >= 0)
        notice.Command3.setLeft(n->listLeft);
    if (n->backLeft >= 0)
        notice.Command2.setLeft(n->backLeft);
    // A list with an entry is left loaded on it; only the other one is closed.
    if (!followUpDue)
        program.unload<Form1007>();
    if (!toDoDue)
        program.unload<Form1012>();
}

// The customers the run passed over, told once over the card.
void tellNotAdded(forms::Application& program, const std::vector<std::string>& names, const std::string& failure)
{
    if (names.empty())
        return;
    // One name is told by itself; with three, the text gives the count 3 and the first name as an
    // example.
    const std::string line1 =
        names.size() == 1
            ? "Kunden " + names.front() + " i Kundregistret kunde inte läggas in i Kund Uppföljning."
            : std::to_string(names.size()) + " kunder i Kundregistret kunde inte läggas in i Kund Uppföljning, "
                                             "bland dem " + names.front() + ".";
    messages::showMsgF54(program, "Alla kunder kunde inte hämtas in", line1,
                         failure.empty() ? "Kontrollera kundens uppgifter i Kundregistret." : failure);
}

} // namespace

void openFollowUp(forms::Application& program)
{
    auto& holder = program.form<Form1021>();
    holder.OpprettNyKunde();
    // Both results are copied out here because Form1021 is unloaded before they are told.
    const std::vector<std::string> notAdded = holder.notAdded();
    const std::string failure = holder.failure();
    program.unload<Form1021>();

    auto& card = program.show<Form1001>();
    card.openForUse();
    showTodaysNotice(program);
    tellNotAdded(program, notAdded, failure);
}

RegisterCard& cardInUse(forms::Application& program)
{
    // A card already loaded is returned as it stands: openForUse is not run again.
    if (program.isLoaded<Form1001>())
        return program.form<Form1001>();
    auto& card = program.show<Form1001>();
    card.openForUse();
    return card;
}

} // namespace zk::followup
