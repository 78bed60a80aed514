// Customers copied between the follow-up register (kund of Kunde.mdb) and
// the customer register (Kunde of kunder.mdb), matched by name with the ten
// field pairs (pair_window.h):
//
//   Form1001 "Uppdatera" -> Form1020: the cards take the addresses of the
//                                     customers of the same names
//   Form8 "Hämta in" -> Form214 "Kund Uppföljning" -> Form1018
//       "Hämta in"  -> Form1022: every card whose name the customer register
//                                lacks becomes a customer (ten fields)
//       "Uppdatera" -> Form1019: the customers take the addresses of the
//                                cards of the same names
//
// A run walks its source from the first record to the last (walkByName)
// with the hourglass, its writes stored in one transaction, the pairs of
// each record copied as the window's labels show them but without showing
// each record there, and ends with
// the register beneath (the customer register window or the card) read
// again on its first record, in editing, and a notice: one when the walk
// reached the end of the source, and one naming the record a failure
// stopped it on, with how many records were done before. What was written
// before a failure stays. A failed fetch keeps its window open; an update
// closes.
#pragma once

#include "followup/pair_window.h"
#include "followup/sync_notices.h"

namespace zk::followup {

// The chooser "Hämta in / Uppdatera från Kund Uppföljning".
class Form1018 : public forms::Form {
public:
    explicit Form1018(forms::Application& app);
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Command1{*this, "Command1"};   // "Hämta in"
    forms::CommandButton Command2{*this, "Command2"};   // "Uppdatera"
    forms::CommandButton Command3{*this, "Command3"};   // "Tillbaka"

protected:
    void Form_Load() override;
};

// A window that runs one walk over the whole source when its first button
// is pressed; "Tillbaka" closes it and copies nothing.
class RegisterRun : public PairWindow {
public:
    forms::CommandButton Command1{*this, "Command1"};   // the run
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    enum class Kind {
        Fetch,    // a record the target lacks is added with all ten pairs
        Update,   // the first record of the name takes pairs 2 to 10
    };
    struct Design {
        const char* caption;
        const char* text;            // Label11
        const char* button;          // Command1
        const char* back = "Tillbaka";   // Command2
        int width, height;           // client area, twips
        int textLeft, textTop, textWidth, textHeight;
        int buttonTop, runLeft, backLeft;
    };
    // What a run is: its kind, which register is walked (cardsFirst: Data2,
    // else Data1), and the words of a run that did not finish.
    struct Run {
        Kind kind;
        bool cardsFirst;
        const RunWords& words;
    };
    RegisterRun(forms::Application& app, std::string name, const Register& data2, const Register& data1,
                const Design& design, const Run& run);

    // Before the run: false when it cannot run (the window has told why).
    virtual bool mayRun() { return true; }
    // The register window beneath that shows the target, when it is open.
    virtual data::DataControl* shownTarget();
    // After a run that reached the end of its source: the window's notice
    // of a finished run. The
    // window has closed, unless the notice closes it.
    virtual void tellFinished();

private:
    void run();

    Run run_;
};

// All ten pairs, from each card the customer register lacks into a new
// customer.
class Form1022 : public RegisterRun {
public:
    explicit Form1022(forms::Application& app);
};

// Pairs 2 to 10, from each card into the customer of its name.
class Form1019 : public RegisterRun {
public:
    explicit Form1019(forms::Application& app);
};

// Pairs 2 to 10, from each customer into the card of its name.
class Form1020 : public RegisterRun {
public:
    explicit Form1020(forms::Application& app);
};

} // namespace zk::followup
