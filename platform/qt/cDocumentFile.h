#pragma once
// A document the user chose (a lab file): read whole with a size limit, and written so that a
// failure never leaves a half-written file behind. Writing goes to a new temporary file beside
// the target (created exclusively, never through a link), flushed to the disk, then renamed over
// the target: a link at the chosen name is replaced, never followed into another place.
// Reading takes regular files only (a pipe or a device would block or never end).

#include <QByteArray>
#include <QString>

class cDocumentFile {
public:
    enum class Problem {
        None,
        Gone, ///< no such file (deleted between the dialog and the read)
        NoAccess, ///< no permission
        NotAFile, ///< a folder, a pipe, a device
        TooLarge, ///< over the limit
        ReadOnly, ///< the folder (or the file system) cannot be written
        NoFolder, ///< the folder to write into does not exist
        DiskFull,
        Failed, ///< any other error (the detail names it)
    };
    struct Result {
        Problem problem = Problem::None;
        QByteArray bytes; ///< what was read
        QString detail; ///< the system's text for the error
        bool ok() const { return problem == Problem::None; }
    };

    /// Reads the file whole; TooLarge when it holds more than `limit` bytes.
    static Result read(const QString& path, qint64 limit);
    /// Writes `bytes` as the file at `path` (temporary file, flush, rename).
    static Result write(const QString& path, const QByteArray& bytes);
};
