// A stand-in for the quote editor Form3005, with the header fields and
// lines the pickers write into, registered as the pickers' quote target for
// the life of the test (the quote module registers the real one).
#pragma once

#include "customers/document_target.h"
#include "platform/forms/application.h"

namespace zk::test {

class QuoteEditorStandIn : public forms::Form {
public:
    explicit QuoteEditorStandIn(forms::Application& app) : Form(app, "Form3005") {}
    forms::TextBox Text1{*this, "Text1"}, Text2{*this, "Text2"}, Text3{*this, "Text3"}, Text4{*this, "Text4"},
        Text11{*this, "Text11"}, Text15{*this, "Text15"}, Text19{*this, "Text19"}, Text21{*this, "Text21"},
        Text18{*this, "Text18"}, Text25{*this, "Text25"}, Text16{*this, "Text16"};
    forms::ControlArray<forms::TextBox> g{*this, "g", 18}, d{*this, "d", 18}, c{*this, "c", 18},
        a{*this, "a", 18};
    int recalculations = 0;
};

// Registers the stand-in as the quote target while it lives.
class QuoteTargetRegistration {
public:
    QuoteTargetRegistration()
    {
        customers::setQuoteEditorTarget([](forms::Application& app) -> std::optional<customers::DocumentTarget> {
            if (!app.isLoaded<QuoteEditorStandIn>())
                return std::nullopt;
            auto& q = app.form<QuoteEditorStandIn>();
            return customers::DocumentTarget{&q.Text1,  &q.Text2,  &q.Text3,  &q.Text4,  &q.Text11, &q.Text15,
                                             &q.Text19, &q.Text21, &q.Text18, &q.Text25, &q.Text16, nullptr,
                                             &q.g,      &q.d,      &q.c,      &q.a,      [&q] { ++q.recalculations; }};
        });
    }
    ~QuoteTargetRegistration() { customers::setQuoteEditorTarget({}); }
    QuoteTargetRegistration(const QuoteTargetRegistration&) = delete;
    QuoteTargetRegistration& operator=(const QuoteTargetRegistration&) = delete;
};

} // namespace zk::test
