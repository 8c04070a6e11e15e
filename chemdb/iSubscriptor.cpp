#include "chemdb/iSubscriptor.h"

std::string iSubscriptor::iSub(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (const char ch : text) {
        if (ch >= '0' && ch <= '9') {
            // U+2080 + d in UTF-8 is E2 82 (80 + d).
            out += '\xE2';
            out += '\x82';
            out += static_cast<char>(0x80 + (ch - '0'));
        } else {
            out += ch;
        }
    }
    return out;
}
