// The inventory window's dialogs: three questions that work on the items
// the inventory window shows ("Ta Bort" deletes the current item while more
// than three remain, "Nollställ behållningen" sets every holding to 0, "Töm
// lagret" deletes every item but the first), and the notice shown when an
// item cannot be saved. None of them blocks: "Ja" acts on the inventory
// window as it is when pressed. A question belongs to the opening of the
// inventory window it was asked in: once that window has been closed, "Ja"
// only closes the question, even when the window has been opened again on
// another location.
#pragma once

#include "platform/forms/application.h"

namespace zk::stock {

class Form4013;

// The layout the three questions share.
class InventoryQuestion : public forms::Form {
public:
    forms::Label Label7{*this, "Label7"};
    forms::CommandButton Command2{*this, "Command2"};   // "Ja"
    forms::CommandButton Command1{*this, "Command1"};   // "Nej"

protected:
    InventoryQuestion(forms::Application& app, std::string name, const char* caption, const char* question,
                      int clientWidth);
    void Form_Load() override;
    // The work of "Ja" on the inventory window.
    virtual void answerYes(Form4013& inventory) = 0;

private:
    void Command2_Click();

    int askedIn_ = 0;   // the inventory window's opening, 0 for none
};

// Closes the open questions; they belong to an inventory window that is
// closing.
void closeQuestions(forms::Application& app);

// "Ta Bort": deletes the current item; refused while 3 items or fewer remain.
class FormMsgF64 : public InventoryQuestion {
public:
    explicit FormMsgF64(forms::Application& app);

protected:
    void answerYes(Form4013& inventory) override;
};

// "Nollställ behållningen": every holding becomes 0. A failure leaves the
// question open and keeps the holdings zeroed so far.
class FormMsgF65 : public InventoryQuestion {
public:
    explicit FormMsgF65(forms::Application& app);

protected:
    void answerYes(Form4013& inventory) override;
};

// "Töm lagret": deletes every item but the first. An item being added in
// the inventory window is stored first, as its "OK" does; one "OK" refuses
// stays open there, and nothing is deleted.
class FormMsgF66 : public InventoryQuestion {
public:
    explicit FormMsgF66(forms::Application& app);

protected:
    void answerYes(Form4013& inventory) override;
};

// Shown when "OK" cannot save an item: the field rules of an item.
class FormMsgF4013 : public forms::Form {
public:
    explicit FormMsgF4013(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label8{*this, "Label8"};
    forms::CommandButton Command2{*this, "Command2"};

protected:
    void Form_Load() override;
};

} // namespace zk::stock
