// labsim: reads a lab save code or a .kolbrin lab file (docs/lab-file.md) from a file or standard
// input, runs the whole app offscreen for
// --ticks N (default 600) with a fixed seed, and prints JSON: the resulting save code, every
// vessel with its display name, type, mean temperature, pH, whether it exploded and its portions,
// the reaction ids noted in order, and the report's plain lines. --png FILE writes the last frame;
// --ignite N holds the igniter to every vessel for the first N ticks. --log VESSEL (a record name
// such as id1 or a display name, repeatable) logs that vessel from the start, and --csv DIR writes
// the CSV of each logged vessel into DIR, as the graph panel's export does (every vessel when no
// --log is given); the files written are listed under "csv".
//
//   labsim lab.txt --ticks 1200 --png end.png
//   labsim share/kolbrin/labs/unknown-salt.kolbrin
//   echo '$$0$25$1$1$1' | labsim --ticks 60
//   labsim titration.txt --log id1 --log id2 --csv out/

#include "app/AppMain.h"
#include "bench/cLabFile.h"
#include "bench/iLab.h"
#include "bench/iLogExport.h"
#include "bench/vessel/iDevice.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cLabCode.h"
#include "core/cMatter.h"
#include "core/cTransfer.h"
#include "platform/cFixedClock.h"
#include "platform/cMemoryFileReader.h"
#include "platform/cMemoryStore.h"
#include "platform/iRandom.h"
#include "platform/qt/ArtCache.h"
#include "platform/qt/cAppPaths.h"
#include "platform/qt/cSoundRecorder.h"
#include "report/iReport.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr,
        "usage: labsim [FILE|-] [--ticks N] [--seed S] [--png FILE] [--ignite N]\n"
        "              [--log VESSEL]... [--csv DIR]\n"
        "  reads a lab save code or a .kolbrin lab file (standard input without FILE or\n"
        "  with -), runs it\n"
        "  offscreen for N ticks (default 600) and prints the result as JSON;\n"
        "  --ignite N holds the igniter to every vessel for the first N ticks;\n"
        "  --log VESSEL logs a vessel (record or display name) and --csv DIR writes each\n"
        "  logged vessel's readings as CSV into DIR (every vessel without --log)\n");
    return 2;
}

// Wraps the text in quotes and escapes what JSON forbids inside a string. Bytes from 0x80 up are
// copied unchanged, so UTF-8 input stays UTF-8.
std::string jsonText(const std::string& s)
{
    std::string out = "\"";
    // The unsigned type matters: as a signed char, a UTF-8 byte would be negative, pass the `c <
    // 0x20` test below and be escaped as a control character.
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char b[8];
                std::snprintf(b, sizeof b, "\\u%04x", c);
                out += b;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// JSON has no NaN or infinity, so those become null. main relies on this by passing NAN for a
// vessel without a device.
std::string jsonNumber(double v)
{
    return std::isfinite(v) ? cLabCode::number(v) : "null";
}

/// The rendered report without its markup, one entry per line.
std::vector<std::string> plainLines(const std::string& rich)
{
    // Starts with one empty line, so `lines.back()` is valid before the first newline and for
    // empty input.
    std::vector<std::string> lines(1);
    bool tag = false;
    for (char c : rich) {
        if (c == '<')
            tag = true;
        else if (c == '>')
            tag = false;
        else if (!tag && c == '\n')
            lines.emplace_back();
        else if (!tag)
            lines.back() += c;
    }
    // Entities are decoded after the tags are gone; the other way round, a decoded "&lt;" would be
    // taken for the start of a tag.
    std::vector<std::string> out;
    for (std::string& l : lines) {
        // "&amp;" comes last so that nothing is decoded twice: "&amp;lt;" ends as the text "&lt;",
        // not as "<". Stepping past the replacement does the same for "&amp;amp;", which ends as
        // "&amp;".
        for (const auto& [from, to] : { std::pair<std::string, std::string> { "&lt;", "<" },
                 { "&gt;", ">" }, { "&quot;", "\"" }, { "&#39;", "'" }, { "&amp;", "&" } })
            for (std::size_t at = 0; (at = l.find(from, at)) != std::string::npos; at += to.size())
                l.replace(at, from.size(), to);
        // Drops blank lines, including those that held nothing but markup.
        if (!l.empty())
            out.push_back(l);
    }
    return out;
}

// Loads one table into the in-memory reader. The content is filed under `path` alone, without
// `dir`. Returns false if the file cannot be opened, and then adds nothing.
bool readTable(cMemoryFileReader& files, const QString& dir, const char* path)
{
    QFile f(dir + QString::fromLatin1(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    files.add(path, f.readAll().toStdString());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::string input = "-", png, csvDir;
    std::vector<std::string> logNames;
    long ticks = 600;
    long igniteTicks = 0;
    std::uint64_t seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--ticks") {
            const char* v = value();
            char* end = nullptr;
            ticks = v ? std::strtol(v, &end, 10) : -1;
            if (!v || *end || ticks < 0)
                return usage();
        } else if (a == "--ignite") {
            const char* v = value();
            char* end = nullptr;
            igniteTicks = v ? std::strtol(v, &end, 10) : -1;
            if (!v || *end || igniteTicks < 0)
                return usage();
        } else if (a == "--seed") {
            const char* v = value();
            char* end = nullptr;
            seed = v ? std::strtoull(v, &end, 10) : 0;
            if (!v || *end)
                return usage();
        } else if (a == "--log") {
            const char* v = value();
            if (!v || !*v)
                return usage();
            logNames.emplace_back(v);
        } else if (a == "--csv") {
            const char* v = value();
            if (!v || !*v)
                return usage();
            csvDir = v;
        } else if (a == "--png") {
            const char* v = value();
            if (!v)
                return usage();
            png = v;
        } else if (a == "-h" || a == "--help") {
            return usage();
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            return usage();
        } else {
            input = a;
        }
    }

    std::string code;
    if (input == "-") {
        code.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        QFile f(QString::fromStdString(input));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "labsim: cannot read %s\n", input.c_str());
            return 1;
        }
        code = f.readAll().toStdString();
    }
    while (!code.empty() && (code.back() == '\n' || code.back() == '\r'))
        code.pop_back();

    // Offscreen, whatever the shell has: labsim never opens a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);

    // Everything the app would keep on disk lives in memory: the run leaves no trace.
    cMemoryStore stores;
    stores.open("KolbrinWelcome3").set("pass", cValue(1));
    cMemoryFileReader files;
    const QString data = cAppPaths::dataDir();
    for (const char* t : { "/CSV/cdb.csv", "/CSV/odb.csv", "/CSV/rdb.csv", "/CSV/ordb.csv" })
        if (!readTable(files, data, t)) {
            std::fprintf(stderr, "labsim: cannot read the table %s%s\n", qPrintable(data), t);
            return 1;
        }
    cSeededRandom random(seed);
    cFixedClock clock;
    cSoundRecorder sound;
    AppMain app(cPlatform { stores, files, random, clock }, "en_US");
    app.art().setRoot(data + QStringLiteral("/assets"));
    app.Sounder = &sound;
    app.start();
    // The tables arrive now, in order; the last one asks for the stored lab, of which there is
    // none: the given code is read the same way right after.
    files.deliverAll();
    iLab& lab = *app.myLab;
    cDomain& dm = *app.myDomain;
    if (!lab.iLoaded()) {
        std::fprintf(stderr, "labsim: the tables did not load\n");
        return 1;
    }
    // A lab file (a JSON object) opens as the app opens one: its settings and labels with it.
    const std::size_t first = code.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    int skipped = 0;
    std::string title;
    if (first != std::string::npos && code[first] == '{') {
        const cLabFileReading r = cLabFile::read(QByteArray::fromStdString(code));
        if (!r.ok()) {
            std::fprintf(
                stderr, "labsim: %s is not a lab file this version can read\n", input.c_str());
            return 1;
        }
        title = r.file.title;
        skipped = lab.iOpenLab(r.file, input) + static_cast<int>(r.leftOut.size());
    } else {
        skipped = lab.iLoadMain(code);
    }

    // The vessels to log, by record name or display name; with --csv alone, every vessel.
    std::vector<std::string> logged; // model names, in the order asked
    auto logVessel = [&](iDevice* v) {
        const auto dev = v ? v->device() : nullptr;
        if (!dev || !dm.cLog.start(dev))
            return false;
        if (std::find(logged.begin(), logged.end(), dev->cName) == logged.end())
            logged.push_back(dev->cName);
        return true;
    };
    for (const std::string& name : logNames) {
        iDevice* found = nullptr;
        for (const auto& e : lab.entries())
            if (auto* v = qobject_cast<iDevice*>(e.data());
                v && v->iLife && (v->iName == name || v->iUID() == name))
                found = v;
        if (!logVessel(found)) {
            std::fprintf(stderr, "labsim: no vessel %s on the bench\n", name.c_str());
            return 1;
        }
    }
    if (logNames.empty() && !csvDir.empty())
        for (const auto& e : lab.entries())
            if (auto* v = qobject_cast<iDevice*>(e.data()); v && v->iLife)
                logVessel(v);

    std::vector<std::string> noted;
    for (long t = 0; t < ticks; ++t) {
        if (t < igniteTicks)
            for (const auto& e : lab.entries())
                if (auto* v = qobject_cast<iDevice*>(e.data()); v && v->iLife)
                    if (const auto dev = v->device())
                        cTransfer::ignite(*dev);
        app.tick();
        if (!dm.cFmlBoxId.empty() && (noted.empty() || noted.back() != dm.cFmlBoxId))
            noted.push_back(dm.cFmlBoxId);
        if (t % 64 == 0)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QStringList csvFiles;
    if (!csvDir.empty()) {
        std::vector<const cLogger::cSeries*> series;
        for (const std::string& name : logged)
            series.push_back(dm.cLog.find(name));
        const iLogExport written = iLogExport::csv(series, QString::fromStdString(csvDir));
        if (!written.ok()) {
            std::fprintf(stderr, "labsim: %s\n", qPrintable(written.message));
            return 1;
        }
        csvFiles = written.written;
    }

    std::string out = "{\n  \"ticks\": " + std::to_string(ticks) + ",\n  \"seed\": "
        + std::to_string(seed) + ",\n  \"skipped\": " + std::to_string(skipped) + ",\n  \"title\": "
        + jsonText(title) + ",\n  \"code\": " + jsonText(lab.iCode()) + ",\n  \"vessels\": [";
    bool firstVessel = true;
    for (const auto& e : lab.entries()) {
        auto* v = qobject_cast<iDevice*>(e.data());
        if (!v || !(v->iLife || v->iIsExp))
            continue;
        const auto dev = v->device();
        out += firstVessel ? "\n" : ",\n";
        firstVessel = false;
        out += "    {\"name\": " + jsonText(v->iName) + ", \"display\": " + jsonText(v->iUID())
            + ", \"unknown\": " + (v->iUnknown ? "true" : "false") + ", \"type\": "
            + jsonText(v->iType) + ", \"temperature\": " + jsonNumber(dev ? dev->cGetTemp() : NAN)
            + ", \"pH\": " + jsonNumber(dev ? dev->cGetpH() : NAN)
            + ", \"exploded\": " + (v->iIsExp ? "true" : "false") + ", \"portions\": [";
        bool firstPortion = true;
        if (dev && dev->cMt)
            for (const auto& p : dev->cMt->cStack) {
                if (!p || !p->cLife)
                    continue;
                out += firstPortion ? "\n" : ",\n";
                firstPortion = false;
                out += "      {\"name\": " + jsonText(p->cName) + ", \"state\": "
                    + std::to_string(p->cState) + ", \"mass\": " + jsonNumber(p->cMass)
                    + ", \"temperature\": " + jsonNumber(p->cTemp) + ", \"depth\": "
                    + std::to_string(p->cDepth) + ", \"volume\": " + jsonNumber(p->cVol) + "}";
            }
        out += firstPortion ? "]}" : "\n    ]}";
    }
    out += firstVessel ? "],\n" : "\n  ],\n";
    out += "  \"reactions\": [";
    for (std::size_t i = 0; i < noted.size(); ++i)
        out += (i ? ", " : "") + jsonText(noted[i]);
    out += "],\n  \"csv\": [";
    for (qsizetype i = 0; i < csvFiles.size(); ++i)
        out += (i ? ", " : "") + jsonText(csvFiles[i].toStdString());
    out += "],\n  \"report\": [";
    const auto lines = plainLines(lab.myReport->DoReport());
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += std::string(i ? ",\n" : "\n") + "    " + jsonText(lines[i]);
    out += lines.empty() ? "]\n}\n" : "\n  ]\n}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);

    if (!png.empty()) {
        QImage img(1024, 768, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            app.scene().render(&p, QRectF(0, 0, 1024, 768), QRectF(0, 0, 1024, 768));
        }
        if (!img.save(QString::fromStdString(png))) {
            std::fprintf(stderr, "labsim: cannot write %s\n", png.c_str());
            return 1;
        }
    }
    return 0;
}
