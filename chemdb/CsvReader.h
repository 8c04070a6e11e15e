#pragma once
// The CSV reading rules of the shipped tables.

#include <string>
#include <string_view>
#include <vector>

using CsvRecord = std::vector<std::string>;

class CsvReader {
public:
    /// Splits `text` into records and fields by the reading rules: records end at a carriage
    /// return, quotes join pieces across records and fields (the quotes stay), fields are trimmed,
    /// empty records are dropped and the first remaining record (the header) is dropped.
    static std::vector<CsvRecord> read(std::string_view text);
    /// Same, but keeps the header as the first record.
    static std::vector<CsvRecord> readWithHeader(std::string_view text);
    /// The line of the text (1 for the first) on which each record of readWithHeader starts,
    /// following the reader's own joining of pieces inside quotes and its dropping of empty
    /// records: the rows a spreadsheet shows.
    static std::vector<int> recordLines(std::string_view text);
    /// A cell as a number: empty gives 0, "0x..." is hexadecimal, decimals and exponents are
    /// read, anything else is not-a-number.
    static double number(std::string_view cell);
    /// Splits a cell at '-' into its list items (reaction lists).
    static std::vector<std::string> list(std::string_view cell);
};
