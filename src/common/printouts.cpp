#include "common/printouts.h"

namespace zk::common {

void printCopies(forms::Application& app, const std::function<void(printing::Printer&)>& document)
{
    auto& p = printing::printer();
    int copies = p.showDialog(app).copies;
    for (int copy = 1; copy <= copies; ++copy) {
        printing::DocumentGuard guard(p);
        document(p);
        p.endDoc();
    }
}

void rule(printing::Printer& p, double length, double below)
{
    p.line(printing::Step(0, below), printing::Step(length, 0));
}

void ruleBox(printing::Printer& p, double length, double left)
{
    p.box(printing::Step(left, 15), printing::Step(length, 15));
}

void emptyLine(printing::Printer& p, double size, int count)
{
    p.setFontSize(size);
    for (int i = 0; i < count; ++i)
        p.print();
}

int walkRecords(data::DataControl& data, int bound, const std::function<void()>& visit)
{
    data.moveFirst();
    visit();
    data::Recordset& rs = data.recordset();
    for (int step = 0; step <= bound; ++step) {
        data.moveNext();
        if (rs.eof()) {
            data.moveLast();
            return 0;
        }
        visit();
    }
    return rs.position() < rs.recordCount() - 1 ? rs.position() + 1 : 0;
}

} // namespace zk::common
