// The program's own random test. A short walk runs with every ./test; a long
// one runs with tools/monkey (README), which sets ZK_MONKEY_EVENTS and, to
// repeat a walk, ZK_MONKEY_SEED.
#include "monkey/monkey.h"

#include "platform/forms/window_registry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

using namespace zk;
using monkey::Event;

namespace {

std::uint64_t fromEnvironment(const char* name, std::uint64_t otherwise)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : otherwise;
}

// Walks and, on a failure, reports the shortest list that repeats it.
void walkAndReport(std::uint64_t seed, std::size_t events, double seconds, double shrinkSeconds,
                   const monkey::Options& options = {})
{
    monkey::Walk w = monkey::walk(seed, events, seconds, options);
    std::cout << "seed " << seed << ": " << w.events.size() - w.otherActions << " events, " << w.otherActions
              << " actions of the other program, " << w.windowsShown.size() << " windows shown\n";
    if (!w.failure)
        return;
    const auto shortest = monkey::shrink(w.events, *w.failure, shrinkSeconds);
    ADD_FAILURE() << monkey::report(seed, *w.failure, shortest);
}

// About a minute: a few walks from fixed seeds, each at most 5000 events or
// 15 seconds. A failure reports its seed and the events that repeat it.
TEST(Monkey, ShortWalksBreakNothing)
{
    for (std::uint64_t seed : {1u, 2u, 3u, 4u})
        walkAndReport(seed, 5000, 15, 60);
}

// The same with another program on the drive (tools/monkey --two-programs
// walks it long): about a minute beside the other tests, each walk at most
// 4000 events or 25 seconds.
TEST(Monkey, ShortWalksOfTwoProgramsBreakNothing)
{
    for (std::uint64_t seed : {3u, 8u})
        walkAndReport(seed, 4000, 25, 60, {.twoPrograms = true});
}

TEST(Monkey, LongWalk)
{
    const std::uint64_t events = fromEnvironment("ZK_MONKEY_EVENTS", 0);
    if (events == 0)
        GTEST_SKIP() << "tools/monkey runs the long walk";
    const std::uint64_t seed = fromEnvironment("ZK_MONKEY_SEED", std::random_device{}());
    monkey::Options options;
    options.twoPrograms = fromEnvironment("ZK_MONKEY_TWO_PROGRAMS", 0) != 0;
    std::cout << "Seed " << seed << ", " << events << " events" << (options.twoPrograms ? ", two programs" : "")
              << std::endl;
    monkey::Walk w = monkey::walk(seed, events, 0, options);
    std::cout << w.events.size() - w.otherActions << " events walked, " << w.otherActions
              << " actions of the other program; windows shown:";
    for (const std::string& name : w.windowsShown)
        std::cout << " " << name;
    std::cout << "\nnever shown:";
    for (const forms::WindowEntry& e : forms::registeredWindows())
        if (!w.windowsShown.count(e.name))
            std::cout << " " << e.name;
    std::cout << std::endl;
    if (w.failure)
        FAIL() << monkey::report(seed, *w.failure,
                                 monkey::shrink(w.events, *w.failure,
                                                static_cast<double>(fromEnvironment("ZK_MONKEY_SHRINK_SECONDS", 600))));
}

// A walk is its seed: the same seed walks the same events, so a reported
// seed repeats its failure; with two programs, the other program's actions
// are the same too.
TEST(Monkey, TheSameSeedWalksTheSameWay)
{
    for (bool two : {false, true}) {
        SCOPED_TRACE(two ? "two programs" : "one program");
        const auto first = monkey::walk(77, 400, 0, {.twoPrograms = two});
        const auto second = monkey::walk(77, 400, 0, {.twoPrograms = two});
        ASSERT_EQ(first.events.size(), second.events.size());
        for (std::size_t i = 0; i < first.events.size(); ++i)
            EXPECT_EQ(first.events[i].describe(), second.events[i].describe()) << i;
        EXPECT_EQ(first.otherActions > 0, two);
        EXPECT_FALSE(monkey::replay(first.events)) << "performed again, the events fail nowhere";
    }
}

// The cut keeps exactly what the failure needs.
TEST(Monkey, AFailingListIsCutDownToWhatItNeeds)
{
    std::vector<Event> events(40);
    for (std::size_t i = 0; i < events.size(); ++i)
        events[i].a = static_cast<int>(i);
    auto needs = [](const std::vector<Event>& list) {
        bool seven = false, thirty = false;
        for (const Event& e : list) {
            seven = seven || e.a == 7;
            thirty = thirty || (e.a == 30 && seven);
        }
        return thirty;
    };
    const auto shortest = monkey::shrink(events, needs, 30);
    ASSERT_EQ(shortest.size(), 2u);
    EXPECT_EQ(shortest[0].a, 7);
    EXPECT_EQ(shortest[1].a, 30);
    EXPECT_EQ(monkey::shrink(std::vector<Event>(3), needs, 30).size(), 3u) << "a list that does not fail stays";
}

TEST(Monkey, EnglishEngineTextsAreToldFromTheProgramsSwedish)
{
    for (const char* english : {
             "The field is too small to accept the amount of data you attempted to add (field ftext, 100 characters).",
             "Could not find file '/tmp/x/Logo.mdb'", "no such table: fakt", "database or disk is full",
             "attempt to write a readonly database", "Data type conversion error (field Pris).",
             "std::bad_alloc", "SQLITE_BUSY"})
        EXPECT_TRUE(monkey::looksEnglish(english)) << english;
    for (const char* swedish : {
             "Ändringen kunde inte göras i databasen.", "Disken är full.", "Det går inte att skriva i mappen.",
             "Fältet Pris kunde inte sparas. Talet är för stort.", "Databasfilen kan inte öppnas.",
             "Hittar inte mappen att ta backup till. Kontrollera att mappen inte är borttagen.",
             "Backup 1", "Restore 5", "Email", "Support", "Version 28.7", "Inga data har ändrats.",
             "Filen fakt.mdb i Backup 3 är skadad."})
        EXPECT_FALSE(monkey::looksEnglish(swedish)) << swedish;
}

// A Swedish message that quotes what the walk typed is judged without it,
// also when the quote holds pieces of typed texts run together.
TEST(Monkey, AMessageIsJudgedWithoutTheTextsTheWalkTyped)
{
    for (const char* quoting : {
             "Kunden \"; DROP TABLE fakt;--\" finns inte.",
             "Rad 3 (; DROP TABLE f; DROP TABLE fa) kunde inte läsas.",
             "Texten \"; drop table fakt;--; DROP TABLE\" är för lång.",
             "Dokumentet är utskrivet, men detta kunde inte läsas: rad 1 (; DROP TABLE fa…)."})
        EXPECT_FALSE(monkey::looksEnglish(monkey::withoutTypedTexts(quoting))) << quoting;
    EXPECT_TRUE(monkey::looksEnglish(monkey::withoutTypedTexts("no such table: fakt"))) << "the engine's own words";
}

} // namespace
