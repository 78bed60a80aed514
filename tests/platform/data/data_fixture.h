// A small database file on a temporary drive C for the data tests: one
// table with a required unique name, texts, whole numbers, currency and
// doubles, and four rows whose stored order is not their name order.
#pragma once

#include "platform/data/database.h"
#include "platform/data/recordset.h"
#include "platform/system/errors.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zk::test {

inline const char* kCustomerSchema = R"sql(
CREATE TABLE Kunde (
    Navn REQUIRED TEXT(20) NOT NULL DEFAULT '' UNIQUE COLLATE SWEDISH,
    Tlf TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Antall LONG,
    Pris CURRENCY,
    Vekt DOUBLE,
    Kort INTEGER,
    Notat MEMO TEXT NOT NULL DEFAULT '' COLLATE SWEDISH
);
INSERT INTO Kunde (Navn, Tlf, Antall, Pris) VALUES ('Zebra', '111', 3, 2.5);
INSERT INTO Kunde (Navn, Tlf, Antall, Pris) VALUES ('Apple', '', 1, 10);
INSERT INTO Kunde (Navn, Tlf, Antall, Pris) VALUES ('Banan', '007', 2, 0.25);
INSERT INTO Kunde (Navn, Tlf, Antall, Pris) VALUES ('O''Hara', ' ', NULL, NULL);
)sql";

class DataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        drive.create();
        drive.createFolder("Tavrino");
        file = drive.root() / "Tavrino" / "kunder.mdb";
        data::createFromScript(file, kCustomerSchema);
        db = data::open(file);
    }
    void TearDown() override
    {
        db.reset();
        data::closeAll();
    }

    // The first field of every row, in the recordset's order.
    static std::vector<std::string> names(data::Recordset& rs)
    {
        std::vector<std::string> out;
        for (int i = 0; i < rs.recordCount(); ++i)
            out.push_back(data::displayText(rs.rowValues(i)[0]));
        return out;
    }

    // The stored row of a name, read through a fresh recordset.
    std::string stored(const std::string& name, const std::string& field)
    {
        data::Recordset rs(db, "Kunde");
        rs.findFirst(data::Criteria("Navn", "=", name));
        if (rs.noMatch())
            return "<none>";
        return rs.text(field);
    }

    TempDrive drive;
    std::filesystem::path file;
    std::shared_ptr<data::Database> db;
};

// The number of the RuntimeError that fn raises, or 0.
inline int errorOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

} // namespace zk::test
