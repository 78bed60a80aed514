#include "members/member_menu.h"

#include "common/look.h"
#include "followup/card_lists.h"
#include "invoicing/editor/editor_commands.h"
#include "invoicing/editor/invoice_editor.h"
#include "members/member_card.h"
#include "members/member_lists.h"
#include "platform/forms/window_registry.h"
#include "settings/settings_window.h"

#include <exception>

namespace zk::members {

namespace {

// The width of the editor's print button in member mode.
constexpr int kMemberPrintWidth = 2870;

} // namespace

Form2005::Form2005(forms::Application& app) : Form(app, "Form2005")
{
    followup::lookAsModuleWindow(*this, "Medlems Register och Fakturering", 5160, 2040);
    common::placeButton(Command1, "Medlems Register", 480, 720, 2010, 615);
    common::placeButton(Command13, "Medlems Fakturering", 2670, 720, 2010, 615);
    Command1.Click.set([this] { Command1_Click(); });
    Command13.Click.set([this] { Command13_Click(); });
}

void Form2005::Form_Load() { centre(250); }

void Form2005::Command1_Click()
{
    try {
        app().show<Form2003>().openForUse();
        unload();
    } catch (const std::exception&) {
        // The steps done stay done; the menu stays open.
    }
}

void Form2005::Command13_Click()
{
    forms::Application& program = app();
    try {
        program.load<settings::Form6>();
        if (!program.mayUnloadAll({"Form2004", "Form2003"}))
            return;
        program.unload<Form2004>();
        program.unload<Form2003>();
        auto& editor = program.show<invoicing::Form5>();
        editor.Command7.setCaption(invoicing::Form5::kMemberMode);
        editor.setCaption(invoicing::Form5::kMemberMode);
        editor.Command7.setWidth(kMemberPrintWidth);
        editor.Command2.setVisible(false);
        editor.Text20.setVisible(false);
        // The template is the last document; the one shown is written first.
        if (!editor.Data1.writeBeforeLeaving())
            return;
        editor.Data1.moveLast();
        editor.Data1.recordset().edit();
        editor.tomLinjesummer();
        editor.regne();
        invoicing::visMedlemsfaktureringsdialog(program);
        unload();
    } catch (const std::exception&) {
        // The steps done stay done; the menu stays open.
    }
}

ZK_WINDOW(Form2005);

} // namespace zk::members
