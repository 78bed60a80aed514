// Unique document numbers. Each table of numbered documents (the invoices
// and orders of fakt.mdb, the quotes of Tilbud.mdb, the time lists of
// time.mdb) numbers a new document by its own rule (the last record's
// number + 1, a start number, 10001); when that candidate is already carried
// by a document of the table, the new document gets the next number above
// the highest in the table, so that no two documents share a number and a
// document is always found again by its number.
//
//     std::int64_t number = common::freeDocumentNumber(db, "fakt", "Fakturanr", candidate);
//
// Every save of a document writes it and finds it again by its number, and
// checks that the record found is the one written, before anything else of
// the save runs on it:
//
//     common::writeAndFindAgain(Data1, "Fakturanr", Text8);
//
// Two programs on one drive may give two new documents the same number
// (both press "Ny" before either saves). The number is therefore checked
// again inside the transaction that stores the document: an editor's data
// control validates with its write (DataControl::setValidatedWithWrite),
// and its Validate calls refuseTakenNumber, which moves a number the
// program gave (giveNumber) and another document took meanwhile on to the
// next free one, shown in the number box, and refuses a number the user
// typed that another document carries. Every numbered table (invoices,
// quotes, time lists, member invoices) is numbered this way:
//
//     Data1.setValidatedWithWrite(true);
//     Data1.Validate.set([this](int, int& save) {
//         if (save != 0)
//             common::refuseTakenNumber(Data1, Text8, "Fakturanr");
//     });
//     ...
//     rs.addNew();                                               // "Ny"
//     common::giveNumber(Text8, common::freeDocumentNumber(rs.database(), "fakt", "Fakturanr", candidate));
#pragma once

#include "platform/data/data_control.h"
#include "platform/data/database.h"
#include "platform/forms/control.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace zk::common {

// The candidate when no record of the table carries it in the field;
// otherwise the highest number of the field + 1. Raises RuntimeError when
// the table cannot be read.
std::int64_t freeDocumentNumber(data::Database& db, const std::string& table, const std::string& field,
                                std::int64_t candidate);

// The lowest number from 1 to highest that no record of the table carries
// in the field, or none when every one is taken: the number of a new
// document once its table's numbering (freeDocumentNumber) has run past
// the highest number the document may carry. Read along the field's index.
// Raises RuntimeError when the table cannot be read.
std::optional<std::int64_t> lowestFreeDocumentNumber(data::Database& db, const std::string& table,
                                                     const std::string& field, std::int64_t highest);

// Writes the open document of the data control: the record in editing, the
// new one, or the current record as it stands. False, and nothing written,
// when there is no current record. Raises RuntimeError when the write fails.
bool writeOpenDocument(data::DataControl& data);

// Writes the open document of the data control (writeOpenDocument), re-reads the table
// and makes the written record current again by its number, the number the
// box shows once the document is written (the number stored, also when
// the write moved it on), in editing. Another record with the same number
// is passed over. Raises RuntimeError when there is no document, the write
// fails, or the written record does not carry the number. Before a move to
// another document (Next::Move), a document that had nothing to write stays
// current as it was read, in editing, without the table read again while
// nothing changed the table since its rows were read (Recordset::rowsAsRead):
// the move reads the record it goes to as the file holds it.
enum class Next { Stay, Move };
void writeAndFindAgain(data::DataControl& data, const std::string& numberField, const forms::TextBox& numberBox,
                       Next next = Next::Stay);

// Shows the number the program gives a new document in its number box
// ("#####"), and remembers it as given: a write that finds another
// document carrying it moves it on (refuseTakenNumber).
void giveNumber(forms::TextBox& box, std::int64_t number);

// A number typed into a document's number box that another document of the
// table carries is refused before the document is written: raises
// RuntimeError(DuplicateValue) for the field. Called from the data
// control's Validate, so that every write (a save, a move, the window's
// close) refuses it. The record being written does not count; a number
// the box holds unchanged since it was read is not looked at, nor a text
// that is no whole number (its own write refuses it). A new document's
// number that the program gave (giveNumber) is not refused but moved on
// to the next free number, which the box shows.
void refuseTakenNumber(data::DataControl& data, const forms::TextBox& box, const std::string& numberField);
// Whether the failure is such a refusal for the field (a save site's error
// path passes std::current_exception()).
bool isTakenNumber(std::exception_ptr failure, const std::string& numberField);

} // namespace zk::common
