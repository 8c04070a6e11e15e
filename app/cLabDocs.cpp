/*
 * Saves the bench as a lab file, reads labs back from files or the clipboard, and shows the
 * worksheet that came with one. Files reach the bench through openPath, openBytes and open; a
 * paste joins at openBytes, and saving runs from saveAs to saveTo. While the bench has not loaded
 * yet, open parks the lab in mWaiting and tablesIn takes it up again. Outcomes are reported
 * through tell under one notice key, and iProg, run on each tick, takes passing notices down.
 */
#include "app/cLabDocs.h"

#include "app/AppMain.h"
#include "bench/iLab.h"
#include "bench/iNotice.h"
#include "panel/LabTexts.h"
#include "panel/iLabPage.h"
#include "panel/iPan.h"
#include "platform/qt/cAppPaths.h"
#include "platform/qt/cDocumentFile.h"
#include "platform/qt/iBtnCo.h"
#include "settings/ui/movSetting.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace {

// Called from inside the notice's text function, so the sentence is looked up when the notice asks
// for it. A problem without a sentence of its own shows the result's detail as it stands.
QString readCause(const cDocumentFile::Result& r)
{
    using P = cDocumentFile::Problem;
    switch (r.problem) {
    case P::Gone:
        return LabTexts::text(LabText::CauseGone);
    case P::NoAccess:
        return LabTexts::text(LabText::CauseNoAccess);
    case P::NotAFile:
        return LabTexts::text(LabText::CauseNotFile);
    case P::TooLarge:
        return LabTexts::text(LabText::CauseTooLarge);
    default:
        return r.detail;
    }
}

// Unlike readCause, the fallback is a general sentence, and the result's detail is not shown. A
// read-only target, refused access and a missing folder share one sentence.
QString writeCause(const cDocumentFile::Result& r)
{
    using P = cDocumentFile::Problem;
    switch (r.problem) {
    case P::ReadOnly:
    case P::NoAccess:
    case P::NoFolder:
        return LabTexts::text(LabText::CauseFolder);
    case P::DiskFull:
        return LabTexts::text(LabText::CauseFull);
    case P::NotAFile:
        return LabTexts::text(LabText::CauseNotFile);
    default:
        return LabTexts::text(LabText::CauseWrite);
    }
}

// Says why bytes that could be read are still no usable lab. For a newer format the file's major
// number is filled into the sentence; statuses not listed here count as not being a lab.
QString labCause(const cLabFileReading& r)
{
    using S = cLabFile::Status;
    switch (r.status) {
    case S::TooLarge:
        return LabTexts::text(LabText::CauseTooLarge);
    case S::Newer:
        return LabTexts::text(LabText::CauseNewer).arg(r.major);
    default:
        return LabTexts::text(LabText::CauseNotLab);
    }
}

/// Whether a link at `path` leads out of the folder it lies in (a file is never one).
bool linksOut(const QString& path)
{
    const QFileInfo link(path);
    if (!link.isSymLink())
        return false;
    // Both sides are resolved before comparing, so a link higher up in the path does not count,
    // just the last step. In /a, a link to /a/x.txt stays inside, while one to /b/x.txt or
    // /a/sub/x.txt leads out. An empty folder or target, as with a link to nothing, also counts as
    // leading out.
    const QString folder = QFileInfo(link.absolutePath()).canonicalFilePath();
    const QString target = QFileInfo(link.canonicalFilePath()).absolutePath();
    return target.isEmpty() || folder.isEmpty() || target != folder;
}

/// A title as a file name: no folder separators or control characters, at most 80 characters.
QString fileNameOf(const QString& title)
{
    QString out;
    for (const QChar c : title)
        if (!(c == QLatin1Char('/') || c == QLatin1Char('\\')
                || c.category() == QChar::Other_Control || c == QLatin1Char(':')))
            out += c;
    // The cut leaves room for the suffix, which saveAs adds afterwards.
    out = out.trimmed().left(80);
    // Leading dots would make a hidden file. For example "../Acid: base" has become "..Acid base"
    // by now and ends as "Acid base"; a title of dots alone ends empty and becomes "lab".
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    return out.isEmpty() ? QStringLiteral("lab") : out;
}

} // namespace

// Needs the root's bench to exist already, since it hooks into it here. The page's z-value of 150
// puts it over the panel (100) and under the periodic table (200).
cLabDocs::cLabDocs(AppMain& root)
    : mRoot(root)
{
    mPage = new iLabPage(root.pointer());
    mPage->setZValue(150);
    root.scene().addItem(mPage);
    root.myLab->onSheet = [this] { showWorksheet(); };
    // A replaceable step: saveAs and openDialog go through askPath, and treat an unset one like a
    // cancelled dialog.
    askPath = [this](bool save, const QString& proposed) { return defaultDialog(save, proposed); };
}

cLabDocs::~cLabDocs()
{
    // The handler captures this object and the bench lives longer, so it must be taken back before
    // the object goes. AppMain resets the documents before it deletes the bench for the same
    // reason.
    if (mRoot.myLab)
        mRoot.myLab->onSheet = nullptr;
    delete mPage;
}

QString cLabDocs::documentsDir()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder stands in when the system names no documents folder or the named one does
    // not exist.
    return !docs.isEmpty() && QFileInfo(docs).isDir() ? docs : QDir::homePath();
}

QString cLabDocs::shippedLabsDir()
{
    return cAppPaths::dataDir() + QStringLiteral("/labs");
}

QString cLabDocs::shortName(const QString& path)
{
    return QFileInfo(path).fileName();
}

void cLabDocs::tell(std::function<QString()> text, bool passing)
{
    mRoot.myLab->iNote->show(kNotice, std::move(text), true);
    // Setting 0 for a lasting notice also cancels the countdown of an earlier passing one, which
    // would otherwise take the new notice down early under the shared key.
    mNoticeLeft = passing ? kNoticeTicks : 0;
}

QString cLabDocs::notice() const
{
    return mRoot.myLab->iNote->textOf(kNotice);
}

void cLabDocs::iProg()
{
    mPage->iProg();
    // The worksheet entry follows the lab on the bench, so its button is brought up to date on
    // each tick and not at each place that changes the lab.
    if (mRoot.movSet) {
        const auto it = mRoot.movSet->entryButtons.find(kWorksheetEntry);
        if (it != mRoot.movSet->entryButtons.end())
            it->second->setActive(hasWorksheet());
    }
    // A count of 1 drops to 0 and hides the notice in this tick. At 0 the first test fails, so
    // lasting notices are left alone and the count does not go negative.
    if (mNoticeLeft > 0 && --mNoticeLeft == 0)
        mRoot.myLab->iNote->hide(kNotice);
}

// --- the entries ---------------------------------------------------------------------------

std::vector<cLabDocs::Entry> cLabDocs::menuEntries()
{
    // Entries carry a text key and not a finished string, so AppMain can look the words up again
    // after a language switch. The worksheet's name must stay the constant that iProg searches
    // for.
    return {
        { "btnSaveLab", LabText::SaveAs, "save", [this] { saveAs(); } },
        { "btnOpenLab", LabText::Open, "open", [this] { openDialog(); } },
        { "btnCopyLab", LabText::Copy, "copy", [this] { copy(); } },
        { "btnPasteLab", LabText::Paste, "paste", [this] { paste(); } },
        { kWorksheetEntry, LabText::Worksheet, "sheet", [this] { showWorksheet(); } },
    };
}

void cLabDocs::saveAs()
{
    const cLabFile& sheet = mRoot.myLab->iSheet;
    const QString proposed = QDir(documentsDir())
                                 .filePath(fileNameOf(QString::fromStdString(sheet.title))
                                     + QStringLiteral(".") + QLatin1String(cLabFile::kSuffix));
    QString path = askPath ? askPath(true, proposed) : QString();
    if (path.isEmpty())
        return;
    // Just a name with no suffix at all gets one: "acid" is completed, "acid.txt" is kept as
    // typed. This also covers an askPath that is not the built-in dialog.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".") + QLatin1String(cLabFile::kSuffix);
    saveTo(path);
}

void cLabDocs::openDialog()
{
    const QString path = askPath ? askPath(false, documentsDir()) : QString();
    if (!path.isEmpty())
        openPath(path);
}

void cLabDocs::copy()
{
    const QByteArray json = mRoot.myLab->iLabFile().json();
    // The same JSON goes out twice: as text for other programs, and under the lab's own type,
    // which paste prefers. The clipboard takes ownership of the object, so it is not deleted here.
    auto* mime = new QMimeData;
    mime->setText(QString::fromUtf8(json));
    mime->setData(QLatin1String(cLabFile::kMimeType), json);
    QGuiApplication::clipboard()->setMimeData(mime);
    tell([] { return LabTexts::text(LabText::Copied); }, true);
}

void cLabDocs::paste()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QByteArray bytes;
    if (mime && mime->hasFormat(QLatin1String(cLabFile::kMimeType)))
        bytes = mime->data(QLatin1String(cLabFile::kMimeType));
    else if (mime && mime->hasText())
        bytes = mime->text().toUtf8();
    // With neither format on the clipboard the bytes are empty and cLabFile::read decides. The
    // empty name marks a paste and selects the paste wording in openBytes.
    openBytes(bytes, QString(), true);
}

bool cLabDocs::hasWorksheet() const
{
    return !mRoot.myLab->iSheet.worksheet.empty();
}

void cLabDocs::showWorksheet()
{
    const cLabFile& s = mRoot.myLab->iSheet;
    // The bench's onSheet can call this as well as the menu, so the check cannot rest on the
    // button's state.
    if (s.worksheet.empty())
        return;
    mPage->showSheet(QString::fromStdString(s.title.empty() ? std::string() : s.title),
        QString::fromStdString(s.worksheet));
}

// --- opening and saving --------------------------------------------------------------------

bool cLabDocs::openPath(const QString& path, bool confirm)
{
    const QString name = shortName(path);
    // Checked before anything is read, so a link leading out is refused whatever it points to.
    if (linksOut(path)) {
        tell(
            [name] {
                return LabTexts::text(LabText::OpenFailed)
                    .arg(name, LabTexts::text(LabText::CauseLink));
            },
            false);
        return false;
    }
    const cDocumentFile::Result r = cDocumentFile::read(path, cLabFile::kMaxBytes);
    if (!r.ok()) {
        tell([name, r] { return LabTexts::text(LabText::OpenFailed).arg(name, readCause(r)); },
            false);
        return false;
    }
    return openBytes(r.bytes, name, confirm);
}

// True means that the bytes were a readable lab, not that it is on the bench: the question may
// still be open, or the lab may be waiting for the tables.
bool cLabDocs::openBytes(const QByteArray& bytes, const QString& name, bool confirm)
{
    // Shared because the notice's text function and the confirm callback keep using the reading
    // after this call has returned.
    auto reading = std::make_shared<cLabFileReading>(cLabFile::read(bytes));
    if (!reading->ok()) {
        tell(
            [name, reading] {
                const QString cause = labCause(*reading);
                return name.isEmpty() ? LabTexts::text(LabText::PasteFailed).arg(cause)
                                      : LabTexts::text(LabText::OpenFailed).arg(name, cause);
            },
            false);
        return false;
    }
    // The title comes from the file, else from the file's name without its last suffix
    // ("acid.base.txt" gives "acid.base"), else it is the untitled text.
    QString title = QString::fromStdString(reading->file.title);
    if (title.isEmpty())
        title = name.isEmpty() ? LabTexts::text(LabText::Untitled)
                               : QFileInfo(name).completeBaseName();
    // Asks just when there is something on the bench to lose; with iDvNum at 0 the lab opens at
    // once.
    if (confirm && mRoot.myLab->iDvNum > 0) {
        mPage->showConfirm(title, [this, reading, title] { open(reading->file, *reading, title); });
        return true;
    }
    open(reading->file, *reading, title);
    return true;
}

void cLabDocs::open(const cLabFile& file, const cLabFileReading& reading, const QString& title)
{
    if (!mRoot.myLab->iLoaded()) {
        // Keeps a copy of the whole reading, which includes the file. There is one place to wait,
        // so a later lab replaces an earlier one. The bench stays untouched until tablesIn.
        mWaiting = std::make_unique<Waiting>(Waiting { reading, title });
        return;
    }
    mRoot.myLab->iNote->hide(kNotice);
    // As the reset page does: the notebook, the readout and the bench are cleared, the desk
    // sweeps; then the lab comes onto the bench.
    mRoot.pPan->d_ac();
    const int codeLeft = mRoot.myLab->iOpenLab(file, title.toStdString());
    // Adds what the bench could not place to what the reader had already dropped: 2 and 3 give 5.
    // The notice shows this sum and not the length of the name list, which is gathered separately
    // and may be empty.
    const int left = codeLeft + static_cast<int>(reading.leftOut.size());
    if (left == 0)
        return;
    QStringList parts;
    for (const std::string& f : reading.leftOut)
        parts << QString::fromStdString(f);
    for (const std::string& c : mRoot.myLab->iLeftChemicals())
        parts << QString::fromStdString(c);
    tell(
        [left, parts] {
            return LabTexts::text(LabText::LeftOut)
                .arg(left)
                .arg(parts.isEmpty()
                        ? QString()
                        : QStringLiteral(" (%1)").arg(parts.join(QStringLiteral(", "))));
        },
        false);
}

void cLabDocs::tablesIn()
{
    if (!mWaiting || !mRoot.myLab->iLoaded())
        return;
    // Moving it out empties mWaiting, so a second call finds nothing to open. Shared ownership
    // lets the confirm callback hold the lab until the question is answered.
    auto w = std::shared_ptr<Waiting>(std::move(mWaiting));
    // The stored lab just came back: it is not replaced without asking.
    if (mRoot.myLab->iDvNum > 0)
        mPage->showConfirm(w->title, [this, w] { open(w->reading.file, w->reading, w->title); });
    else
        open(w->reading.file, w->reading, w->title);
}

bool cLabDocs::saveTo(const QString& path)
{
    const QString name = shortName(path);
    // The bench is written as it is now, not as it was when the dialog opened: the dialog runs its
    // own event loop, in which the tick timer goes on.
    const cDocumentFile::Result r = cDocumentFile::write(path, mRoot.myLab->iLabFile().json());
    if (!r.ok()) {
        tell([name, r] { return LabTexts::text(LabText::SaveFailed).arg(name, writeCause(r)); },
            false);
        return false;
    }
    tell([name] { return LabTexts::text(LabText::Saved).arg(name); }, true);
    return true;
}

QString cLabDocs::defaultDialog(bool save, const QString& proposed) const
{
    const QString filter = LabTexts::text(LabText::FileKind) + QStringLiteral(" (*.")
        + QLatin1String(cLabFile::kSuffix) + QStringLiteral(")");
    // Over the lab's window, so that it opens centred on it and stays in front.
    QFileDialog d(QApplication::activeWindow(),
        LabTexts::text(save ? LabText::SaveAs : LabText::Open).remove(QChar(0x2026)), proposed,
        filter);
    // Qt's own dialog, laid out for a finger: large rows and buttons, the same on every desktop.
    d.setOption(QFileDialog::DontUseNativeDialog);
    // Keeps a picked link as the link itself. Resolved here, it would reach openPath as a plain
    // file and linksOut could not notice it.
    d.setOption(QFileDialog::DontResolveSymlinks);
    d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet; opening must not.
    d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setDefaultSuffix(QLatin1String(cLabFile::kSuffix));
    d.setViewMode(QFileDialog::List);
    QList<QUrl> places { QUrl::fromLocalFile(documentsDir()),
        QUrl::fromLocalFile(QDir::homePath()) };
    // The shipped labs are offered first, for opening alone and when their folder is there.
    if (!save && QFileInfo(shippedLabsDir()).isDir())
        places.prepend(QUrl::fromLocalFile(shippedLabsDir()));
    d.setSidebarUrls(places);
    d.setStyleSheet(
        QStringLiteral("QWidget { font-size: 15pt; }"
                       "QListView::item, QTreeView::item { min-height: 44px; padding: 2px 6px; }"
                       "QPushButton, QToolButton, QComboBox, QLineEdit { min-height: 44px; }"
                       "QPushButton { min-width: 130px; }"));
    d.resize(960, 680);
    if (d.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty path for an empty list, which the callers take like a cancelled
    // dialog.
    return d.selectedFiles().value(0);
}
