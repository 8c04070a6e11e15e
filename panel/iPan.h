#pragma once
// The control panel over the bench: three pull tabs that bring down a drawer (equipment tray,
// chemical shelf, tool tray), the dimming overlay behind it, the corner bar with the reset button
// and its confirmation page, and the equipment factory that puts new apparatus on the bench,
// names them for the report and reports them. The shelf is iShelf, the carrier iDragger and the
// readout bubble iAms; the panel owns all three.

#include "bench/iPanel.h"
#include "panel/cTween.h"
#include "panel/iCarrierHost.h"
#include "panel/iShelfHost.h"
#include "platform/qt/Clip.h"
#include "platform/qt/PointerEvent.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct cVesselType;
class cDb;
class cDomain;
class iAms;
class iBase;
class iControl;
class iDevice;
class iDragger;
class iKeyStore;
class iLab;
class iPanelPart;
class iShelf;
class iToolFlame;
class iIgniter;
class iFreezer;
class ipHPanel;
class iGlassRod;
class iDTMeter;
class iDropperTool;
class iClean;
class iSound;
class iStoreService;
class cMixtureStore;

class iPan : public Clip, public iPanel, public iCarrierHost, public iShelfHost {
    Q_OBJECT
public:
    /// Drawer heights: the y of the drawer's origin on the screen.
    static constexpr double kClosed = -200; ///< drawer away
    static constexpr double kOpen = 80; ///< equipment and shelf drawer open
    static constexpr double kToolOpen = 60; ///< tool drawer open (times the screen factor)
    /// A vessel first set down above this y (over the panel) takes itself back.
    static constexpr double kPanelBottom = 300;

    /// `sound` may be null (silent); `stores` gives the settings store "Kolbrin_save40".
    iPan(cDomain& domain, iLab& lab, cDb& db, iSound* sound, iStoreService& stores,
        QGraphicsItem* parent = nullptr);
    ~iPan() override;

    cDomain& myDomain;
    iLab& myLab;
    cDb& myDb;
    iKeyStore* ConfigSo = nullptr; ///< the settings store "Kolbrin_save40"

    // --- panel state --------------------------------------------------------------------------
    int num = 0; ///< running number of new bench objects ("id" + num)
    int iPhase = 1; ///< open drawer: 1 none, 2 equipment, 3 chemicals, 4 tools
    bool iTap = false; ///< a chemical is being carried from the shelf
    bool seton = false; ///< the press on the equipment tray has moved: buttons armed
    bool crsn = false; ///< arm the tray when the equipment drawer arrives
    std::string iPreSet; ///< icon tag of the tray picture hidden while its object is carried
    double move_Device_my = 0; ///< pointer height at the press on a tab

    // --- placed parts -------------------------------------------------------------------------
    Clip* btnSet = nullptr; ///< the tab strip
    iPanelPart* btnEquip = nullptr;
    iPanelPart* btnSub = nullptr;
    iPanelPart* btnSave = nullptr;
    iPanelPart* movEquip = nullptr; ///< pull pictures that follow a pull
    iPanelPart* movSub = nullptr;
    iPanelPart* movSub2 = nullptr;
    iPanelPart* movTool = nullptr;
    Clip* iCreator = nullptr; ///< the drawer; its y is the drawer's height
    Clip* iSet = nullptr; ///< the equipment tray (drawer page 2)
    Clip* Tools = nullptr; ///< the tool tray (drawer page 4)
    iShelf* shelf = nullptr; ///< the chemical shelf (drawer page 3)
    Clip* bset = nullptr; ///< the corner bar
    iPanelPart* pMenu = nullptr;
    iPanelPart* pRefresh = nullptr;
    iPanelPart* pLabel = nullptr;
    iPanelPart* iconLabel = nullptr;
    Clip* iMenu = nullptr; ///< host of the menu pages ("Reset"; page 1 empty)
    iPanelPart* pClose = nullptr;
    iPanelPart* btnReset = nullptr; ///< the "Reset" page's confirm button
    iPanelPart* iBlack = nullptr; ///< the dimming overlay: 1 clear, "Equip", "EquipClose", "Sub"
    iPanelPart* iTip = nullptr; ///< the empty-bench hint of the overlay
    iPanelPart* starts = nullptr; ///< start hint, hidden
    iPanelPart* iLid = nullptr; ///< the lid image dragged from the tray
    iPanelPart* iTube = nullptr; ///< the tube image dragged from the tray
    iDragger* iTapper = nullptr; ///< the chemical carrier
    iAms* Ams = nullptr; ///< the amount readout
    Clip* iDeskReset = nullptr; ///< the desk's reset sweep
    iToolFlame* iFlame = nullptr; ///< the igniter's flame (pages 1 hidden ... 5 strong)
    iToolFlame* iSpray = nullptr; ///< the freezer's spray (pages 1 hidden, 2 spraying)
    QPointer<iBase> iDr; ///< the dropper, made at start-up once its view exists
    /// The device popup, the bench's iCtrl (it stays with the bench when the panel goes).
    QPointer<iControl> iCtrl;

    // --- hand tools (panel/tools/; wired in iPanTools.cpp) -------------------------------------
    /// The tool page's buttons: igniter, freezer, pH strip, glass rod, thermometer, dropper.
    iPanelPart* btnMa = nullptr;
    iPanelPart* btnFr = nullptr;
    iPanelPart* btnpH = nullptr;
    iPanelPart* btnGl = nullptr;
    iPanelPart* btnTh = nullptr;
    iPanelPart* btnBu = nullptr;
    Clip* iWand = nullptr; ///< the igniter's lighter, under its flame
    Clip* iCan = nullptr; ///< the freezer's can, over its spray
    std::unique_ptr<iIgniter> igniter;
    std::unique_ptr<iFreezer> freezer;
    ipHPanel* ipH = nullptr; ///< the pH strip with its colour scale
    iGlassRod* iGr = nullptr; ///< the glass rod
    iDTMeter* iDt = nullptr; ///< the thermometer
    std::unique_ptr<iDropperTool> dropperTool; ///< carries iDr
    iClean* mClean = nullptr; ///< the debris brush
    /// Starts of the tools (touch-begin on their buttons): each closes the drawer and clears the
    /// bench's selection first.
    void d_ign(const PointerEvent& e);
    void d_frz(const PointerEvent& e);
    void d_ph(const PointerEvent& e);
    void d_gr(const PointerEvent& e);
    void d_dt(const PointerEvent& e);
    void d_dr(const PointerEvent& e);

    /// The catalogue rows that have a tray button, in tray order.
    static const std::vector<const cVesselType*>& equipment();
    /// The tray button of that name, null when it is not on the tray (its view does not exist).
    iPanelPart* trayButton(const std::string& button) const;

    // --- operations -----------------------------------------------------------------------------
    void iStart();
    /// The per-tick step: drawer and tab animations, fades, the overlay, the carrier and bubble.
    void iProg();

    /// The factory: model objects, the view "id" + num at the pointer, dragging, the report line.
    /// Returns the view, or null when nothing could be made (then nothing is left behind).
    iBase* pCreate(const std::string& type, const std::string& kind, int touchId = -1);
    /// Dropper creation at start-up (when its view exists).
    void pCreateDropper();
    /// Replaces the running number (a lab read back), past the dropper's own number.
    void setNum(int n);
    iBase* cCreateTube(iBase* vessel) override;
    iBase* cCreateTubeSuper();
    void iSetTag(const std::string& tag);
    void iReset() override;
    /// The name suggested for a vessel's contents (the naming page's field); "" for an empty
    /// vessel or anything else.
    std::string iGetName(const iBase* vessel) const;
    /// Keeps the vessel's contents (each portion's chemical, mass, temperature and state) and
    /// its container type as a saved mixture under `name`, trimmed; false when there is nothing
    /// to keep (no name, an empty vessel).
    bool cAddM(const iBase* vessel, const std::string& name);
    /// The saved mixtures (store "Tubrax_mdbt11").
    cMixtureStore& mixtures() { return *mMixtures; }
    void ReportDevice(const std::string& name);
    void ReportSub(const std::string& amount, const std::string& formula, int state,
        const std::string& vessel);

    void add_Device(const PointerEvent& e);
    void add_Sub(const PointerEvent& e);
    void add_Tool(const PointerEvent& e);
    void closeCreate();
    void doCreate() { closeCreate(); }
    void doCreatetool();
    void doblack1(int e = 0);
    void doblack2(int e) override;
    void eCD(int on);

    void d_stset(int e = 0);
    void d_reset(int e = 0);
    void d_quit(int e = 0);
    void d_ac(int e = 0);

    // --- stored settings ("Kolbrin_save40", iPanConfig.cpp) ----------------------------------
    int iDeskColor = 1; ///< the desk's look, a page from 1
    int d_labeltime = 0; ///< frames the label button has been held
    /// The switches into the domain (when saved before), then the sound applied.
    void d_loadConfig();
    /// Atmosphere, room temperature and speed into the domain, when saved before.
    void d_loadAtm();
    /// The switches from the domain into the record, one flush; the sound applied.
    void d_saveConfif();
    /// Atmosphere, room temperature and speed into the record, one flush, and a "Set lab" line.
    void d_saveAtm();
    /// The label choice into the record, one flush.
    void saveLabel();
    /// Every sound at once: the overall volume 1 with sSound, else 0.
    void SetSound();
    /// The label page's choice n (0 none ... 5 concentration): shown, kept and saved.
    void SetLabel(int n);

    // --- the menu host iMenu and the label button (iPanMenu.cpp) --------------------------------
    /// A page of the menu host, shown by its label ("StSet1", "Label", "Label2", "Reset"); `shown`
    /// runs each time it opens (the page re-reads the settings), `step` every tick while it shows.
    void addMenuPage(const std::string& label, Clip* page, std::function<void()> shown = {},
        std::function<void()> step = {});
    /// Opens the menu on that page (at full opacity, any fade stopped).
    void openMenu(const std::string& label);
    /// The menu fades out: its buttons no longer act.
    bool menuClosing() const { return mMenuFading; }
    /// The quick label selector's kind (0 ... 5) under a scene point, -1 over none; set by
    /// whoever makes the "Label2" page.
    std::function<int(QPointF)> labelQuickAt;
    /// The kind the long press shows now, -1 while no long press runs.
    int labelQuickKind() const { return mQuickKind; }
    void d_label(const PointerEvent& e);
    void d_labelloop();
    void dShowLabel();
    void d_labelmu(const PointerEvent& e);

    /// The chemical shelf hands a picked-up item to the carrier (Part of the shelf's pull).
    void AddChem(iDevice* vessel, double mass);

    /// The bench's per-type name counters.
    std::map<std::string, int>& iRolling();
    int iRollingAdd(const std::string& key);

    // iPanel
    int page() const override { return iPhase == 1 ? 0 : iPhase; }
    void closeAms() override;
    void AmsShowVolume(iBase* vessel) override;
    void showReset(bool on) override;
    /// A vessel being ignited answers through the flame: the pop of hydrogen, the strong flame
    /// of pure oxygen (both only from a lit flame), or nothing to burn (the flame goes out).
    void iBlastIgn() override;
    void iMoreIgn() override;
    void iStopIgn() override;
    /// A vessel exploded: the dropper tool ends; the brush shows for the debris.
    void iStopByExp() override;
    void doExp(iBase* vessel) override;

    // --- reading the panel (tests, the shelf, the carrier) -------------------------------------
    double drawerHeight() const;
    bool drawerMoving() const;
    /// The overlay's current frame (1 clear, 2 ... 9 "Equip", 10 ... 16 "EquipClose", 17 "Sub").
    int blackFrame() const { return mBlackFrame; }
    /// The menu page shown: "" (page 1) or "Reset".
    const std::string& menuPage() const { return mMenuPage; }
    int playSound(const std::string& name) override;

    // iCarrierHost and iShelfHost: what the carrier, the shelf and the note ask of the panel
    PointerRouter& pointer() override;
    const cDb& tables() const override { return myDb; }
    cDb& tables() override { return myDb; }
    bool overDrawer(QPointF scenePoint) const override;
    double drawerEdge() const override;
    iDevice* vesselUnderPointer() const override;
    iAms& readout() override { return *Ams; }
    bool shelfOwns(const iElement* item) const override;
    bool carrying() const override { return iTap; }
    void setCarrying(bool on) override { iTap = on; }
    void addCarried(iDevice* vessel, double mass) override { AddChem(vessel, mass); }
    double roomTemp() const override;
    bool shelfShown() const override { return iPhase == 3; }
    const iElement* carriedItem() const override;
    void carry(iElement* item, int touchId) override;
    void showReaction(const std::string& id) override;
    iSound* sounds() const { return mSound; }
    /// Whether a press at that scene point lands on the bare desk (not on apparatus, not on the
    /// drawer).
    bool onBareDesk(QPointF p) const;

private:
    void buildTabs();
    void buildDrawer();
    void buildTray();
    void buildCornerBar();
    void buildMenu();
    void buildImages();
    void buildTools();
    void stepTools();
    void resetTools();
    void tabPress(int tab, const PointerEvent& e);
    void tabPointer(const PointerEvent& e);
    void tabRelease();
    void openPage(int tab);
    void setDrawer(double y);
    void listenDesk(int mode);
    void onDesk(const PointerEvent& e);
    void onTray(const PointerEvent& e);
    void trayPointer(const PointerEvent& e);
    void dragImage(iPanelPart* image, bool lid, const PointerEvent& e);
    void showCorner(bool on);
    void stepBlack();
    void playBlack(int from);
    void setMenuPage(const std::string& page);
    /// The desk look and the label choice of the stored record, at construction.
    void loadStoredLook();
    /// The menu's tick: the page's own step, its buttons' animations, the fade, the label press.
    void stepMenu();
    void endLabelPress();

    iSound* mSound;
    std::unique_ptr<cMixtureStore> mMixtures;
    std::map<std::string, iPanelPart*> mTray; ///< tray buttons by name
    std::map<std::string, Clip*> mTrayPics; ///< tray pictures by "q" + tag

    // tab pull
    int mPullTab = 0; ///< 0 none, 2 equipment, 3 chemicals, 4 tools
    int mPullId = -1;
    int mPullListen = 0;
    bool mPullOpened = false; ///< the gate let the press open its page
    double mPullD = 0;
    cTween mDrawerTween;
    cTween mTabTween;
    bool mClosing = false; ///< the closing animation runs
    bool mTabFadeIn = false; ///< the tab strip fades in after closing
    bool mStarting = false; ///< iStart's fade-in runs
    bool mMenuFading = false;
    // desk press closes: 0 none, 1 doblack1, 2 doblack2
    int mDeskMode = 0;
    int mDeskListen = 0;
    // tray arming
    int mTrayListen = 0;
    int mTrayId = -1;
    QPointF mTrayPress; ///< where the press on the tray began
    bool mTrayWait = false;
    // lid and tube images
    int mImageListen = 0;
    int mImageId = -1;
    int mBlackFrame = 1;
    bool mBlackPlaying = false;
    std::string mMenuPage;
    struct MenuPage {
        QPointer<Clip> page;
        std::function<void()> shown;
        std::function<void()> step;
    };
    std::map<std::string, MenuPage> mMenuPages;
    // the label button's press
    int mLabelId = -1;
    int mLabelListen = 0;
    QPointF mLabelAt; ///< where the holding pointer is
    int mQuickKind = -1;
    iLabelChoice mBeforeQuick; ///< the choice when the long press began
};
