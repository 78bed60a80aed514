// The register synchronisation in the real Qt front end, offscreen, as a
// new user meets it from the follow-up card: "Uppdatera" brings the
// register's addresses onto the cards, "Uppgradering" takes over older
// follow-up data (or tells why it cannot, changing nothing), and every way
// out opens the card again with its search panel. With ZK_SCREENSHOTS set
// to a folder, the windows are saved there as PNG files.
#include "followup/followup_card.h"
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/system/paths.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace zk;
using namespace zk::test;

namespace {

class SyncOnScreen : public ProgramOnScreen {
protected:
    QWidget* openCard()
    {
        return openFromMainMenu("Kund Uppföljning", "Kund Uppföljning");
    }
    followup::Form1001& card() { return program.application().form<followup::Form1001>(); }
    // The card is on the screen with its search box empty and in the focus.
    void expectCardForUse()
    {
        QWidget* window = shownWindow(QStringLiteral("Kund Uppföljning"));
        std::string titles;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                titles += w->windowTitle().toStdString() + "; ";
        ASSERT_NE(window, nullptr) << titles;
        auto* search = qobject_cast<QLineEdit*>(widget(card(), card().Text16));
        ASSERT_NE(search, nullptr);
        EXPECT_TRUE(search->isVisible());
        EXPECT_TRUE(search->text().isEmpty());
    }
    QWidget* notice(const char* caption) { return shownWindow(QString::fromUtf8(caption)); }
};

} // namespace

TEST_F(SyncOnScreen, UppdateraBringsTheRegistersAddressesOntoTheCards)
{
    // The first card by name is a delivered customer of the register too.
    auto customers = data::openWindowsPath("C:\\Tavrino\\kunder.mdb");
    QWidget* window = openCard();
    ASSERT_NE(window, nullptr);
    const std::string first = card().Text1.text();
    customers->execute("UPDATE Kunde SET Adr1 = 'Nya gatan 7', Email = 'ny@adress.se' WHERE Navn = ?", {first});

    QWidget* run = openWindow(window, "Uppdatera", "Uppdatera adresser från Kundregistret");
    ASSERT_NE(run, nullptr);
    screenshot(run, "sync-uppdatera");
    click(run, "Uppdatera");
    QWidget* done = notice("Uppdateringen är färdig");
    ASSERT_NE(done, nullptr);
    screenshot(done, "sync-uppdatera-klar");
    EXPECT_EQ(card().Text2.text(), "Nya gatan 7");
    EXPECT_EQ(card().Text9.text(), "ny@adress.se");
    EXPECT_NE(childWithText<QLineEdit>(window, QStringLiteral("Nya gatan 7")), nullptr);
    click(done, "Tillbaka");
}

TEST_F(SyncOnScreen, TheUpgradeShowsTheOlderCardsOrTellsWhyNotAndEveryWayOutOpensTheCard)
{
    QWidget* window = openCard();
    ASSERT_NE(window, nullptr);

    // Version 3.67's folder does not exist: told, nothing changed.
    const std::string before = card().Text1.text();
    QWidget* menu = openWindow(window, "Uppgradering", "Uppgradering");
    ASSERT_NE(menu, nullptr);
    screenshot(menu, "sync-uppgradering");
    QWidget* confirm = openWindow(menu, "Uppgradera från Version 3.67", "Uppgradera från Version 3.67");
    ASSERT_NE(confirm, nullptr);
    screenshot(confirm, "sync-bekrafta");
    QWidget* start = openWindow(confirm, "Fortsätt", "Överföring av kunder m.m. från Version 3.67");
    ASSERT_NE(start, nullptr);
    screenshot(start, "sync-overforing");
    click(start, "Starta Överföring");
    QWidget* failed = notice("Uppgraderingen misslyckades");
    ASSERT_NE(failed, nullptr);
    screenshot(failed, "sync-misslyckades");
    click(failed, "Tillbaka");
    expectCardForUse();
    EXPECT_EQ(card().Text1.text(), before);

    // "Tillbaka" in the menu.
    window = shownWindow(QStringLiteral("Kund Uppföljning"));
    click(window, "Uppgradering");
    click(shownWindow(QStringLiteral("Uppgradering")), "Tillbaka");
    expectCardForUse();

    // Version 3.89's older files, in this program's format.
    const auto older = sys::DriveC::map("c:\\dovozezo\\Ferrolin");
    std::filesystem::create_directories(older);
    data::createFromScript(older / "Kunde.mdb",
                           "CREATE TABLE kund (Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH, Adresse TEXT(30) "
                           "NOT NULL DEFAULT '' COLLATE SWEDISH, Email TEXT(40) NOT NULL DEFAULT '' COLLATE SWEDISH);"
                           "INSERT INTO kund VALUES ('Aalborg Trä', 'Hamnen 1', 'order@aalborg.se');"
                           "INSERT INTO kund VALUES ('Bäckström & Co', 'Torget 3', 'info@backstrom.se');");
    data::createFromScript(older / "Husk.mdb",
                           "CREATE TABLE Huske (Dato TEXT NOT NULL DEFAULT '' COLLATE SWEDISH, text1 TEXT(250) NOT "
                           "NULL DEFAULT '' COLLATE SWEDISH, Text2 TEXT(250) NOT NULL DEFAULT '' COLLATE SWEDISH, "
                           "Text3 TEXT(250) NOT NULL DEFAULT '' COLLATE SWEDISH);"
                           "INSERT INTO Huske VALUES ('2019-05-05', 'Ring Aalborg', '', '');");
    data::closeFile(older / "Kunde.mdb");
    data::closeFile(older / "Husk.mdb");

    window = shownWindow(QStringLiteral("Kund Uppföljning"));
    click(window, "Uppgradering");
    click(shownWindow(QStringLiteral("Uppgradering")), "Uppgradera från Version 3.89");
    click(shownWindow(QStringLiteral("Uppgradera från Version 3.89")), "Fortsätt");
    click(shownWindow(QString::fromUtf8("Överföring av kunder m.m. från Version 3.89")), "Starta Överföring");
    QWidget* done = notice("Uppgraderingen är klar");
    ASSERT_NE(done, nullptr);
    screenshot(done, "sync-klar");
    window = shownWindow(QStringLiteral("Kund Uppföljning"));
    ASSERT_NE(window, nullptr);
    screenshot(window, "sync-kortet-efter");
    EXPECT_EQ(card().Text1.text(), "Aalborg Trä");
    EXPECT_EQ(card().Text9.text(), "order@aalborg.se");
    EXPECT_NE(childWithText<QLineEdit>(window, QStringLiteral("order@aalborg.se")), nullptr);
    click(done, "Tillbaka");
    expectCardForUse();
}
