// Version 4.89's two files laid out on the drive for the front end's
// takeover tests, as files of this program's format with the old tables: one
// invoice of its own and one a new installation holds too.
#pragma once

#include "platform/data/database.h"
#include "platform/system/paths.h"

#include <filesystem>
#include <fstream>

namespace zk::test {

inline void layOutOldVersion()
{
    const auto folder = sys::DriveC::map("C:\\dovozezo\\Olvenor");
    std::filesystem::create_directories(folder);
    for (const char* name : {"FAKT.MDB", "KUNDER.MDB"})
        std::ofstream(folder / name).close();
    auto fakt = data::open(folder / "FAKT.MDB");
    fakt->execute("CREATE TABLE fakt (Fakturanr, Navn, Status)");
    fakt->execute("INSERT INTO fakt VALUES (1, 'Demo', 'F'), (7001, 'Gammal Kund AB', 'F')");
    fakt->execute("CREATE TABLE Produkter (Produkt, Pris)");
    fakt->execute("CREATE TABLE egne (Navn, momsinst)");
    fakt->execute("INSERT INTO egne VALUES ('Gamla Firman', 'Ja')");
    auto kunder = data::open(folder / "KUNDER.MDB");
    kunder->execute("CREATE TABLE Kunde (Navn, Annet)");
    data::closeFile(folder / "FAKT.MDB");
    data::closeFile(folder / "KUNDER.MDB");
}

} // namespace zk::test
