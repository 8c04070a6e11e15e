#pragma once
// Text form of a store value: self-delimiting, locale-independent and exact for numbers, so a
// value read back equals the value written.

#include "platform/cValue.h"

#include <string>
#include <string_view>

class cValueCodec {
public:
    static std::string encode(const cValue& value);
    /// Reads the value into `out`; false (and `out` untouched) when the text is not a whole,
    /// well-formed encoding.
    static bool decode(std::string_view text, cValue& out);
    /// "null", "bool", "number", "text", "list" or "map".
    static const char* typeName(const cValue& value);
};
