// A stock location of four items whose stored order is not their name
// order, and a work table holding its one kept row, on a temporary drive C;
// a window with a data control over the items, a bound name box and a
// search box.
#pragma once

#include "common/type_ahead.h"
#include "messages/stand_ins.h"
#include "platform/data/data_control.h"
#include "platform/data/database.h"
#include "support/temp_drive.h"

namespace zk::test {

inline const char* kStockSchema = R"sql(
CREATE TABLE Lager1 (
    Vare TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Beholdning TEXT(14) NOT NULL DEFAULT '' COLLATE SWEDISH
);
INSERT INTO Lager1 (Vare, Beholdning) VALUES ('Skruv', '10');
INSERT INTO Lager1 (Vare, Beholdning) VALUES ('O''Brien', '2');
INSERT INTO Lager1 (Vare, Beholdning) VALUES ('äpple', '5');
INSERT INTO Lager1 (Vare, Beholdning) VALUES ('Bult', '7');
CREATE TABLE Forfallet (
    Fakturanr LONG,
    Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH
);
INSERT INTO Forfallet (Fakturanr, Navn) VALUES (1, 'kept');
)sql";

class StockWindow : public forms::Form {
public:
    explicit StockWindow(forms::Application& app) : Form(app, "StockWindow")
    {
        Data1.setDatabaseName("c:\\ZK_Lager\\LAGER.MDB");
        Data1.setRecordSource("Lager1");
        Text1.bind(Data1, "Vare");
        common::searchField(Text9, Data1, "Vare", [this](bool found) { finds.push_back(found); });
    }
    data::DataControl Data1{*this, "Data1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::TextBox Text9{*this, "Text9"};
    std::vector<bool> finds;
};

class DataWindowTest : public WindowsTest {
protected:
    DataWindowTest()
    {
        drive.create();
        drive.createFolder("ZK_Lager");
        data::createFromScript(drive.root() / "ZK_Lager" / "LAGER.MDB", kStockSchema);
    }
    ~DataWindowTest() override { data::closeAll(); }

    TempDrive drive;
};

} // namespace zk::test
