#pragma once
// The texts of prepared labs as files, in the 15 languages: the settings screen's entries, the
// opening page, the worksheet card, the file dialog and the messages about saving and opening.

#include <QString>

#include <string_view>

enum class LabText {
    SaveAs, ///< "Save lab as…"
    Open, ///< "Open lab…"
    Copy, ///< "Copy lab as text"
    Paste, ///< "Paste lab"
    Worksheet, ///< "Worksheet" (reopens the card)
    ConfirmTitle, ///< the opening page's heading
    ConfirmText, ///< %1: the lab's title
    ConfirmButton,
    Cancel,
    TapToClose, ///< the worksheet card's hint
    Saved, ///< %1: the file's name
    SaveFailed, ///< %1: the file's name, %2: the cause
    CauseFolder,
    CauseFull,
    CauseWrite,
    OpenFailed, ///< %1: the file's name, %2: the cause
    PasteFailed, ///< %1: the cause
    CauseGone,
    CauseNoAccess,
    CauseNotFile,
    CauseTooLarge,
    CauseNotLab,
    CauseLink, ///< a link that leads out of its folder
    CauseNewer, ///< %1: the file's major version
    LeftOut, ///< %1: how many parts, %2: which (", " joined, may be empty)
    Copied,
    FileKind, ///< the dialog's filter name
    Untitled,
    Count
};

class LabTexts {
public:
    /// The text in language `lang` (iLoc's codes); English for a language without one.
    static QString text(LabText id, std::string_view lang);
    /// The text in the current language (iLoc::LG).
    static QString text(LabText id);
};
