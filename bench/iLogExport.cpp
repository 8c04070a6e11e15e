/*
 * Writes each logged series to its own CSV file and sums up the outcome in one sentence for the
 * user. The files are made one after another in a single folder; the first one that fails ends the
 * run and supplies the problem and message, otherwise the message names the files written.
 * Sentences are picked by the language set at the moment of the call.
 */
#include "bench/iLogExport.h"

#include "core/cLogCsv.h"
#include "settings/iLoc.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString pick(const char* en, const char* zh, const char* tw)
{
    if (iLoc::LG == "zh")
        return QString::fromUtf8(zh);
    if (iLoc::LG == "tw")
        return QString::fromUtf8(tw);
    return QString::fromUtf8(en);
}

// The slash in the prefix test keeps the match to whole folder names: with home /home/u,
// /home/u/lab becomes ~/lab while /home/u2 stays as it is.
QString shown(const QString& path)
{
    QString p = QDir::cleanPath(path);
    const QString home = QDir::homePath();
    if (!home.isEmpty() && home != QLatin1String("/")
        && (p == home || p.startsWith(home + QLatin1Char('/'))))
        p = QLatin1Char('~') + p.mid(home.size());
    return QDir::toNativeSeparators(p);
}

} // namespace

QString iLogExport::documentsDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

iLogExport iLogExport::csv(const std::vector<const cLogger::cSeries*>& series, const QString& dir)
{
    iLogExport out;
    const QString folder = dir.isEmpty() ? documentsDir() : dir;
    for (const cLogger::cSeries* s : series) {
        // Null series are skipped without counting as failures, so a list of nothing but nulls
        // ends with the "No vessel is logged" message.
        if (!s)
            continue;
        const std::string stem = cLogCsv::fileStem(s->display.empty() ? s->vessel : s->display);
        const cNewFile f = cNewFile::write(folder, QString::fromStdString(stem),
            QStringLiteral("csv"), QByteArray::fromStdString(cLogCsv::text(*s)));
        if (!f.ok()) {
            out.problem = f.problem;
            out.message = problemText(f.problem, folder);
            return out;
        }
        out.written << f.path;
    }
    out.message = writtenText(out.written);
    return out;
}

QString iLogExport::problemText(cNewFile::Problem problem, const QString& dir)
{
    const QString d = shown(dir.isEmpty() ? documentsDir() : dir);
    switch (problem) {
    case cNewFile::Problem::None:
        return {};
    case cNewFile::Problem::ReadOnly:
        return pick(
            "Nothing was saved: the folder %1 is read-only. Make it writable and try again.",
            "没有保存：文件夹 %1 是只读的。请使其可写后再试。",
            "沒有儲存：資料夾 %1 是唯讀的。請使其可寫入後再試。")
            .arg(d);
    case cNewFile::Problem::NoFolder:
        return pick("Nothing was saved: the folder %1 does not exist and cannot be made.",
            "没有保存：文件夹 %1 不存在，也无法创建。", "沒有儲存：資料夾 %1 不存在，也無法建立。")
            .arg(d);
    // Failed leaves the switch for the general sentence below.
    case cNewFile::Problem::Failed:
        break;
    }
    return pick("Nothing was saved: the file could not be written in %1 (is the disk full?).",
        "没有保存：无法在 %1 中写入文件（磁盘已满？）。",
        "沒有儲存：無法在 %1 中寫入檔案（磁碟已滿？）。")
        .arg(d);
}

QString iLogExport::writtenText(const QStringList& paths)
{
    if (paths.isEmpty())
        return pick("No vessel is logged: nothing to export.",
            "没有记录中的容器：没有可导出的内容。", "沒有記錄中的容器：沒有可匯出的內容。");
    QStringList names;
    for (const QString& p : paths)
        names << QFileInfo(p).fileName();
    // The folder is read from the first path alone, which holds because csv puts all its files in
    // one folder.
    return pick("Saved in %1: %2", "已保存到 %1：%2", "已儲存到 %1：%2")
        .arg(shown(QFileInfo(paths.front()).absolutePath()), names.join(QStringLiteral(", ")));
}
