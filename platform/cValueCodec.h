#pragma once
// Text form of a store value: self-delimiting, locale-independent and exact for numbers, so a
// value read back equals the value written.

#include "platform/cValue.h"

#include <optional>
#include <string>
#include <string_view>

class cValueCodec {
public:
    static std::string encode(const cValue& value);
    /// The value, or nothing when the text is not a whole, well-formed encoding.
    static std::optional<cValue> decode(std::string_view text);
    /// "null", "bool", "number", "text", "list" or "map".
    static const char* typeName(const cValue& value);
};
