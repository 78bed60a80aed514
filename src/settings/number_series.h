// A company's invoice-number series, kept in its settings record: the state
// res3 (Form6.Text42) and a number res4 (Form6.Text43), both as text.
//
//   res3 "0"  nothing numbered yet          next: 10001, marked "1"
//        "1"  the default series in use      next: last document + 1
//        "2"  a start chosen in res4, unused  next: res4 if above the last
//                                                  document, else last + 1;
//                                                  marked "3"
//        "3"  the chosen series in use       next: last document + 1
//        anything else reads as "1".
//
// A new document carries its mark (Form5.Label62) until it is saved; the save
// then moves the state on: "0" with mark "1" becomes "1", "2" with mark "3"
// becomes "3", each taking the document's number into res4; "0" and "2"
// with another mark stay as they are; every other state just takes the
// document's number. Only the start-number window sets "2".
//
// Every window that adds a document numbers it with nextDocumentNumber and
// records the save with afterDocumentSaved, so that all of them share one
// series per company.
#pragma once

#include <cstdint>
#include <string>

namespace zk::settings {

inline constexpr std::int64_t kFirstDocumentNumber = 10001;

struct SeriesState {
    std::string res3;
    std::string res4;
    bool operator==(const SeriesState&) const = default;
};

struct NewDocumentNumber {
    std::int64_t number = 0;
    std::string mark;       // "1" or "3"; empty: the document's mark stays as it is
};

// The number of a new document, given the number of the last document in
// the table. res4 counts by its leading number, whole part only: a text that
// holds no number counts 0, so the series goes on from the last document.
NewDocumentNumber nextDocumentNumber(const SeriesState& series, std::int64_t lastDocumentNumber);

// The series after a document with the given mark and number was saved.
SeriesState afterDocumentSaved(const SeriesState& series, const std::string& mark,
                               const std::string& documentNumber);

} // namespace zk::settings
