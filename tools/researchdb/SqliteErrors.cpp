/*
 * Recognises SQLite's failures by the wording of their messages, and a few by result code, and
 * builds the matching SqlError. The tests run from top to bottom and the first match wins; what
 * matches none becomes a general error that carries SQLite's own message. The names of tables,
 * columns and types are cut out of the message text, so the result depends on that wording staying
 * as it is.
 */
#include "SqliteErrors.h"

#include <sqlite3.h>

namespace
{
// Gives the rest of the message behind the prefix. A missing prefix and an empty rest look the
// same, and the callers treat both as no match.
std::string After(const std::string& inMessage, const std::string& inPrefix)
{
    size_t at = inMessage.find(inPrefix);
    return at == std::string::npos ? std::string() : inMessage.substr(at + inPrefix.size());
}
} // namespace

SqlError SqliteErrors::Translate(int inCode, const std::string& inMessage)
{
    if (std::string table = After(inMessage, "no such table: "); !table.empty())
    {
        return SqlError(208, 16, "Invalid object name '" + table + "'.");
    }
    if (std::string column = After(inMessage, "no such column: "); !column.empty())
    {
        return SqlError(207, 16, "Invalid column name '" + column + "'.");
    }
    // SQLite words this mistake in two ways: "table t has 3 columns but 2 values were supplied"
    // and "2 values for 3 columns".
    if (inMessage.find("values were supplied") != std::string::npos ||
        (inMessage.find(" values for ") != std::string::npos &&
         inMessage.find(" columns") != std::string::npos))
    {
        return SqlError(213, 16, "Column name or number of supplied values does not match table definition.");
    }
    if (std::string column = After(inMessage, "NOT NULL constraint failed: "); !column.empty())
    {
        // The message names table and column as "t.c". Should the point be missing, npos + 1 wraps
        // to 0 and the whole text is used for both names.
        size_t dot = column.find('.');
        return SqlError(515, 16,
                        "Cannot insert the value NULL into column '" + column.substr(dot + 1) + "', table '" +
                            column.substr(0, dot) + "'; column does not allow nulls. INSERT fails.");
    }
    // This and the next two tests read the name of the failed constraint, which carries the kind
    // of check and then the column or type. The names in the schema must keep this form.
    if (std::string column = After(inMessage, "CHECK constraint failed: length:"); !column.empty())
    {
        return SqlError(2628, 16, "String or binary data would be truncated in column '" + column + "'.");
    }
    if (std::string column = After(inMessage, "CHECK constraint failed: type:"); !column.empty())
    {
        return SqlError(245, 16, "Conversion failed when converting a value for column '" + column + "'.");
    }
    // The type stands before the next colon: a rest of "int:Age" gives "int". Without a colon the
    // whole rest is taken.
    if (std::string range = After(inMessage, "CHECK constraint failed: range:"); !range.empty())
    {
        return SqlError(8115, 16,
                        "Arithmetic overflow error converting expression to data type " +
                            range.substr(0, range.find(':')) + ".",
                        2);
    }
    if (inMessage.find("not authorized") != std::string::npos || inCode == SQLITE_AUTH)
    {
        return SqlError(229, 14, "The statement was denied: the stand-in only serves the research tables.");
    }
    if (inCode == SQLITE_BUSY || inCode == SQLITE_LOCKED)
    {
        return SqlError(1222, 16, "Lock request time out period exceeded.");
    }
    if (inMessage.find("syntax error") != std::string::npos || inMessage.find("near \"") != std::string::npos)
    {
        return SqlError(102, 15, "Incorrect syntax (" + inMessage + ").");
    }
    return SqlError(50000, 16, "Statement failed: " + inMessage);
}
