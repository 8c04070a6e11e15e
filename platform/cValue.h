/*
 * Holds one of six kinds of data in a single variant and converts implicitly from plain C++
 * values. Since lists and maps contain further values, a whole tree is one object that copies and
 * compares deeply. The typed accessors check the kind first, so asking for the wrong one gives a
 * fallback or an empty container instead of an exception.
 */
#pragma once
// A typed value of a local store: nothing, bool, number, text, list or map.

#include <map>
#include <string>
#include <variant>
#include <vector>

class cValue {
public:
    using List = std::vector<cValue>;
    using Map = std::map<std::string, cValue>;
    using Data = std::variant<std::monostate, bool, double, std::string, List, Map>;

    cValue() = default;
    cValue(bool b)
        : v(b)
    {
    }
    cValue(double d)
        : v(d)
    {
    }
    cValue(int i)
        : v(static_cast<double>(i))
    {
    }
    // Without this overload a string literal would become a bool, as the pointer conversion beats
    // the one to std::string. `s` must not be null.
    cValue(const char* s)
        : v(std::string(s))
    {
    }
    cValue(std::string s)
        : v(std::move(s))
    {
    }
    cValue(List l)
        : v(std::move(l))
    {
    }
    cValue(Map m)
        : v(std::move(m))
    {
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(v); }
    bool isBool() const { return std::holds_alternative<bool>(v); }
    bool isNumber() const { return std::holds_alternative<double>(v); }
    bool isText() const { return std::holds_alternative<std::string>(v); }
    bool isList() const { return std::holds_alternative<List>(v); }
    bool isMap() const { return std::holds_alternative<Map>(v); }

    /// The value when it has that type, else the fallback.
    bool toBool(bool fallback = false) const { return isBool() ? std::get<bool>(v) : fallback; }
    double toNumber(double fallback = 0) const
    {
        return isNumber() ? std::get<double>(v) : fallback;
    }
    std::string toText(const std::string& fallback = {}) const
    {
        return isText() ? std::get<std::string>(v) : fallback;
    }
    const List& list() const;
    const Map& map() const;

    bool operator==(const cValue& o) const { return v == o.v; }

    Data v;
};
