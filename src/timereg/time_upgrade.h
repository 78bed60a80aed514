// The upgrade of an older time registration's data: its three database
// files (time lists and activities in time.mdb, customers in kunde2.mdb,
// settings in Varedata2.mdb), taken from the older version's folder in
// place of the present ones.
//
// The files the old folder holds are taken over together as
// upgrade/older_files.h takes files over (each must hold its main table:
// timer, Kunde, vardat); a file it lacks stays as it was.
#pragma once

#include "upgrade/older_files.h"

#include <string>

namespace zk::timereg {

using TimeUpgrade = upgrade::OlderFilesTakeover;

// Takes the files of the older version's folder ("c:\varevivu14\olvenor")
// over; never raises.
TimeUpgrade upgradeTimeData(const std::string& oldFolder);

} // namespace zk::timereg
