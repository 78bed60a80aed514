// A landscape list leaves nothing behind on the printer: every document
// kind, the member invoice, the quote layouts and the customer card come out
// after the customer register's landscape list as the one portrait page they
// are before it.
#include "editor_print_fixture.h"

#include "app/menu_actions.h"
#include "customers/customer_register.h"
#include "quotes/quote_page.h"

#include <functional>

namespace zk::test {
namespace {

using invoicing::PrintOutcome;

class AfterLandscapeList : public EditorPrintTest {
protected:
    // The customer register's "Skriv ut lista": "Kund Översikt" in landscape.
    void printCustomerList()
    {
        app.dispatch([&] { app::visKundregister(app); });
        customers::Form8& w = app.form<customers::Form8>();
        // Counted first, since the sink also holds what the test printed before.
        const std::size_t before = sink->documents.size();
        user.click(w.Command7);
        ASSERT_EQ(sink->documents.size(), before + 1) << "the list printed";
        // The comparison means nothing unless the list really went out in landscape, so this is a
        // condition for going on.
        ASSERT_EQ(sink->documents.back().pages.at(0).orientation, printing::Orientation::Landscape);
        w.hide();
    }
    // The pages of the last document, as their orientations.
    std::vector<printing::Orientation> lastPages()
    {
        // One entry for each page, so comparing the result checks the number of pages and their
        // orientation at once. At least one document must have been printed.
        std::vector<printing::Orientation> out;
        for (const printing::Page& page : sink->documents.back().pages)
            out.push_back(page.orientation);
        return out;
    }
};

TEST_F(AfterLandscapeList, EveryDocumentAndCardPrintsAsOnePortraitPage)
{
    // Label30 decides which document Fakt prints. The printer answer is scripted inside the
    // returned function because each case prints twice and needs an answer each time.
    auto throughTheEditor = [this](const char* kind) {
        return [this, kind] {
            editor().Label30.setCaption(kind);
            answerPrinter(1);
            EXPECT_EQ(editor().Fakt(), PrintOutcome::Printed);
        };
    };
    // The batch path takes its kind from Label30 too, but no printer answer is scripted for it.
    auto batch = [this](const char* kind) {   // the member run and the reminder run
        return [this, kind] {
            editor().Label30.setCaption(kind);
            EXPECT_EQ(editor().faktdeskjet(), PrintOutcome::Printed);
        };
    };
    // The quotes do not come from the editor here: their texts are built anew for each print and
    // go to printCopy with the layout of the case.
    auto quoteLayout = [this](invoicing::PageLayout layout) {
        return [this, layout] {
            invoicing::DocumentTexts quote = sampleInvoice();
            quote.kind = "10";
            invoicing::WorkFields work;
            EXPECT_EQ(invoicing::printCopy(app, quote, work, layout).outcome, PrintOutcome::Printed);
        };
    };
    const struct {
        const char* name;
        std::function<void()> print;
    } cases[] = {
        {"invoice", throughTheEditor("1")},
        {"reminder", throughTheEditor("2")},
        {"collection notice", throughTheEditor("3")},
        {"cash invoice", throughTheEditor("4")},
        {"cash on delivery", throughTheEditor("5")},
        {"order confirmation", throughTheEditor("6")},
        {"work order", throughTheEditor("7")},
        {"delivery note", throughTheEditor("8")},
        {"credit note", throughTheEditor("9")},
        {"quote from the invoice editor", throughTheEditor("10")},
        {"member invoice", batch("1")},
        {"reminder of the reminder run", batch("2")},
        {"quote, Swedish layout", quoteLayout(quotes::TilbudArialSE)},
        {"quote, Norwegian layout", quoteLayout(quotes::TilbudArial)},
        {"customer card", [this] {
             // The register is opened again for each print, as printCustomerList leaves it hidden.
             app.dispatch([&] { app::visKundregister(app); });
             user.click(app.form<customers::Form8>().Command5);
         }},
    };
    const std::vector<printing::Orientation> onePortraitPage{printing::Orientation::Portrait};
    // Each kind prints before and after the list. The first print proves that the kind is one
    // portrait page by itself; without it, a wrong page afterwards could not be laid to the list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t printed = sink->documents.size();
        c.print();
        ASSERT_EQ(sink->documents.size(), printed + 1);
        ASSERT_EQ(lastPages(), onePortraitPage) << "before the list";

        printCustomerList();
        // Counted anew, as the list has added a document of its own.
        printed = sink->documents.size();
        c.print();
        ASSERT_EQ(sink->documents.size(), printed + 1);
        EXPECT_EQ(lastPages(), onePortraitPage) << "after the list";
    }
}

} // namespace
} // namespace zk::test
