// Form515's header and price fields: their keys, where Enter leads, and
// which computation each drives. A price or TB amount that was changed
// first sets a new TB percent through its reverse procedure; regne then
// recomputes everything from it. A new quantity confirmed with Enter
// rescales the cost lines so that the cost per piece stays.
#include "costing/product/product_calculation.h"

#include "app/menu_actions.h"
#include "common/document_amounts.h"
#include "costing/number_keys.h"
#include "costing/store.h"
#include "platform/system/errors.h"

#include <exception>
#include <functional>

namespace zk::costing {

namespace {

// Runs a handler that ends silently on any failure, keeping what it did.
void silently(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

// The per-piece value of a total field: the total divided by the quantity,
// into the per-piece field with two decimals. Raises when either is no
// number or the quantity is 0.
void Form515::perStyck(forms::TextBox& total, forms::TextBox& perPiece)
{
    const rt::Currency quantity = tall(Text2);
    if (quantity == rt::Currency{})
        throw RuntimeError(err::DivisionByZero, "No quantity");
    perPiece.setText(rt::format(tall(total) / quantity, "######.00"));
}

// Runs the reverse procedure when the field changed since it got the
// focus, then regne in any case.
void Form515::fromDerivation(forms::TextBox& field, void (Form515::*derive)())
{
    if (field.text() != gammel_verdi)
        (this->*derive)();
    regne();
}

void Form515::wireFields()
{
    // Every number field takes only the number keys.
    for (forms::TextBox* box : {&Text2, &Text29, &Text13, &Text14, &Text7, &Text25, &Text26, &Text21, &Text23,
                                &Text18, &Text22, &Text19, &Text35, &Text46, &Text47, &Text48}) {
        box->GotFocus.set([] { app::faa_fokus(); });
        common::checkPastes(*box, numberKeys(app()));
        box->KeyPress.set([rule = numberKeys(app())](int& key) { common::filterKey(rule, key); });
    }
    // An Enter of a field's own: the key is swallowed, then `action` runs.
    auto onEnter = [this](forms::TextBox& box, std::function<void()> action) {
        common::checkPastes(box, numberKeys(app()));
        box.KeyPress.set([rule = numberKeys(app()), action = std::move(action)](int& key) {
            common::filterKey(rule, key);
            if (key != common::kEnterKey)
                return;
            key = 0;
            silently(action);
        });
    };
    auto remember = [this](forms::TextBox& box) {
        box.GotFocus.set([this, &box] {
            gammel_verdi = box.text();
            app::faa_fokus();
        });
    };
    auto zeroWhenEmpty = [](forms::TextBox& box) {
        if (box.text().empty())
            box.setText("0");
    };

    // The quantity: Enter after a change rescales the lines; leaving
    // recomputes with the lines as they are.
    Text2.GotFocus.set([this] {
        Label21.setCaption(Text2.text());
        app::faa_fokus();
    });
    onEnter(Text2, [this] {
        if (Text2.text() != Label21.caption())
            skalaOmLinjer();
    });
    Text2.LostFocus.set([this, zeroWhenEmpty] {
        zeroWhenEmpty(Text2);
        regne();
    });
    // Waste and discount.
    for (forms::TextBox* box : {&Text29, &Text35})
        box->LostFocus.set([this, box, zeroWhenEmpty] {
            zeroWhenEmpty(*box);
            regne();
        });
    for (forms::TextBox* box : {&Text46, &Text47, &Text48})
        box->LostFocus.set([box, zeroWhenEmpty] { zeroWhenEmpty(*box); });

    // The per-piece view: Text13, Text14, Text7, Text25, Text26 and round.
    remember(Text13);
    onEnter(Text13, [this] {
        fromDerivation(Text13, &Form515::regne_salginkmva);
        common::moveFocus(&Text14);
    });
    Text13.LostFocus.set([this] { silently([this] { fromDerivation(Text13, &Form515::regne_salginkmva); }); });

    remember(Text14);
    onEnter(Text14, [this] {
        common::moveFocus(&Text7);
        fromDerivation(Text14, &Form515::regne_db_kr);
    });
    Text14.LostFocus.set([this] { silently([this] { fromDerivation(Text14, &Form515::regne_db_kr); }); });

    Text7.GotFocus.set([this] {
        gammel_verdi = Text7.text();
        Text8.setText(Text7.text());
        app::faa_fokus();
    });
    onEnter(Text7, [this] {
        fromDerivation(Text7, &Form515::regne_db_prosent);
        common::moveFocus(&Text25);
    });
    Text7.LostFocus.set([this] { silently([this] { fromDerivation(Text7, &Form515::regne_db_prosent); }); });

    remember(Text25);
    onEnter(Text25, [this] {
        fromDerivation(Text25, &Form515::regne_salgxmva);
        common::moveFocus(&Text26);
    });
    Text25.LostFocus.set([this] { silently([this] { fromDerivation(Text25, &Form515::regne_salgxmva); }); });

    onEnter(Text26, [this] {
        regne();
        common::moveFocus(Text13.visible() ? static_cast<forms::Control*>(&Text13) : &Text21);
    });
    Text26.LostFocus.set([this] { regne(); });

    // The view of the whole quantity: each total is turned into its
    // per-piece field first.
    remember(Text21);
    onEnter(Text21, [this] {
        perStyck(Text21, Text13);
        fromDerivation(Text21, &Form515::regne_salginkmva);
        common::moveFocus(&Text23);
    });
    Text21.LostFocus.set([this] {
        silently([this] {
            perStyck(Text21, Text13);
            fromDerivation(Text21, &Form515::regne_salginkmva);
        });
    });

    remember(Text23);
    onEnter(Text23, [this] {
        common::moveFocus(&Text18);
        perStyck(Text23, Text14);
        fromDerivation(Text23, &Form515::regne_db_kr);
    });
    Text23.LostFocus.set([this] {
        silently([this] {
            perStyck(Text23, Text14);
            fromDerivation(Text23, &Form515::regne_db_kr);
        });
    });

    Text18.GotFocus.set([this] {
        Text8.setText(Text7.text());
        gammel_verdi = Text18.text();
        app::faa_fokus();
    });
    onEnter(Text18, [this] {
        Text7.setText(Text18.text());
        fromDerivation(Text18, &Form515::regne_db_prosent);
        common::moveFocus(&Text22);
    });
    Text18.LostFocus.set([this] {
        silently([this] {
            Text7.setText(Text18.text());
            fromDerivation(Text18, &Form515::regne_db_prosent);
        });
    });

    remember(Text22);
    onEnter(Text22, [this] {
        perStyck(Text22, Text25);
        fromDerivation(Text22, &Form515::regne_salgxmva);
        common::moveFocus(&Text19);
    });
    Text22.LostFocus.set([this] {
        silently([this] {
            perStyck(Text22, Text25);
            fromDerivation(Text22, &Form515::regne_salgxmva);
        });
    });

    onEnter(Text19, [this] {
        Text26.setText(Text19.text());
        regne();
        common::moveFocus(&Text21);
    });
    Text19.LostFocus.set([this] {
        Text26.setText(Text19.text());
        regne();
    });

    // The comment takes every key but "|" and "'".
    common::applyKeys(Text9, {.enter = common::Enter::Pass});
}

// Enter in Text2 after a change: every line keeps its share of the
// produced quantity (its quantity × new / old, rounded once), so the cost
// per piece stays. The lines are written together with the new quantity,
// or nothing is: lines stored for one quantity with another beside them
// would multiply the cost per piece of a calculation closed unsaved. Then
// regne.
void Form515::skalaOmLinjer()
{
    const rt::Currency old = rt::ccur(Label21.caption());
    std::vector<std::pair<int, rt::Currency>> rescaled;
    rt::Currency now;
    for (int j = 0; j < kMaxLines && !kost_navn[j].empty() && kost_antall[j] >= rt::Currency{}; ++j) {
        now = rt::ccur(Text2.text());
        rescaled.emplace_back(j, common::mulDiv(kost_antall[j], now, old));
    }
    if (!rescaled.empty()) {
        try {
            // The lines as read, and the calculation's row: checked both
            // before either is written.
            std::vector<ShownRows::Change> lines;
            for (const auto& [j, quantity] : rescaled)
                lines.push_back({linjer_.rowsWith("Produktlistedel", kost_navn[j]), {{"Antall", toStored(quantity)}}});
            const bool row = !shown_.empty() && shownName_ == Produktbox.text();
            CalcScope scope;
            if (row)
                shown_.check({0});
            linjer_.write(lines);
            if (row)
                shown_.write(0, {{"Antall", toStored(now)}});
            scope.commit();
        } catch (const std::exception& e) {
            // The typed quantity stays, unstored, and is tried again before
            // the calculation is left; or the calculation is shown as stored.
            data::WayOn way = data::WayOn::OtherFailure;
            const bool kept = kept_.failed(app(), e, [this] { skalaOmLinjer(); }, &way);
            kept_.focusMoved();   // told at Enter, not as the box was left
            if (kept)
                return;
            if (way == data::WayOn::ReadAnew)
                visLagrad();
            else
                lesinn(current_prod);
            return;
        }
        for (const auto& [j, quantity] : rescaled)
            kost_antall[j] = quantity;
        kept_.shownAsStored();
    }
    regne();
    common::moveFocus(&Text29);
}

} // namespace zk::costing
