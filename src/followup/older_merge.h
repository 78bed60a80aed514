// The windows "Hent inn alle" over an older customer-control register
// (table kund of the older product's KUNDE.MDB, Data1) and the follow-up
// register (kund of c:\Tavrino\KUNDE.MDB, Data2), loaded without being
// shown: Form1023a (version 3.89), Form1023b (version 3.67) and the
// Norwegian edition's Form1023. Bound: Label12 the older record's Navn,
// Label20 its Email; Label1 the current card's Navn, Label9 its Over.
//
// The upgrade (followup_upgrade.h) uses Form1023a and Form1023b for its
// e-mail merge. OpprettNyKunde and hentInnAlle copy the other way, every
// card whose name the older register lacks into it, name and e-mail
// address only; nothing in the program calls them.
#pragma once

#include "followup/name_matched_walk.h"
#include "followup/pair_window.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <functional>
#include <string>

namespace zk::followup {

inline constexpr const char* kFerrolin389File = "C:\\dovozezo\\Ferrolin\\KUNDE.MDB";
inline constexpr const char* kFerrolin367File = "C:\\morvik\\Ferrolin\\KUNDE.MDB";
inline constexpr const char* kFerrolinNorwegianFile = "C:\\Varevivu14\\Ferrolin\\KUNDE.MDB";

class MergeWindow : public forms::Form {
public:
    data::DataControl Data1{*this, "Data1"};   // the older register
    data::DataControl Data2{*this, "Data2"};   // the follow-up register
    forms::Label Label1{*this, "Label1"};      // Data2 Navn
    forms::Label Label9{*this, "Label9"};      // Data2 Over
    forms::Label Label12{*this, "Label12"};    // Data1 Navn
    forms::Label Label20{*this, "Label20"};    // Data1 Email

    // The upgrade's e-mail merge: every older card's Email into the Over of
    // the first card of its name in the follow-up register at cardFile (a
    // Windows path; the upgrade's copy of the older register, made ready to
    // take the live file's place), an empty one too; no card is added or
    // removed. Written in one transaction; answers how far it got.
    StoredWalk mergeEmail(const std::string& cardFile = kCardFile);

    // Every card of the follow-up register whose name the older register
    // lacks is added to it, name and e-mail address; closes the window when
    // the walk reached the end. Tells nothing, answers how it went (a file
    // it cannot use: nothing done, failure set).
    StoredWalk OpprettNyKunde();
    // The name and the e-mail address of the current card into the older
    // record being added.
    void over();
    // The same walk with the hourglass, ending with "Överföringen av data
    // är färdig." and the window closed; a file it cannot use or a failure
    // is told instead.
    void hentInnAlle();

protected:
    MergeWindow(forms::Application& app, std::string name, const char* olderFile);
    void Form_Load() override;

private:
    // What keeps the two registers from being used ("" when nothing does;
    // olderWritten: the older one is written); when they can be, both
    // controls are open.
    std::string problem(bool olderWritten);
    // Each record of the older register in its stored order, as Label12
    // and Label20 show it, to `each`.
    void olderCards(const std::function<void(const std::string& name, const std::string& address)>& each);

    const char* olderFile_;
    std::string cardFile_ = kCardFile;   // Data2's file
};

class Form1023a : public MergeWindow {
public:
    explicit Form1023a(forms::Application& app) : MergeWindow(app, "Form1023a", kFerrolin389File) {}
};

class Form1023b : public MergeWindow {
public:
    explicit Form1023b(forms::Application& app) : MergeWindow(app, "Form1023b", kFerrolin367File) {}
};

class Form1023 : public MergeWindow {
public:
    explicit Form1023(forms::Application& app) : MergeWindow(app, "Form1023", kFerrolinNorwegianFile) {}
};

} // namespace zk::followup
