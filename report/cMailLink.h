#pragma once
// The report as an e-mail: a mailto link with no recipient, a subject and the text as its body,
// percent-encoded for the mailto scheme (RFC 6068).

#include <cstddef>
#include <string>

class cMailLink {
public:
    /// Longest link handed to the desktop: mail programs take it on their command line, and
    /// the tightest of those (32,767 characters) leaves room for the program's own words.
    static constexpr std::size_t kMaxLink = 30000;

    /// `text` (UTF-8) percent-encoded as a header value of a mailto link: every byte but the
    /// unreserved letters, digits and "-._~" as %XX (so non-ASCII becomes its UTF-8 escapes),
    /// each line break ("\n", "\r\n" or "\r") as %0D%0A.
    static std::string encode(const std::string& text);

    /// "mailto:?subject=...&body=...". A body whose link would be longer than `maxLink` is cut
    /// at the end of a line, and `cutNote` follows as its last line.
    static std::string link(const std::string& subject, const std::string& body,
        const std::string& cutNote, std::size_t maxLink = kMaxLink);
};
