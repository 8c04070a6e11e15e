/*
 * Writes a value tree as tagged, length-prefixed text and reads it back. put() recurses over the
 * tree and appends to one string; Parser walks the text with a single position that only moves
 * forward, value() calling itself for items and count() or bytes() for lengths. A list of true and
 * "a:b" becomes l2:b1t3:a:b. decode() accepts the text only when one value uses it up.
 */
#include "platform/cValueCodec.h"

#include <charconv>
#include <cstddef>

// Grammar: z | b0 | b1 | n<number>; | t<len>:<bytes> | l<count>:<value>... |
// m<count>:(<len>:<key bytes><value>)...
// Lengths make the form self-delimiting, so texts may hold any byte, separators included.

namespace {

void putCount(std::string& out, std::size_t n)
{
    // A 64-bit count has at most 20 digits, so 24 bytes suffice and `ec` needs no check.
    char buf[24];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, p);
    out += ':';
}

void put(std::string& out, const cValue& v)
{
    if (v.isBool()) {
        out += v.toBool() ? "b1" : "b0";
    } else if (v.isNumber()) {
        // Without a precision, to_chars gives the shortest text that reads back as the same
        // double, at most 24 characters; 0.1 becomes n0.1; in any locale.
        char buf[40];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v.toNumber());
        out += 'n';
        out.append(buf, p);
        out += ';';
    } else if (v.isText()) {
        const std::string& s = std::get<std::string>(v.v);
        out += 't';
        putCount(out, s.size());
        out += s;
    } else if (v.isList()) {
        out += 'l';
        putCount(out, v.list().size());
        for (const cValue& item : v.list())
            put(out, item);
    } else if (v.isMap()) {
        out += 'm';
        putCount(out, v.map().size());
        // A key is always text, so it carries no tag: {"a": 1} becomes m1:1:an1;.
        for (const auto& [k, item] : v.map()) {
            putCount(out, k.size());
            out += k;
            put(out, item);
        }
    } else {
        out += 'z';
    }
}

class Parser {
public:
    explicit Parser(std::string_view t)
        : mText(t)
    {
    }

    bool done() const { return mPos == mText.size(); }

    /// Reads one value into `out`; false when the text is damaged.
    bool value(int depth, cValue& out)
    {
        // Deep nesting only comes from a damaged or hostile file; refuse it instead of
        // exhausting the stack.
        if (depth > 64 || done())
            return false;
        const char tag = mText[mPos++];
        switch (tag) {
        case 'z':
            out = cValue();
            return true;
        case 'b': {
            if (done())
                return false;
            const char c = mText[mPos++];
            if (c != '0' && c != '1')
                return false;
            out = cValue(c == '1');
            return true;
        }
        case 'n': {
            const std::size_t end = mText.find(';', mPos);
            if (end == std::string_view::npos)
                return false;
            // The number must fill everything up to the semicolon, so n1x; and n; are both
            // refused.
            double d = 0;
            auto [p, ec] = std::from_chars(mText.data() + mPos, mText.data() + end, d);
            if (ec != std::errc() || p != mText.data() + end)
                return false;
            mPos = end + 1;
            out = cValue(d);
            return true;
        }
        case 't': {
            std::string s;
            if (!bytes(s))
                return false;
            out = cValue(std::move(s));
            return true;
        }
        case 'l': {
            std::size_t n = 0;
            if (!count(n))
                return false;
            cValue::List list;
            for (std::size_t i = 0; i < n; ++i) {
                // The item is parsed straight into its slot; on failure the partial list is
                // dropped with this call.
                list.emplace_back();
                if (!value(depth + 1, list.back()))
                    return false;
            }
            out = cValue(std::move(list));
            return true;
        }
        case 'm': {
            std::size_t n = 0;
            if (!count(n))
                return false;
            cValue::Map map;
            for (std::size_t i = 0; i < n; ++i) {
                std::string key;
                if (!bytes(key))
                    return false;
                // A repeated key reuses its slot, so the last value wins and the map ends up
                // smaller than the count.
                if (!value(depth + 1, map[key]))
                    return false;
            }
            out = cValue(std::move(map));
            return true;
        }
        default:
            return false;
        }
    }

private:
    bool count(std::size_t& n)
    {
        // Reads digits up to the next colon. Empty, signed or overflowing counts fail: from_chars
        // takes no minus for an unsigned type and reports what does not fit.
        const std::size_t end = mText.find(':', mPos);
        if (end == std::string_view::npos || end == mPos)
            return false;
        auto [p, ec] = std::from_chars(mText.data() + mPos, mText.data() + end, n);
        if (ec != std::errc() || p != mText.data() + end)
            return false;
        mPos = end + 1;
        // Every item takes at least one byte: a larger count is damage, not a reason to
        // reserve memory.
        return n <= mText.size() - mPos;
    }

    bool bytes(std::string& s)
    {
        std::size_t n = 0;
        // count() has checked that `n` bytes remain, so substr() cannot come up short.
        if (!count(n))
            return false;
        s.assign(mText.substr(mPos, n));
        mPos += n;
        return true;
    }

    std::string_view mText;
    std::size_t mPos = 0;
};

} // namespace

std::string cValueCodec::encode(const cValue& value)
{
    std::string out;
    put(out, value);
    return out;
}

bool cValueCodec::decode(std::string_view text, cValue& out)
{
    Parser p(text);
    // Parsing goes into a local value, so trailing text such as the second z in zz fails before
    // `out` changes.
    cValue v;
    if (!p.value(0, v) || !p.done())
        return false;
    out = std::move(v);
    return true;
}

const char* cValueCodec::typeName(const cValue& value)
{
    if (value.isBool())
        return "bool";
    if (value.isNumber())
        return "number";
    if (value.isText())
        return "text";
    if (value.isList())
        return "list";
    if (value.isMap())
        return "map";
    return "null";
}
