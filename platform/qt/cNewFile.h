#pragma once
// Writing a file that never replaces another: an export or a picture gets the first free name of
// "stem.ext", "stem-2.ext", "stem-3.ext", ... in its folder, made new (a name already taken, even
// by a link, is passed over, and a link is never followed), written whole or not at all.

#include <QByteArray>
#include <QString>

struct cNewFile {
    enum class Problem {
        None,
        ReadOnly, ///< the folder cannot be written (permissions, a read-only file system)
        NoFolder, ///< the folder is missing and cannot be made
        Failed, ///< anything else: a full disk, ten thousand names taken
    };
    QString path; ///< where it was written; empty when it was not
    Problem problem = Problem::None;
    bool ok() const { return problem == Problem::None; }

    static cNewFile write(
        const QString& dir, const QString& stem, const QString& ext, const QByteArray& bytes);

    /// Writes `bytes` into a file made new at `path`; false with errno set when it cannot (EEXIST
    /// when anything, a link included, is already there; a link is never followed).
    static bool writeNew(const QString& path, const QByteArray& bytes);
};
