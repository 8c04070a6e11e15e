#pragma once
// A prepared lab as a document: the `.kolbrin` file. A small JSON object (Qt's own JSON classes)
// around the lab save code: the format's version, the app that wrote it, the settings the lab
// needs, an optional title and worksheet text, and optional labels of vessels (an unknown sample
// shows its label instead of what it holds). The reader is as tolerant as the save-code reader:
// unknown fields are passed over, a damaged field is left out and named, and only a file that is
// not a lab at all, or one of a newer major version, is refused. Format and the treatment of
// damaged files: docs/lab-file.md.

#include <QByteArray>

#include <cstddef>
#include <string>
#include <vector>

struct cLabFileReading;

class cLabFile {
public:
    static constexpr int kMajor = 1; ///< the format's major version; a reader refuses newer ones
    static constexpr int kMinor = 0; ///< the format's minor version; newer ones read as this one
    /// Larger files are refused unread (a full lab with a long worksheet is well under 1 MB).
    static constexpr qsizetype kMaxBytes = 8 * 1024 * 1024;
    static constexpr std::size_t kMaxTitle = 200; ///< characters of the title; longer is cut
    static constexpr std::size_t kMaxWorksheet = 20000; ///< characters of the worksheet text
    static constexpr std::size_t kMaxLabel = 40; ///< characters of a vessel's label
    static constexpr std::size_t kMaxLabels = 256; ///< vessel labels (as many as records)
    static constexpr const char* kSuffix = "kolbrin"; ///< the file name's suffix, without dot
    static constexpr const char* kMimeType = "application/x-kolbrin-lab";

    /// A vessel's label: shown instead of its display name, and with `unknown` also instead of
    /// the names of what it holds (an unknown sample).
    struct Label {
        std::string vessel; ///< registry name of the vessel in the code ("id3")
        std::string text; ///< the label ("Sample A"), plain text, never empty
        bool unknown = false; ///< an unknown sample: its contents' names stay hidden
        bool operator==(const Label&) const = default;
    };

    std::string code; ///< the lab save code (docs/save-code.md)
    std::string title; ///< plain text, "" for none
    std::string worksheet; ///< plain text with line breaks, "" for none
    std::vector<Label> labels;
    std::string writer; ///< the app that wrote the file ("Kolbrin 0.1.0"); read, not used
    // The settings, each with whether the file had it usable; over the code's own sections.
    bool hasSTemp = false;
    double sTemp = 25; ///< room temperature in °C, -90 ... 200
    bool hasSAtmN = false;
    int sAtmN = 1; ///< atmosphere preset 1 ... 7
    bool hasCSpeed = false;
    double cSpeed = 1; ///< time speed: 0, 0.5, 1, 2 or 4
    bool hasSExp = false;
    bool sExp = true; ///< explosions on

    /// The label of that vessel, null for none.
    const Label* labelOf(const std::string& vessel) const;

    enum class Status {
        Ok, ///< read; `leftOut` and `shortened` name what did not come whole
        TooLarge, ///< more than kMaxBytes
        NotJson, ///< empty, or not JSON text
        NotLab, ///< JSON, but no lab: not an object, another format, or no save code
        Newer, ///< a newer major version than this reader's
    };
    using Reading = cLabFileReading;

    /// Reads a file's bytes. Never throws; see Status and docs/lab-file.md.
    static Reading read(const QByteArray& bytes);
    /// The file's text: indented JSON in UTF-8, ending in a line break.
    QByteArray json() const;
    /// "Kolbrin" and the version of this build.
    static std::string appVersion();

    /// A text for showing as plain text: blanks at both ends trimmed, control characters
    /// dropped (line breaks and tabs kept where `lines`), cut to `limit` characters; `cut` says
    /// whether it was cut.
    static std::string plain(const std::string& text, std::size_t limit, bool lines, bool* cut);
};

/// What a reading of a lab file found.
struct cLabFileReading {
    cLabFile::Status status = cLabFile::Status::NotJson;
    cLabFile file;
    /// Fields that were not usable and were left out, by their place in the file
    /// ("settings.speed", "vessels.id3", "title").
    std::vector<std::string> leftOut;
    /// Texts that were longer than their limit and were cut ("worksheet").
    std::vector<std::string> shortened;
    int major = 0; ///< the file's major version (for the message of a newer one)
    bool ok() const { return status == cLabFile::Status::Ok; }
};
