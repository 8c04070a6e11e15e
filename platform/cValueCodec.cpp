#include "platform/cValueCodec.h"

#include <charconv>
#include <cstddef>

// Grammar: z | b0 | b1 | n<number>; | t<len>:<bytes> | l<count>:<value>... |
// m<count>:(<len>:<key bytes><value>)...
// Lengths make the form self-delimiting, so texts may hold any byte, separators included.

namespace {

void putCount(std::string& out, std::size_t n)
{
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
    explicit Parser(std::string_view t) : mText(t) {}

    bool done() const { return mPos == mText.size(); }

    std::optional<cValue> value(int depth)
    {
        // Deep nesting only comes from a damaged or hostile file; refuse it instead of
        // exhausting the stack.
        if (depth > 64 || done())
            return std::nullopt;
        const char tag = mText[mPos++];
        switch (tag) {
        case 'z':
            return cValue();
        case 'b': {
            if (done())
                return std::nullopt;
            const char c = mText[mPos++];
            if (c != '0' && c != '1')
                return std::nullopt;
            return cValue(c == '1');
        }
        case 'n': {
            const std::size_t end = mText.find(';', mPos);
            if (end == std::string_view::npos)
                return std::nullopt;
            double d = 0;
            auto [p, ec] = std::from_chars(mText.data() + mPos, mText.data() + end, d);
            if (ec != std::errc() || p != mText.data() + end)
                return std::nullopt;
            mPos = end + 1;
            return cValue(d);
        }
        case 't': {
            auto s = bytes();
            if (!s)
                return std::nullopt;
            return cValue(std::move(*s));
        }
        case 'l': {
            auto n = count();
            if (!n)
                return std::nullopt;
            cValue::List list;
            for (std::size_t i = 0; i < *n; ++i) {
                auto item = value(depth + 1);
                if (!item)
                    return std::nullopt;
                list.push_back(std::move(*item));
            }
            return cValue(std::move(list));
        }
        case 'm': {
            auto n = count();
            if (!n)
                return std::nullopt;
            cValue::Map map;
            for (std::size_t i = 0; i < *n; ++i) {
                auto key = bytes();
                if (!key)
                    return std::nullopt;
                auto item = value(depth + 1);
                if (!item)
                    return std::nullopt;
                map[std::move(*key)] = std::move(*item);
            }
            return cValue(std::move(map));
        }
        default:
            return std::nullopt;
        }
    }

private:
    std::optional<std::size_t> count()
    {
        const std::size_t end = mText.find(':', mPos);
        if (end == std::string_view::npos || end == mPos)
            return std::nullopt;
        std::size_t n = 0;
        auto [p, ec] = std::from_chars(mText.data() + mPos, mText.data() + end, n);
        if (ec != std::errc() || p != mText.data() + end)
            return std::nullopt;
        mPos = end + 1;
        // Every item takes at least one byte: a larger count is damage, not a reason to
        // reserve memory.
        if (n > mText.size() - mPos)
            return std::nullopt;
        return n;
    }

    std::optional<std::string> bytes()
    {
        auto n = count();
        if (!n)
            return std::nullopt;
        std::string s(mText.substr(mPos, *n));
        mPos += *n;
        return s;
    }

    std::string_view mText;
    std::size_t mPos = 0;
};

}  // namespace

std::string cValueCodec::encode(const cValue& value)
{
    std::string out;
    put(out, value);
    return out;
}

std::optional<cValue> cValueCodec::decode(std::string_view text)
{
    Parser p(text);
    auto v = p.value(0);
    if (!v || !p.done())
        return std::nullopt;
    return v;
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
