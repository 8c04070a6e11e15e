#pragma once
// One finding of the table linter.

#include <string>

struct LintProblem {
    std::string file; ///< table name as given ("cdb.csv")
    int row = 0; ///< line of the record in the file, the header being line 1; 0: the file
    int column = 0; ///< 1-based column; 0: the whole record
    std::string message; ///< what is wrong, in words a teacher editing the table can act on

    /// "file:row:column: message".
    std::string text() const
    {
        return file + ":" + std::to_string(row) + ":" + std::to_string(column) + ": " + message;
    }
};
