/*
 * Names the three live databases of the time registration, each with the table an older file must
 * hold, and passes the whole set to takeOverOlderFiles in a single call.
 */
#include "timereg/time_upgrade.h"

namespace zk::timereg {

TimeUpgrade upgradeTimeData(const std::string& oldFolder)
{
    return upgrade::takeOverOlderFiles(oldFolder,
                                       {{"time.mdb", "c:\\Tavrino\\time.mdb", {{"timer", {"Listenr"}}}},
                                        {"kunde2.mdb", "c:\\Tavrino\\kunde2.mdb", {{"Kunde", {"Navn"}}}, {{"Kunde", "Navn"}}},
                                        {"Varedata2.mdb", "c:\\Tavrino\\Varedata2.mdb", {{"vardat", {}}}}},
                                       "Uppgraderingen av tidlistor m.m.");
}

} // namespace zk::timereg
