// Values between SQLite and the program inside the data layer: what SQLite
// hands a function of the program, and the result the function gives back.
#pragma once

#include "platform/data/database.h"

struct sqlite3_value;
struct sqlite3_context;

namespace zk::data {

// An argument SQLite gives a function, as the program holds values.
Value valueOf(sqlite3_value* v);
// A function's result given to SQLite (texts and blobs copied).
void giveResult(sqlite3_context* context, const Value& v);

} // namespace zk::data
