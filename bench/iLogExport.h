#pragma once
// The logger's series written out: one CSV file per vessel (cLogCsv), named after the vessel and
// never over an earlier file, in the Documents folder unless told another; and the words for a
// folder that cannot take them. The graph panel and labsim write through here, so both write the
// same files.

#include "core/cLogger.h"
#include "platform/qt/cNewFile.h"

#include <QString>
#include <QStringList>

#include <vector>

struct iLogExport {
    QStringList written; ///< paths of the files written, in the order of the series
    cNewFile::Problem problem = cNewFile::Problem::None; ///< the first problem met
    QString message; ///< what to tell the user: the files written, or why none could be
    bool ok() const { return problem == cNewFile::Problem::None; }

    /// Writes each series into `dir` (the Documents folder when empty); stops at the first that
    /// cannot be written.
    static iLogExport csv(
        const std::vector<const cLogger::cSeries*>& series, const QString& dir = QString());
    /// The user's Documents folder.
    static QString documentsDir();
    /// The sentence for a folder that could not take a file, in the current language.
    static QString problemText(cNewFile::Problem problem, const QString& dir);
    /// The sentence for files written, in the current language.
    static QString writtenText(const QStringList& paths);
};
