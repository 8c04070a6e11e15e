#include "report/cMailLink.h"

namespace {

bool unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
        || c == '.' || c == '_' || c == '~';
}

} // namespace

std::string cMailLink::encode(const std::string& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            out += "%0D%0A";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string cMailLink::link(const std::string& subject, const std::string& body,
    const std::string& cutNote, std::size_t maxLink)
{
    const std::string head = "mailto:?subject=" + encode(subject) + "&body=";
    std::string encoded = encode(body);
    if (head.size() + encoded.size() <= maxLink)
        return head + encoded;
    // Cut after the last whole line that leaves room for the note (a line ends at its break,
    // so no character, and no UTF-8 sequence, is split).
    const std::string note = encode("\n" + cutNote);
    const std::size_t room
        = maxLink > head.size() + note.size() ? maxLink - head.size() - note.size() : 0;
    std::size_t kept = 0; // encoded length of the whole lines that fit
    std::size_t at = 0;
    const std::string brk = "%0D%0A";
    while (true) {
        const std::size_t next = encoded.find(brk, at);
        if (next == std::string::npos || next + brk.size() > room)
            break;
        at = next + brk.size();
        kept = at;
    }
    // Without a line end in reach the body is only the note.
    std::string cut = encoded.substr(0, kept);
    if (kept == 0)
        return head + encode(cutNote);
    return head + cut + encode(cutNote);
}
