/*
 * Turns a lab document into JSON text and back. Reading passes fixed gates in order: size, JSON
 * syntax, object and format, version, save code; a failure there sets a status and returns with
 * the file still empty. After the last gate the status stays Ok, and a damaged field only keeps
 * its default and has its place noted in the result. Title, worksheet, writer and labels go
 * through one filter that strips and cuts them. Writing leaves out settings that were not set, so
 * defaults do not turn into settings.
 */
#include "bench/cLabFile.h"

#include "core/cLabCode.h"
#include "core/cLimits.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

#ifndef KOLBRIN_VERSION
#define KOLBRIN_VERSION "0"
#endif

namespace {

constexpr const char* kFormat = "kolbrin-lab";

/// A vessel's registry name as the save code takes it: 1 ... 64 characters, no blanks or
/// control characters.
bool goodVesselName(const QString& name)
{
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) > cLabCode::kMaxName)
        return false;
    return std::none_of(name.begin(), name.end(),
        [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
}

/// The major and minor number of a version field: "1.0", "1" or a JSON number; false when it
/// is none of these.
bool readVersion(const QJsonValue& v, int& major, int& minor)
{
    // Set first because the number form and a bare "1" never reach the minor part: 1.7 as a JSON
    // number gives major 1, minor 0.
    minor = 0;
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (!std::isfinite(d) || d < 0 || d > 1e6)
            return false;
        major = static_cast<int>(std::floor(d));
        return true;
    }
    if (!v.isString())
        return false;
    const QStringList parts = v.toString().split(QLatin1Char('.'));
    // Splitting an empty string still gives one part, which toInt then refuses. A third part is
    // allowed but not looked at: "1.2.3" gives 1 and 2.
    if (parts.isEmpty() || parts.size() > 3)
        return false;
    bool ok = false;
    major = parts[0].toInt(&ok);
    if (!ok || major < 0)
        return false;
    if (parts.size() > 1) {
        minor = parts[1].toInt(&ok);
        if (!ok || minor < 0)
            return false;
    }
    return true;
}

} // namespace

const cLabFile::Label* cLabFile::labelOf(const std::string& vessel) const
{
    for (const Label& l : labels)
        if (l.vessel == vessel)
            return &l;
    return nullptr;
}

std::string cLabFile::appVersion()
{
    return std::string("Kolbrin ") + KOLBRIN_VERSION;
}

// Walks the UTF-16 units once and counts only what it keeps: with limit 3, "abc" followed by a
// control character is not cut, while "abcd" is. Trimming comes last, so blanks at the front use
// up part of the limit.
std::string cLabFile::plain(const std::string& text, std::size_t limit, bool lines, bool* cut)
{
    const QString in = QString::fromStdString(text);
    QString out;
    out.reserve(std::min<qsizetype>(in.size(), static_cast<qsizetype>(limit) + 1));
    bool over = false;
    std::size_t n = 0;
    for (qsizetype i = 0; i < in.size(); ++i) {
        QChar c = in[i];
        if (c == QLatin1Char('\r')) {
            // A Windows line end is one line break; a lone carriage return is one too.
            if (i + 1 < in.size() && in[i + 1] == QLatin1Char('\n'))
                continue;
            c = QLatin1Char('\n');
        }
        // Line feed and tab are control characters themselves, so they are singled out before the
        // category test would drop them. In single-line text they become a blank, which keeps the
        // words on both sides apart.
        const bool lineChar = c == QLatin1Char('\n') || c == QLatin1Char('\t');
        if (lineChar && !lines)
            c = QLatin1Char(' ');
        else if (!lineChar
            && (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
                || c.unicode() == 0xfffd))
            continue;
        // Reached only by a character worth keeping, so dropped ones cannot set the flag. A pair
        // is not split here: its high half leaves n unchanged, so the low half still finds room.
        if (n == limit) {
            over = true;
            break;
        }
        // A pair of surrogates is one character.
        out += c;
        if (!c.isHighSurrogate())
            ++n;
    }
    if (!out.isEmpty() && out.back().isHighSurrogate())
        out.chop(1);
    if (cut)
        *cut = over;
    return out.trimmed().toStdString();
}

cLabFileReading cLabFile::read(const QByteArray& bytes)
{
    Reading r;
    if (bytes.size() > kMaxBytes) {
        r.status = Status::TooLarge;
        return r;
    }
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || doc.isNull()) {
        r.status = Status::NotJson;
        return r;
    }
    if (!doc.isObject()) {
        r.status = Status::NotLab;
        return r;
    }
    const QJsonObject o = doc.object();
    // A document without a format field is let through and judged by its code field. A format that
    // is not a string does not match and is refused.
    if (o.contains(QLatin1String("format"))
        && o.value(QLatin1String("format")).toString() != QLatin1String(kFormat)) {
        r.status = Status::NotLab;
        return r;
    }
    // The version decides before anything else is read: a newer major format may mean anything.
    int major = kMajor, minor = kMinor;
    // An absent version also counts as unreadable: it is noted and the document is read as major
    // 1. A higher minor such as "1.7" goes on, while "2.0" stops below as Newer.
    if (!readVersion(o.value(QLatin1String("version")), major, minor)) {
        r.leftOut.emplace_back("version");
        // readVersion may have written a number before it gave up, so the default is put back.
        major = kMajor;
    }
    r.major = major;
    if (major > kMajor) {
        r.status = Status::Newer;
        return r;
    }
    const QJsonValue code = o.value(QLatin1String("code"));
    if (!code.isString()) {
        r.status = Status::NotLab;
        return r;
    }
    r.status = Status::Ok;
    cLabFile& f = r.file;
    // A byte-order mark means nothing inside a code (and does not survive Qt's JSON writer).
    f.code = code.toString().remove(QChar(0xFEFF)).toStdString();

    // An absent or null field is passed over in silence; any other type than a string is noted
    // under its key, and the target keeps its default.
    auto text_ = [&](const char* key, std::size_t limit, bool lines, std::string& into) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return;
        if (!v.isString()) {
            r.leftOut.emplace_back(key);
            return;
        }
        bool cut = false;
        into = plain(v.toString().toStdString(), limit, lines, &cut);
        if (cut)
            r.shortened.emplace_back(key);
    };
    text_("title", kMaxTitle, false, f.title);
    text_("worksheet", kMaxWorksheet, true, f.worksheet);
    text_("app", kMaxTitle, false, f.writer);

    const QJsonValue settings = o.value(QLatin1String("settings"));
    if (settings.isObject()) {
        const QJsonObject s = settings.toObject();
        // take both judges and stores the value; when it returns false the field is noted. Each
        // flag is set in the same step as its value, so a false flag goes with an untouched
        // default. Unlike in the texts above, null is noted as unusable.
        auto number = [&](const char* key, auto&& take) {
            const QJsonValue v = s.value(QLatin1String(key));
            if (v.isUndefined())
                return;
            if (!v.isDouble() || !std::isfinite(v.toDouble()) || !take(v.toDouble()))
                r.leftOut.push_back(std::string("settings.") + key);
        };
        number("roomTemperature", [&](double t) {
            // Held to the settings screen's range, as the save code's reader holds it.
            f.sTemp = std::clamp(t, cLimits::kRoomMin, cLimits::kRoomMax);
            return f.hasSTemp = true;
        });
        number("atmosphere", [&](double a) {
            // Refused rather than rounded or clamped: 2.5 and 8 both leave the preset at its
            // default.
            if (a < 1 || a > 7 || std::floor(a) != a)
                return false;
            f.sAtmN = static_cast<int>(a);
            return f.hasSAtmN = true;
        });
        number("speed", [&](double v) {
            if (v != 0 && v != 0.5 && v != 1 && v != 2 && v != 4)
                return false;
            f.cSpeed = v;
            return f.hasCSpeed = true;
        });
        const QJsonValue e = s.value(QLatin1String("explosions"));
        if (e.isBool()) {
            f.sExp = e.toBool();
            f.hasSExp = true;
        } else if (!e.isUndefined()) {
            r.leftOut.emplace_back("settings.explosions");
        }
    } else if (!settings.isUndefined() && !settings.isNull()) {
        r.leftOut.emplace_back("settings");
    }

    const QJsonValue vessels = o.value(QLatin1String("vessels"));
    if (vessels.isObject()) {
        const QJsonObject vs = vessels.toObject();
        // QJsonObject runs through its keys in sorted order, not file order, so past kMaxLabels it
        // is the later names that are left out ("id10" comes before "id2").
        for (auto it = vs.begin(); it != vs.end(); ++it) {
            const std::string place = "vessels." + it.key().toStdString();
            const QJsonObject v = it.value().toObject();
            const QJsonValue unknown = v.value(QLatin1String("unknown"));
            bool cut = false;
            Label l;
            l.vessel = it.key().toStdString();
            l.text = plain(
                v.value(QLatin1String("label")).toString().toStdString(), kMaxLabel, false, &cut);
            l.unknown = unknown.toBool(false);
            // Tested after filtering, so a label of blanks only is empty by now. A refused entry
            // skips the note about cutting and so appears in one list at most.
            if (!it.value().isObject() || !goodVesselName(it.key()) || l.text.empty()
                || !(unknown.isUndefined() || unknown.isBool()) || f.labels.size() >= kMaxLabels) {
                r.leftOut.push_back(place);
                continue;
            }
            if (cut)
                r.shortened.push_back(place);
            f.labels.push_back(std::move(l));
        }
    } else if (!vessels.isUndefined() && !vessels.isNull()) {
        r.leftOut.emplace_back("vessels");
    }
    return r;
}

QByteArray cLabFile::json() const
{
    QJsonObject o;
    o.insert(QLatin1String("format"), QLatin1String(kFormat));
    o.insert(QLatin1String("version"), QStringLiteral("%1.%2").arg(kMajor).arg(kMinor));
    // A document that was read and is written again keeps the app name it came with; this build's
    // name goes in only where there is none.
    o.insert(QLatin1String("app"), QString::fromStdString(writer.empty() ? appVersion() : writer));
    if (!title.empty())
        o.insert(QLatin1String("title"), QString::fromStdString(title));
    if (!worksheet.empty())
        o.insert(QLatin1String("worksheet"), QString::fromStdString(worksheet));
    QJsonObject s;
    if (hasSTemp)
        s.insert(QLatin1String("roomTemperature"), sTemp);
    if (hasSAtmN)
        s.insert(QLatin1String("atmosphere"), sAtmN);
    if (hasCSpeed)
        s.insert(QLatin1String("speed"), cSpeed);
    if (hasSExp)
        s.insert(QLatin1String("explosions"), sExp);
    o.insert(QLatin1String("settings"), s);
    if (!labels.empty()) {
        QJsonObject vs;
        for (const Label& l : labels) {
            QJsonObject v;
            v.insert(QLatin1String("label"), QString::fromStdString(l.text));
            if (l.unknown)
                v.insert(QLatin1String("unknown"), true);
            vs.insert(QString::fromStdString(l.vessel), v);
        }
        o.insert(QLatin1String("vessels"), vs);
    }
    o.insert(QLatin1String("code"), QString::fromStdString(code));
    // QJsonObject sorts its keys, so the order of the inserts above does not show in the text: app
    // comes first, then code.
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}
