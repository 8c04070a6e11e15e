#pragma once
// What a second start says when Kolbrin already runs on the same store: it does not open a
// second bench. A read-only second window was the other choice; it was not taken because a
// student would go on working in it and lose that work on closing, and two benches of one lab,
// one of them frozen, are a puzzle rather than a help.

#include <QString>

#include <string>

class cAlreadyOpen {
public:
    /// "Kolbrin is already open" in the language `lang` (a code of iLoc).
    static QString text(const std::string& lang);
    /// What to do instead, in the same language.
    static QString hint(const std::string& lang);
    /// Says so on stderr and, when there is a screen, in a message box; returns when it is read.
    static void tell(const std::string& lang);
};
