#pragma once
// The device popup: tapped without being moved, a piece of apparatus is selected by the bench and
// this small board shows beside it with the buttons that fit its kind (light or put out a burner,
// empty a vessel, start a connecting tube from it, remove it). While a ring clamp on a stand with
// a burner is moved, it follows the ring and shows the heat the burner gives at the ring's height.
// It is the bench's iCtrl; the panel makes it. It fades in and out by 0.1 a frame and is scaled by
// the screen factor.
//
// Pages (the clip's frames): 1 empty, then one per kind of object (pageFor). The board opens to
// the left of the object on Board page 1 and to the right on page 2, which it takes for objects
// left of x 300 (kNearEdge), where the left side has no room.

#include "platform/qt/Clip.h"

#include <QPointer>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class AnmSave;
class iBase;
class iBtnCo;
class iLab;
class iSteelRing;

class iControl : public Clip {
    Q_OBJECT
public:
    /// The buttons a page can show, top to bottom in this order.
    enum Button { Lit, Clear, Tube, Store, Sample, Log, Close };
    /// A page of the popup: its label and its buttons, top to bottom.
    struct Page {
        std::string_view name;
        std::vector<Button> buttons;
    };
    /// What the popup needs of the panel.
    struct Hooks {
        /// Makes a new connecting tube (the panel's cCreateTubeSuper); null when it cannot.
        std::function<iBase*()> newTube;
        /// Keeps the vessel's contents as a mixture under the name (the panel's cAddM).
        std::function<void(iBase*, const std::string&)> storeMixture;
        /// The name proposed for a vessel's contents (the panel's iGetName).
        std::function<std::string(const iBase*)> proposeName;
    };

    /// Objects whose middle is left of this x open their board to the right (Board page 2).
    static constexpr double kNearEdge = 300;
    /// Frames of a fade: the opacity moves by 0.1 a frame.
    static constexpr double kFadeStep = 0.1;
    /// Board width in the popup's units (before the screen factor).
    static constexpr double kBoardW = 176;
    /// Height of a button row and the board's margin.
    static constexpr double kRowH = 46, kMargin = 10;
    /// Page 2 is drawn for a place 400 right of the ring's rod (where the ring formula puts it):
    /// its tip sits this far left of the popup's origin, just past the ring.
    static constexpr double kFarTip = 230;

    /// Becomes the bench's iCtrl (in place of its empty place-holder, under the formula notebook)
    /// and its selection hook.
    iControl(iLab& lab, Hooks hooks);
    ~iControl() override;

    // --- fields -------------------------------------------------------------------------------
    QPointer<iBase> iDv; ///< the selected object, or none
    bool iVisible = false; ///< should be shown (fades toward it)
    Clip* Board = nullptr; ///< the background: page 1 opens to the left, page 2 to the right
    iBtnCo* btnClear = nullptr; ///< empties the vessel
    iBtnCo* btnClose = nullptr; ///< removes the object
    iBtnCo* btnLit = nullptr; ///< lights or puts out the burner
    /// Stores the vessel's contents under a name: opens the page "Save" with the naming dialog.
    iBtnCo* btnStore = nullptr;
    /// The mixture-name dialog of the page "Save".
    AnmSave* anmSave = nullptr;
    iBtnCo* btnTube = nullptr; ///< starts a connecting tube from the vessel
    /// Marks the vessel as an unknown sample ("Sample A", the next free letter) or takes the
    /// mark off again; checked while it is one.
    iBtnCo* btnSample = nullptr;
    /// Starts or stops the data logger on the vessel; checked while it is logged.
    iBtnCo* btnLog = nullptr;
    Clip* movLit = nullptr; ///< the lamp on btnLit: page 1 out, 2 lit
    Clip* txtNum = nullptr; ///< the ring's temperature readout

    /// The page of an object's type key; null for one that has no popup (a tube).
    static const Page* pageFor(const iBase& object);
    /// Every page by type key, for the tests and the page labels.
    static const std::vector<std::pair<std::string_view, Page>>& pages();
    /// The suggested name of a vessel's contents from its shown portions' names in their order.
    static std::string iGetName(const std::vector<std::string>& portions);

    // --- operations ---------------------------------------------------------------------------
    /// Shows the popup for an object (its page, its buttons wired to it), or with none fades out.
    void iSet(iBase* object);
    /// The per-frame step while fading or shown: the fade, following a ring, the button looks.
    void iProg();
    /// Removes the selected object (its own iDelete, with its report line).
    void iDelete();
    /// Replaces the panel's hooks (none while the panel goes).
    void setHooks(Hooks hooks) { mHooks = std::move(hooks); }

    // --- reading it (tests) -------------------------------------------------------------------
    /// The page shown: "" (page 1, empty) or a page's name.
    std::string page() const;
    /// Board's page: 1 opens to the left, 2 to the right.
    int boardPage() const;
    /// The readout's text ("358°C"), "" when none shows.
    QString readout() const;
    /// The buttons the page shows, top to bottom.
    std::vector<iBtnCo*> shownButtons() const;
    /// The per-frame step runs (fading or shown).
    bool stepping() const { return mStepping; }

private:
    void buildButtons();
    void showPage(const Page* page);
    /// Shows the popup at the object again: the lamp, the place.
    void display();
    void place();
    void followRing(iSteelRing& ring);
    /// Puts the board's tip at a bench point, opening left (page 1) or right (page 2).
    void pointAt(QPointF tip, bool right);
    /// Whether a press on a button may act: shown for a live object.
    bool acting() const;
    void onLit();
    void onClear();
    void onTube();
    void onSample();
    void onLog();
    void onStore();
    void onSaveName(const std::string& name);
    void onCancelName();
    void texts();

    iLab& mLab;
    Hooks mHooks;
    const Page* mPage = nullptr;
    bool mStepping = false;
    bool mNaming = false; ///< the page "Save" shows
    std::vector<iBtnCo*> mShown;
};
