/*
 * Gives the copying windows their common base: two data controls, each with ten labels bound to
 * its fields, through which derived windows copy a record. Apart from that, it brings another
 * register window up to date after a run has written.
 */
#include "followup/pair_window.h"

#include "common/look.h"
#include "followup/older_files.h"
#include "messages/notice_look.h"
#include "platform/system/errors.h"

namespace zk::followup {

PairWindow::PairWindow(forms::Application& app, std::string name, const Register& data2, const Register& data1)
    : Form(app, std::move(name))
{
    setCaption("Hent inn alle");
    setClientSize(6000, 3600);
    Data2.setDatabaseName(data2.file);
    Data2.setRecordSource(fieldsSource(data2.table, data2.fields));
    Data1.setDatabaseName(data1.file);
    Data1.setRecordSource(fieldsSource(data1.table, data1.fields));
    Data1.setVisible(false);
    Data2.setVisible(false);
    const std::array<forms::Label*, 10> low = data2Labels();
    const std::array<forms::Label*, 10> high = data1Labels();
    // Index 8, for example, binds Label9 to Data2 and Label20 to Data1, the e-mail pair of the
    // older registers.
    for (std::size_t k = 0; k < 10; ++k) {
        low[k]->bind(Data2, data2.fields[k]);
        high[k]->bind(Data1, data1.fields[k]);
        low[k]->setVisible(false);
        high[k]->setVisible(false);
    }
}

std::array<forms::Label*, 10> PairWindow::data2Labels()
{
    return {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10};
}

std::array<forms::Label*, 10> PairWindow::data1Labels()
{
    // Label11 is skipped, as it belongs to neither record.
    return {&Label12, &Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label19, &Label20, &Label21};
}

void PairWindow::Form_Load() { centre(); }

void showWritten(data::DataControl& shown)
{
    // Must come before refresh, which reads the table anew.
    if (!shown.writeBeforeStep())
        return;
    shown.refresh();
    // An empty table has no record to edit.
    if (shown.recordset().hasCurrent())
        shown.recordset().edit();
}

} // namespace zk::followup
