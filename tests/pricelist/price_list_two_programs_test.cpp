// The price list beside another program writing the same products: a
// product changed or deleted meanwhile is never overwritten, the user is
// asked the one question with its ways on, the typing stays unless the user
// drops it, and a failure that is no conflict is told as what it is.
#include "pricelist/pricelist_fixture.h"

#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/system/errors.h"
#include "support/storage_faults.h"
#include "support/thinking_user.h"
#include "support/two_programs_on_one_record.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

using namespace zk;
using pricelist::Form13;
using test::Product;

namespace {

class PriceListTwoPrograms : public test::PriceListTest {
protected:
    PriceListTwoPrograms()
    {
        dialogs = thinking;
        app.setDialogs(dialogs);
    }

    std::shared_ptr<test::ThinkingDialogs> thinking = std::make_shared<test::ThinkingDialogs>();

    std::filesystem::path productFile() { return drive.root() / "Tavrino" / "fakt.mdb"; }

    // The list on Alfa, Beta, Gamma with Alfa's price typed as 99 in the
    // change panel.
    Form13& typedPrice()
    {
        setProductNames({"Alfa", "Beta", "Gamma"});
        auto& w = openPriceList();
        user.click(w.Command5);
        app.dispatch([&] { w.Text4.setText("99"); });
        return w;
    }
    void meanwhile(const std::string& sql)
    {
        if (sql.empty())
            return;
        test::OtherProgram other(productFile());
        ASSERT_EQ(other.run(sql), SQLITE_OK);
    }
};

const std::string kTypedField = "UPDATE Produkter SET Pris = '77' WHERE Produkt = 'Alfa'";
const std::string kOtherField = "UPDATE Produkter SET Informasjon = 'Annan' WHERE Produkt = 'Alfa'";
const std::string kDeleted = "DELETE FROM Produkter WHERE Produkt = 'Alfa'";

} // namespace

TEST_F(PriceListTwoPrograms, UppdateraAsksOfAProductChangedOrDeletedMeanwhileAndDoesAsAnswered)
{
    const std::string changedQuestion = data::changedElsewhereQuestion(false, true);
    const std::string removedQuestion = data::changedElsewhereQuestion(true, true);
    struct Case {
        std::string meanwhile;
        int answer;                       // 0: no question is to come
        const std::string* asked;
        bool panelOpen;
        std::string shownPrice;           // in the panel afterwards, when open
        std::vector<Product> stored;
    };
    const Case cases[] = {
        {"", 0, nullptr, false, "",
         {{"Alfa", "10", "99", "5", ""}, {"Beta", "10", "20", "5", ""}, {"Gamma", "10", "20", "5", ""}}},
        // Avbryt: back to the panel with the typing, nothing written.
        {kTypedField, forms::mb::Cancel, &changedQuestion, true, "99",
         {{"Alfa", "10", "77", "5", ""}, {"Beta", "10", "20", "5", ""}, {"Gamma", "10", "20", "5", ""}}},
        {kOtherField, forms::mb::Cancel, &changedQuestion, true, "99",
         {{"Alfa", "10", "20", "5", "Annan"}, {"Beta", "10", "20", "5", ""}, {"Gamma", "10", "20", "5", ""}}},
        {kDeleted, forms::mb::Cancel, &removedQuestion, true, "99",
         {{"Beta", "10", "20", "5", ""}, {"Gamma", "10", "20", "5", ""}}},
        // Nej: the product read anew, as the other program stored it.
        {kTypedField, forms::mb::No, &changedQuestion, true, "77",
         {{"Alfa", "10", "77", "5", ""}, {"Beta", "10", "20", "5", ""}, {"Gamma", "10", "20", "5", ""}}},
        {kOtherField, forms::mb::No, &changedQuestion, true, "20",
         {{"Alfa", "10", "20", "5", "Annan"}, {"Beta", "10", "20", "5", ""}, {"Gamma", "10", "20", "5", ""}}},
        {kDeleted, forms::mb::No, &removedQuestion, false, "",
         {{"Beta", "10", "20", "5", ""}, {"Gamma", "10", "20", "5", ""}}},
        // Ja: the typing stored as a new product beside the other's.
        {kTypedField, forms::mb::Yes, &changedQuestion, false, "",
         {{"Alfa", "10", "77", "5", ""},
          {"Beta", "10", "20", "5", ""},
          {"Gamma", "10", "20", "5", ""},
          {"Alfa", "10", "99", "5", ""}}},
        {kDeleted, forms::mb::Yes, &removedQuestion, false, "",
         {{"Beta", "10", "20", "5", ""}, {"Gamma", "10", "20", "5", ""}, {"Alfa", "10", "99", "5", ""}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.meanwhile + ", answered " + std::to_string(k.answer));
        auto& w = typedPrice();
        meanwhile(k.meanwhile);
        dialogs->messages.clear();
        if (k.answer)
            dialogs->messageAnswers = {k.answer};
        user.click(w.Command3);
        EXPECT_FALSE(shown<messages::FormMsgF6>()) << "nothing was too long";
        if (k.asked) {
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].prompt, *k.asked);
        } else {
            EXPECT_TRUE(dialogs->messages.empty()) << "no other program, no question";
        }
        EXPECT_EQ(w.Text1.visible(), k.panelOpen);
        EXPECT_EQ(w.Command3.visible(), k.panelOpen);
        if (k.panelOpen) {
            EXPECT_EQ(w.Text4.text(), k.shownPrice);
        }
        if (k.meanwhile == kOtherField && k.answer == forms::mb::No) {
            EXPECT_EQ(w.Text14.text(), "Annan") << "the other program's field read anew";
        }
        EXPECT_EQ(storedProducts(), k.stored);

        // Kept, the typing is asked about again at the next "Uppdatera",
        // and stored as a new product once the user says so.
        if (k.answer == forms::mb::Cancel) {
            dialogs->messages.clear();
            dialogs->messageAnswers = {forms::mb::Yes};
            user.click(w.Command3);
            EXPECT_EQ(dialogs->messages.size(), 1u) << "asked again";
            EXPECT_FALSE(w.Text1.visible());
            EXPECT_EQ(storedProducts().back(), (Product{"Alfa", "10", "99", "5", ""}));
        }
        dialogs->messageAnswers.clear();
        app.dispatch([&] { w.unload(); });
    }
}

// Kept after a first question ("Avbryt"), the typing stays over the product
// as the list read it: what another program does to the product next (a
// change, a deletion) is asked about again at the next "Uppdatera", and
// nothing typed lands in the product or in any other row.
TEST_F(PriceListTwoPrograms, KeptTypingIsAskedAboutAgainWhateverAnotherProgramDidNext)
{
    const std::string kChangedAgain = "UPDATE Produkter SET Pris = '66' WHERE Produkt = 'Alfa'";
    struct Case {
        std::string first, then;
    };
    const Case cases[] = {{kTypedField, kDeleted},    {kOtherField, kDeleted}, {kDeleted, ""},
                          {kTypedField, kChangedAgain}, {kOtherField, kChangedAgain}, {kTypedField, ""}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.first + ", kept, then " + (k.then.empty() ? "nothing" : k.then));
        auto& w = typedPrice();
        meanwhile(k.first);
        dialogs->messages.clear();
        dialogs->messageAnswers = {forms::mb::Cancel};
        user.click(w.Command3);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        ASSERT_TRUE(w.Text1.visible());
        ASSERT_EQ(w.Text4.text(), "99");
        meanwhile(k.then);
        std::vector<Product> expected = storedProducts();

        dialogs->messages.clear();
        dialogs->messageAnswers = {forms::mb::Cancel};
        user.click(w.Command3);
        const bool removed = k.first == kDeleted || k.then == kDeleted;
        ASSERT_EQ(dialogs->messages.size(), 1u) << "asked again";
        EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(removed, true));
        EXPECT_TRUE(w.Text1.visible());
        EXPECT_EQ(w.Text4.text(), "99") << "the typing stays";
        EXPECT_EQ(storedProducts(), expected) << "nothing written, to no row";
        dialogs->messageAnswers.clear();
        app.dispatch([&] { w.unload(); });
    }
}

// Kept over a product another program deleted, the typing stays with the
// product read, also once this program adds a product that takes the
// deleted one's place in the file (another of its windows, a statement):
// "Uppdatera" asks again and writes the typing into no other product.
TEST_F(PriceListTwoPrograms, KeptTypingOverADeletedProductNeverLandsInTheProductAddedInItsPlace)
{
    setProductNames({"Alfa", "Beta", "Gamma"});
    auto& w = openPriceList();
    user.selectGridRow(w.DBGrid1, 2);
    user.click(w.Command5);
    ASSERT_EQ(w.Text1.text(), "Gamma");
    app.dispatch([&] { w.Text4.setText("99"); });
    meanwhile("DELETE FROM Produkter WHERE Produkt = 'Gamma'");
    dialogs->messages.clear();
    dialogs->messageAnswers = {forms::mb::Cancel};
    user.click(w.Command3);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    productDb()->execute("INSERT INTO Produkter (Produkt, Innpris, Pris, Antall, Informasjon) "
                         "VALUES ('Delta', '10', '20', '5', '')");
    const std::vector<Product> stored = storedProducts();

    dialogs->messages.clear();
    dialogs->messageAnswers = {forms::mb::Cancel};
    user.click(w.Command3);
    ASSERT_EQ(dialogs->messages.size(), 1u) << "asked again";
    EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(true, true));
    EXPECT_EQ(w.Text4.text(), "99") << "the typing stays";
    EXPECT_EQ(storedProducts(), stored) << "nothing written, to no product";
    dialogs->messageAnswers.clear();
    app.dispatch([&] { w.unload(); });
}

// A file another program holds while "Uppdatera" or "OK" writes is told as
// the held file, not as a field too long, and the panel keeps the typing.
TEST_F(PriceListTwoPrograms, AHeldFileIsToldAsWhatItIsAtUppdateraAndOk)
{
    test::ShortBusyWait shortWait;
    for (bool newProduct : {false, true}) {
        SCOPED_TRACE(newProduct ? "OK" : "Uppdatera");
        setProductNames({"Alfa", "Beta", "Gamma"});
        auto& w = openPriceList();
        if (newProduct) {
            user.click(w.Command4);
            user.type(w.Text1, "Delta");
        } else {
            user.click(w.Command5);
            app.dispatch([&] { w.Text4.setText("99"); });
        }
        dialogs->messages.clear();
        {
            test::OtherProgram other(productFile());
            ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);
            user.click(newProduct ? w.Command1 : w.Command3);
        }
        EXPECT_FALSE(shown<messages::FormMsgF6>()) << "nothing was too long";
        ASSERT_TRUE(shown<messages::FormMsgF54>());
        EXPECT_EQ(app.form<messages::FormMsgF54>().Label7.caption(), "Filen används av ett annat program.");
        app.dispatch([&] { app.form<messages::FormMsgF54>().unload(); });
        EXPECT_TRUE(w.Text1.visible());
        EXPECT_EQ(newProduct ? w.Text1.text() : w.Text4.text(), newProduct ? "Delta" : "99");
        // Once the other program lets go, the same click stores it.
        user.click(newProduct ? w.Command1 : w.Command3);
        EXPECT_FALSE(w.Text1.visible());
        EXPECT_EQ(storedProducts().size(), newProduct ? 4u : 3u);
        if (!newProduct) {
            EXPECT_EQ(storedProducts()[0].pris, "99");
        }
        app.dispatch([&] { w.unload(); });
    }
}

// A way on that fails in its turn is told once, as what it is, and the
// typing stays in the panel: the product read anew while another program
// holds the file, the typing stored as a new product on a full disk. Once
// the file is free again, the next "Uppdatera" asks again, or stores the
// new product the failed store left in the panel.
TEST_F(PriceListTwoPrograms, AWayOnThatFailsIsToldAsWhatItIsAndTheTypingStays)
{
    test::ShortBusyWait shortWait;
    data::closeAll();
    auto disk = test::SmallDisk::over(drive.root() / "Tavrino");
    if (!disk)
        GTEST_SKIP() << test::SmallDisk::whyNot();
    const std::vector<Product> asChanged = {
        {"Alfa", "10", "20", "5", "Annan"}, {"Beta", "10", "20", "5", ""}, {"Gamma", "10", "20", "5", ""}};
    for (const test::FailingWayOn& f : test::failingWaysOn(productFile(), disk.get())) {
        SCOPED_TRACE(f.what);
        const bool asNew = f.way == data::WayOn::StoredAsNew;
        auto& w = typedPrice();
        meanwhile(kOtherField);
        dialogs->messages.clear();
        dialogs->messageAnswers = {asNew ? forms::mb::Yes : forms::mb::No};
        thinking->whileAsked = f.fail;
        user.click(w.Command3);
        f.mend();
        EXPECT_FALSE(shown<messages::FormMsgF6>()) << "nothing was too long";
        test::expectToldOnceByTheStorageNotice(app, *dialogs, data::changedElsewhereQuestion(false, true), f.told,
                                               f.way);
        EXPECT_TRUE(w.Text1.visible()) << "the panel stays";
        EXPECT_EQ(w.Text4.text(), "99") << "the typing stays";
        EXPECT_EQ(storedProducts(), asChanged);

        dialogs->messages.clear();
        dialogs->messageAnswers = {forms::mb::No};
        user.click(w.Command3);
        EXPECT_EQ(dialogs->messages.size(), asNew ? 0u : 1u) << "asked again only of the product changed";
        EXPECT_FALSE(shown<messages::FormMsgF54>());
        std::vector<Product> stored = asChanged;
        if (asNew)
            stored.push_back({"Alfa", "10", "99", "5", ""});
        EXPECT_EQ(storedProducts(), stored);
        dialogs->messageAnswers.clear();
        app.dispatch([&] { w.unload(); });
    }
}

// With no other program a move, the close box and "Tillbaka" ask nothing:
// a move and the close box store the typing, "Tillbaka" drops it. With
// another program's change, "Tillbaka" still writes nothing over it.
TEST_F(PriceListTwoPrograms, WithoutAnotherProgramAMoveAndTheCloseBoxStoreAndTillbakaAsksNothing)
{
    enum class Leave { Move, CloseBox, Tillbaka };
    struct Case {
        std::string meanwhile;
        Leave leave;
        std::string storedPrice;
    };
    const Case cases[] = {{"", Leave::Move, "99"},
                          {"", Leave::CloseBox, "99"},
                          {"", Leave::Tillbaka, "20"},
                          {kTypedField, Leave::Tillbaka, "77"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.meanwhile + ", leaving by " + std::to_string(static_cast<int>(k.leave)));
        auto& w = typedPrice();
        meanwhile(k.meanwhile);
        dialogs->messages.clear();
        switch (k.leave) {
        case Leave::Move:
            user.selectGridRow(w.DBGrid1, 2);
            break;
        case Leave::CloseBox:
            user.closeByTitleBar(w);
            break;
        case Leave::Tillbaka:
            user.click(w.Command7);
            break;
        }
        EXPECT_TRUE(dialogs->messages.empty());
        EXPECT_FALSE(shown<messages::FormMsgF6>());
        EXPECT_EQ(storedProducts()[0].pris, k.storedPrice);
        if (app.isLoaded<Form13>())
            app.dispatch([&] { app.form<Form13>().unload(); });
    }
}

// A move in the list and the close box over a product another program
// changed or deleted: asked, and the typing kept keeps the list on the
// product (the close box does not close); read anew, the list goes on.
TEST_F(PriceListTwoPrograms, AMoveAndTheCloseBoxAskOfAProductChangedMeanwhileAndKeepTheTyping)
{
    if (!test::kDataControlAsks)
        GTEST_SKIP() << "the data control does not ask at a move and at the close box yet";
    auto& thinking = static_cast<test::ThinkingDialogs&>(*dialogs);
    struct Case {
        std::string meanwhile;
        bool closeBox;
        std::string storedPrice;   // Alfa's, "<none>" when deleted
    };
    const Case cases[] = {{kTypedField, false, "77"}, {kTypedField, true, "77"}, {kOtherField, false, "20"},
                          {kOtherField, true, "20"},  {kDeleted, false, "<none>"}, {kDeleted, true, "<none>"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.meanwhile + (k.closeBox ? ", close box" : ", a move"));
        auto& w = typedPrice();
        meanwhile(k.meanwhile);
        const auto leave = [&] {
            if (k.closeBox)
                user.closeByTitleBar(w);
            else
                user.selectGridRow(w.DBGrid1, 2);
        };
        const auto alfaPrice = [&] {
            for (const Product& p : storedProducts())
                if (p.produkt == "Alfa")
                    return p.pris;
            return std::string("<none>");
        };
        dialogs->messages.clear();
        thinking.ways = {data::WayOn::Kept};
        leave();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt.rfind(k.meanwhile == kDeleted ? kRemovedElsewhereText
                                                                            : kChangedElsewhereText,
                                                    0),
                  0u);
        EXPECT_FALSE(shown<messages::FormMsgF6>());
        ASSERT_TRUE(app.isLoaded<Form13>()) << "the window stays";
        EXPECT_EQ(w.Text1.text(), "Alfa");
        EXPECT_EQ(w.Text4.text(), "99") << "with the typing";
        EXPECT_EQ(alfaPrice(), k.storedPrice);

        dialogs->messages.clear();
        thinking.ways = {data::WayOn::ReadAnew};
        leave();
        EXPECT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(app.isLoaded<Form13>(), !k.closeBox);
        EXPECT_EQ(alfaPrice(), k.storedPrice) << "the other program's change stays";
        thinking.ways.clear();
        if (app.isLoaded<Form13>())
            app.dispatch([&] { app.form<Form13>().unload(); });
    }
}

// A move in the list that cannot write the product left because another
// program holds the file is told by the data control, not as a field too
// long.
TEST_F(PriceListTwoPrograms, AHeldFileAtAMoveIsNotToldAsAFieldTooLong)
{
    test::ShortBusyWait shortWait;
    auto& w = typedPrice();
    dialogs->messages.clear();
    {
        test::OtherProgram other(productFile());
        ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);
        user.selectGridRow(w.DBGrid1, 2);
    }
    EXPECT_FALSE(shown<messages::FormMsgF6>()) << "nothing was too long";
    ASSERT_FALSE(dialogs->messages.empty()) << "told by the data control's own message";
    EXPECT_EQ(dialogs->messages.back().prompt.find("tecken"), std::string::npos) << dialogs->messages.back().prompt;
    EXPECT_EQ(w.Text4.text(), "99") << "the typing stays";
    EXPECT_EQ(storedProducts()[0].pris, "20");
}

namespace {

// The price list on Alfa with its information typed in the change panel,
// as the tables of two programs on one record take it: "Uppdatera" (the
// panel's save), a move in the list, "Tillbaka" (which drops what the open
// panel holds) and the close box.
test::RecordWindow alfaInThePanel(forms::Application& app, forms::Driver& user, const std::filesystem::path& root,
                                  std::function<forms::Form&()> open)
{
    test::RecordWindow w{root / "Tavrino" / "fakt.mdb",
                         "Produkter",
                         "Produkt = 'Alfa'",
                         "Informasjon",
                         "Pris",
                         "",
                         true,
                         std::move(open),
                         [&app]() -> forms::TextBox& { return app.form<Form13>().Text14; },
                         {},
                         [&app] {
                             return "rowid = " + std::to_string(app.form<Form13>().Data1.recordset().bookmark());
                         }};
    const auto toPanel = [&app, &user] {
        if (!app.form<Form13>().Text14.visible())
            user.click(app.form<Form13>().Command5);
    };
    const auto leaves = data::AfterReadAnew::GoOn;
    w.steps = {{.what = "\"Uppdatera\"", .before = toPanel, .take = [&app, &user] { user.click(app.form<Form13>().Command3); }},
               {.what = "a move", .before = toPanel,
                .take = [&app, &user] { user.selectGridRow(app.form<Form13>().DBGrid1, 2); }},
               {.what = "\"Tillbaka\"", .before = toPanel, .take = [&app, &user] { user.click(app.form<Form13>().Command7); },
                .afterReadAnew = leaves, .storesTyping = false},
               {.what = "the close box", .before = toPanel,
                .take = [&app, &user] { user.closeByTitleBar(app.form<Form13>()); }, .afterReadAnew = leaves}};
    return w;
}

} // namespace

// Whatever the price list did before (its own write of the product, the
// products deleted and added again, its files opened again, an earlier
// conflict answered each way), the check holds at every way out.
TEST_F(PriceListTwoPrograms, AfterItsOwnWritesAProductAnotherProgramChangedOrDeletedIsAskedAboutAndNeverOverwritten)
{
    setProductNames({"Alfa", "Beta", "Gamma"});
    test::TwoProgramsOnOneRecord table(app, dialogs, user,
                                       alfaInThePanel(app, user, drive.root(),
                                                      [&]() -> forms::Form& { return openPriceList(); }));
    table.runAfterEveryHistory(test::Histories::OwnWrites);
}

TEST_F(PriceListTwoPrograms,
       AfterAnEarlierConflictAProductAnotherProgramChangedOrDeletedIsAskedAboutAndNeverOverwritten)
{
    setProductNames({"Alfa", "Beta", "Gamma"});
    test::TwoProgramsOnOneRecord table(app, dialogs, user,
                                       alfaInThePanel(app, user, drive.root(),
                                                      [&]() -> forms::Form& { return openPriceList(); }));
    table.runAfterEveryHistory(test::Histories::EarlierConflicts);
}

// "Ny Produkt" over a change typed into a product writes the change first,
// as a step off the product does: over another program's change the user
// is asked, and typing kept stays in the change panel (where "Avbryt", the
// new product's, is not offered to drop it); read anew, the product stays
// shown as stored now; stored as new, the new product goes on.
TEST_F(PriceListTwoPrograms, NyProduktOverAChangedProductAsksAndKeptTypingStaysInTheChangePanel)
{
    const Product alfa99{"Alfa", "10", "99", "5", ""}, alfa77{"Alfa", "10", "77", "5", ""};
    const Product beta{"Beta", "10", "20", "5", ""}, gamma{"Gamma", "10", "20", "5", ""};
    struct Case {
        std::string meanwhile;
        int answer;            // 0: no question is to come
        bool newProduct;       // the new product's panel is open afterwards
        std::string shownPrice;
        std::vector<Product> stored;
    };
    const Case cases[] = {
        {"", 0, true, "", {alfa99, beta, gamma}},
        {kTypedField, forms::mb::Cancel, false, "99", {alfa77, beta, gamma}},
        {kTypedField, forms::mb::No, false, "77", {alfa77, beta, gamma}},
        {kTypedField, forms::mb::Yes, true, "", {alfa77, beta, gamma, alfa99}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.meanwhile + ", answered " + std::to_string(k.answer));
        auto& w = typedPrice();
        meanwhile(k.meanwhile);
        dialogs->messages.clear();
        if (k.answer)
            dialogs->messageAnswers = {k.answer};
        user.click(w.Command4);
        EXPECT_EQ(dialogs->messages.size(), k.answer ? 1u : 0u);
        EXPECT_EQ(w.Command6.visible(), k.newProduct) << "\"Avbryt\"";
        EXPECT_EQ(w.Command3.visible(), !k.newProduct) << "\"Uppdatera\"";
        EXPECT_EQ(w.Data1.recordset().editMode() == data::EditMode::AddNew, k.newProduct);
        EXPECT_EQ(w.Text4.text(), k.shownPrice);
        EXPECT_EQ(storedProducts(), k.stored);
        if (k.answer == forms::mb::Cancel) {
            // Asked again at the next step, and stored once the user says so.
            dialogs->messages.clear();
            dialogs->messageAnswers = {forms::mb::Yes};
            user.click(w.Command3);
            EXPECT_EQ(dialogs->messages.size(), 1u) << "asked again";
            EXPECT_EQ(storedProducts().back(), alfa99);
        }
        dialogs->messageAnswers.clear();
        app.dispatch([&] { w.unload(); });
    }
}

// "Ny Produkt" that cannot write the typing first, the file held by another
// program: told once as what it is, and the change panel stays with it.
TEST_F(PriceListTwoPrograms, NyProduktOverTypingInAHeldFileTellsItAndKeepsTheTyping)
{
    test::ShortBusyWait shortWait;
    auto& w = typedPrice();
    {
        test::OtherProgram holder(productFile());
        ASSERT_EQ(holder.run("BEGIN EXCLUSIVE"), SQLITE_OK);
        user.click(w.Command4);
    }
    EXPECT_TRUE(shown<messages::FormMsgF54>()) << "the storage notice";
    EXPECT_FALSE(shown<messages::FormMsgF6>());
    EXPECT_TRUE(w.Command3.visible()) << "the change panel stays";
    EXPECT_NE(w.Data1.recordset().editMode(), data::EditMode::AddNew);
    EXPECT_EQ(w.Text4.text(), "99") << "the typing stays";
}

// The printout walks the list: the change typed into the shown product is
// written first, unasked alone; over another program's change the user is
// asked, and typing kept or the product read anew stops the printout.
TEST_F(PriceListTwoPrograms, ThePrintoutWritesTheTypingFirstAndStopsWhereTheAnswerLeavesIt)
{
    const Product alfa99{"Alfa", "10", "99", "5", ""}, alfa77{"Alfa", "10", "77", "5", ""};
    const Product beta{"Beta", "10", "20", "5", ""}, gamma{"Gamma", "10", "20", "5", ""};
    struct Case {
        std::string meanwhile;
        int answer;   // 0: no question is to come
        bool printed;
        std::string shownPrice;
        std::vector<Product> stored;
    };
    const Case cases[] = {
        {"", 0, true, "", {alfa99, beta, gamma}},
        {kTypedField, forms::mb::Cancel, false, "99", {alfa77, beta, gamma}},
        {kTypedField, forms::mb::No, false, "77", {alfa77, beta, gamma}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.meanwhile + ", answered " + std::to_string(k.answer));
        auto& w = typedPrice();
        meanwhile(k.meanwhile);
        dialogs->messages.clear();
        if (k.answer)
            dialogs->messageAnswers = {k.answer};
        const int printerDialogs = dialogs->printerDialogs;
        dialogs->printerAnswers.push_back({"", "", 1, true});   // cancelled at its dialog
        user.click(w.Command8);
        dialogs->printerAnswers.clear();
        EXPECT_EQ(dialogs->messages.size(), k.answer ? 1u : 0u);
        EXPECT_EQ(dialogs->printerDialogs > printerDialogs, k.printed);
        EXPECT_EQ(storedProducts(), k.stored);
        if (!k.printed) {
            EXPECT_EQ(w.Text4.text(), k.shownPrice);
        }
        dialogs->messageAnswers.clear();
        app.dispatch([&] { w.unload(); });
    }
}
