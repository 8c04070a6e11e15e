#pragma once
// Prepared labs as files in the app: "Save lab as…", "Open lab…", "Copy lab as text" and "Paste
// lab" (the settings screen's entries), a file given on the command line or dropped on the
// window, the confirmation page before a file replaces the bench and the worksheet card after.
// Nothing of the bench changes until a file has been read whole and taken as a lab; whatever
// goes wrong is said in a notice at the foot of the bench, in the current language. The file
// format is docs/lab-file.md.

#include "bench/cLabFile.h"
#include "panel/LabTexts.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AppMain;
class iLabPage;

class cLabDocs {
public:
    /// The key of this class's notices on the bench.
    static constexpr const char* kNotice = "labfile";
    /// Ticks a notice that only reports success stays (about four seconds).
    static constexpr int kNoticeTicks = 240;

    /// Made by the root once the bench and the panel exist; the page goes into its scene.
    explicit cLabDocs(AppMain& root);
    ~cLabDocs();
    cLabDocs(const cLabDocs&) = delete;
    cLabDocs& operator=(const cLabDocs&) = delete;

    // --- the settings screen's entries -------------------------------------------------------
    /// One entry of the settings screen: its button's part name, its text (LabTexts, in the
    /// current language when shown), its icon (SettingsArt::icon) and what a tap on it does.
    struct Entry {
        std::string name;
        LabText text;
        std::string icon;
        std::function<void()> run;
    };
    /// The entries the settings screen shows, in order: save, open, copy, paste and the
    /// worksheet (whose button is active while the lab has one). The screen closes itself before
    /// it runs one.
    std::vector<Entry> menuEntries();
    /// The part name of the worksheet's entry.
    static constexpr const char* kWorksheetEntry = "btnWorksheet";
    void saveAs();
    void openDialog();
    void copy();
    void paste();
    /// Shows the worksheet card of the lab last opened again (nothing when it has none).
    void showWorksheet();
    /// Whether the lab on the bench has a worksheet (the menu shows its entry then).
    bool hasWorksheet() const;

    // --- opening and saving ------------------------------------------------------------------
    /// Reads the file and, when it is a lab, opens it: after the confirmation page when
    /// `confirm` and apparatus stand on the bench, else at once. False when it could not be
    /// read or is no lab (a notice says why; the bench is kept).
    bool openPath(const QString& path, bool confirm = true);
    /// The same for a file's bytes already read; `name` is what the messages call it, "" for
    /// the clipboard.
    bool openBytes(const QByteArray& bytes, const QString& name, bool confirm);
    /// Writes the current lab to `path`; false when it could not (a notice says why).
    bool saveTo(const QString& path);

    /// Asks for a file: `save` true for "Save lab as…" (with a proposed name), false for "Open
    /// lab…"; returns "" when cancelled. The app's dialog unless a test sets its own.
    std::function<QString(bool save, const QString& proposed)> askPath;

    /// The tables are in and the stored lab is back: a file opened before (dropped on the window
    /// while the tables loaded) opens now, after the confirmation page when the stored lab has
    /// apparatus. The root calls it.
    void tablesIn();

    /// The per-tick step: the page and the notices that go by themselves.
    void iProg();
    iLabPage& page() { return *mPage; }
    /// The text of this class's notice on the bench, "" when none shows.
    QString notice() const;

    /// The user's Documents folder (the home folder when there is none).
    static QString documentsDir();
    /// The prepared labs the app ships (share/kolbrin/labs, or labs/ of the source tree).
    static QString shippedLabsDir();
    /// The file's name without its folder, for the messages.
    static QString shortName(const QString& path);

private:
    void open(const cLabFile& file, const cLabFileReading& reading, const QString& name);
    void tell(std::function<QString()> text, bool passing);
    QString defaultDialog(bool save, const QString& proposed) const;

    AppMain& mRoot;
    iLabPage* mPage = nullptr; ///< owned by the scene
    int mNoticeLeft = 0; ///< ticks until a passing notice goes; 0 for one that stays
    /// A file opened before the tables were in: read whole, it waits for them (opened then, its
    /// chemicals would be left out, and the stored lab overwritten before it came back).
    struct Waiting {
        cLabFileReading reading;
        QString title;
    };
    std::unique_ptr<Waiting> mWaiting;
};
