/*
 * Builds the read-only window whose records the statistics add up. One query on fakt picks the
 * document fields, and the constructor binds each of them to a locked box: one heading row, then
 * 18 rows of four columns.
 */
#include "statistics/document_holder.h"

#include "common/look.h"
#include "platform/forms/window_registry.h"

#include <string>

namespace zk::statistics {

namespace {

// The fields of fakt the statistics read, in the table's order.
std::string documentFields()
{
    // Three heading fields and 4 times 18 line fields, 75 in all. A field bound in the constructor
    // has to be selected here too, and the 18 must match the size of the control arrays.
    std::string sql = "SELECT Fakturanr, Navn, Fakturadato";
    for (const char* line : {"i", "d", "c", "b"})
        for (int j = 0; j < 18; ++j)
            sql += std::string(", ") + line + std::to_string(j);
    return sql + " FROM fakt";
}

} // namespace

Form49::Form49(forms::Application& app) : Form(app, "Form49")
{
    setCaption("Dokumenter");
    setClientSize(7140, 6300);
    setFont(common::arial());

    Data1.setDatabaseName("C:\\Tavrino\\fakt.mdb");
    Data1.setRecordSource(documentFields());
    Data1.setVisible(false);
    // A holder only reads: whatever its boxes hold is never written.
    Data1.Validate.set([](int, int& save) { save = 0; });

    struct Header {
        forms::TextBox* box;
        const char* field;
        int left, width;
    };
    for (const Header& h : {Header{&Text8, "Fakturanr", 120, 1200}, Header{&Text1, "Navn", 1380, 3960},
                            Header{&Text6, "Fakturadato", 5400, 1620}}) {
        h.box->move(h.left, 120, h.width, 285);
        h.box->bind(Data1, h.field);
    }
    struct Column {
        forms::ControlArray<forms::TextBox>* boxes;
        const char* field;
        int left, width;
    };
    // The array g carries the i fields; the other three share their field's letter. Row 17 stands
    // at 540 + 17 * 315 = 5895 and ends at 6180, inside the client height of 6300.
    for (const Column& col : {Column{&g, "i", 120, 3960}, Column{&d, "d", 4140, 900},
                              Column{&c, "c", 5100, 1020}, Column{&b, "b", 6180, 840}}) {
        col.boxes->each([&](forms::TextBox& box, int j) {
            box.move(col.left, 540 + j * 315, col.width, 285);
            box.bind(Data1, col.field + std::to_string(j));
        });
    }
    for (forms::Control* control : controls()) {
        if (control->kind() == forms::ControlKind::TextBox)
            static_cast<forms::TextBox*>(control)->setLocked(true);
    }
}

ZK_WINDOW(Form49, forms::Reach::Registry);

} // namespace zk::statistics
