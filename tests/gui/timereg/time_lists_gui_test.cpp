// The time lists in the real Qt front end, offscreen: from "Tids
// Registrering" a list written for a new customer with an activity line,
// its hours seen, saved (the customer and the number in the time
// register), found again by its number, copied, seen in the overview and
// the uninvoiced lists, marked invoiced, and added to an invoice from the
// product picker.
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "invoicing/editor/invoice_editor.h"
#include "platform/data/database.h"
#include "timereg/time_list_editor.h"
#include "timereg/time_list_overview.h"
#include "timereg/time_list_pickers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::test;

using TimeListsOnScreen = test::ProgramOnScreen;

namespace {

std::string stored(const std::string& sql)
{
    auto rows = data::openWindowsPath("C:\\Tavrino\\time.mdb")->query(sql);
    return rows.empty() ? "<none>" : data::displayText(rows.at(0).at(0));
}

} // namespace

TEST_F(TimeListsOnScreen, AListIsWrittenSavedFoundCopiedAndInvoiced)
{
    QWidget* menu = openMainMenu(acceptTerms());
    ASSERT_NE(menu, nullptr);
    QWidget* main = openWindow(menu, "Tids Registrering", "ZK Time");
    ASSERT_NE(main, nullptr);
    QWidget* editorWindow = openWindow(main, "Tidlistor", "Tidlistor");
    ASSERT_NE(editorWindow, nullptr);
    forms::Application& app = program.application();
    auto& w = app.form<timereg::Form105>();
    EXPECT_EQ(w.Text8.text(), "10001") << "the delivered list";

    // A new list for a new customer, one activity line.
    click(editorWindow, "Ny Tidlista");
    ASSERT_EQ(w.Text8.text(), "10002");
    retype(w, w.Text1, "Nya Kunden AB");
    retype(w, w.g[0], "Målning");
    retype(w, w.d[0], "08:00");
    retype(w, w.b[0], "16:30");
    retype(w, w.e[0], "1");
    QTest::mouseClick(widget(w, w.Text2), Qt::LeftButton);
    EXPECT_EQ(w.a[0].text(), "08:30");
    EXPECT_EQ(w.Text21.text(), "8");
    EXPECT_EQ(w.Text30.text(), "30");
    EXPECT_FALSE(w.Text27.text().empty());
    click(editorWindow, "Spara");
    EXPECT_EQ(stored("SELECT Navn FROM timer WHERE Listenr = 10002"), "Nya Kunden AB");
    EXPECT_EQ(data::displayText(data::openWindowsPath("C:\\Tavrino\\kunde2.mdb")
                                    ->query("SELECT a0 FROM Kunde WHERE Navn = 'Nya Kunden AB'")
                                    .at(0)
                                    .at(0)),
              "10002");

    // Found again by its number after a look at the first list.
    click(editorWindow, "Sök");
    retype(w, w.Text10, "10001");
    QTest::keyClick(widget(w, w.Text10), Qt::Key_Return);
    EXPECT_EQ(w.Text8.text(), "10001");
    click(editorWindow, "Sök");
    retype(w, w.Text10, "10002");
    QTest::keyClick(widget(w, w.Text10), Qt::Key_Return);
    EXPECT_EQ(w.Text8.text(), "10002");
    EXPECT_EQ(w.a[0].text(), "08:30");

    // A copy: the same customer, no lines.
    click(editorWindow, "Kopiera Tidlista");
    EXPECT_EQ(w.Text8.text(), "10003");
    EXPECT_EQ(w.Text1.text(), "Nya Kunden AB");
    EXPECT_EQ(w.g[0].text(), "");

    // In the uninvoiced lists and the overview.
    QWidget* lists = openWindow(main, "Aktiva Listor / Ofakturerade Listor", "Aktiva / Ofakturerade Listor");
    ASSERT_NE(lists, nullptr);
    EXPECT_GE(app.form<timereg::Form141>().Data1.recordset().recordCount(), 3);
    click(lists, "Tillbaka");
    QWidget* overview = openWindow(main, "Tidlista Översikt", "Tidlista Översikt");
    ASSERT_NE(overview, nullptr);
    auto& o = app.form<timereg::Form129>();
    retype(o, o.Text9, "10002");
    click(overview, "Gå till Lista");
    EXPECT_EQ(w.Text8.text(), "10002");

    // Marked invoiced, it leaves the uninvoiced lists.
    QTest::mouseClick(widget(w, w.Check1), Qt::LeftButton);
    EXPECT_EQ(w.Text9.text(), "Ja");
    click(editorWindow, "Spara");
    EXPECT_EQ(stored("SELECT Fakturert FROM timer WHERE Listenr = 10002"), "Ja");

    // Into an invoice from the product picker.
    QWidget* invoiceWindow = openWindow(menu, "Fakturor", "Order och Faktura");
    ASSERT_NE(invoiceWindow, nullptr);
    QWidget* picker = openWindow(invoiceWindow, "Lägg till Produkt", "Lägg till Produkt / Tjänst");
    ASSERT_NE(picker, nullptr);
    QWidget* add = openWindow(picker, "Lägg till Tidlista", "Lägg till Tidlista");
    ASSERT_NE(add, nullptr);
    auto& a = app.form<timereg::Form210>();
    retype(a, a.Text4, "10002");
    click(add, "Lägg Till");
    auto& invoice = app.form<invoicing::Form5>();
    bool found = false;
    for (int j = 0; j < invoicing::kLines; ++j)
        found = found || invoice.g[j].text() == "Tidlista nr. 10002";
    EXPECT_TRUE(found);
}
