#pragma once
// The root object: builds every top-level object in a fixed order, decides on the first-run
// welcome and owns the tick.

#include "app/cFrameStepper.h"
#include "platform/cPlatform.h"
#include "platform/qt/ArtCache.h"
#include "platform/qt/PointerRouter.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class cDb;
class cDesk;
class cLabDocs;
class cDomain;
class iKeyStore;
class iLab;
class iPan;
class iGraph;
class iSound;
class iLoc;
class iLabelPage;
class iLabelQuick;
class iPT;
class iWelcome;
class FadeIn;
class iReporter;
class iUrlOpener;
class iPictureSaver;
class movSetting;
class QWidget;

class AppMain final {
public:
    /// `languageTag` is the device's ("zh_CN", "pt_BR"); `windowSize` the window's size in
    /// device-independent pixels, which decides the resolution factors. `art`: artwork already
    /// read, to draw from instead of a cache of the app's own (it must outlive the app).
    AppMain(const cPlatform& platform, std::string languageTag, QSize windowSize = { 1024, 768 },
        ArtCache* art = nullptr);
    ~AppMain();
    AppMain(const AppMain&) = delete;
    AppMain& operator=(const AppMain&) = delete;

    /// Launch and start-up, in order; ends by starting the frame timer.
    void start();
    /// One fixed 1/60 s step of the lab; does nothing until the start-up has set Life.
    void tick();
    /// One display frame after `seconds` of wall time: runs the ticks it calls for (at most 4).
    int frame(double seconds);

    /// Makes the report viewer visible (called by the settings screen).
    void Report();
    /// Makes the information panel visible (called by the settings screen).
    void PT();
    /// The window the lab shows in: the report viewer lies over it.
    void setWindow(QWidget* window);
    /// Switches the language (one of iLoc's codes) for every text built from now on and re-texts
    /// what shows; not kept, so the next start takes the device's language again.
    void setLanguage(const std::string& code);
    /// Opens the installed user guide in the desktop's browser; false when it cannot.
    bool userGuide();
    /// The installed user guide (HTML), "" when it is not there.
    static QString userGuideFile();

    /// The design scene (1024 × 768 units) that the window shows.
    QGraphicsScene& scene() { return mScene; }
    /// The one pointer stream of the window: touches and the mouse for every view.
    PointerRouter& pointer() { return mPointer; }
    /// The artwork every view draws from. Its folder may be set before start(); the shipped
    /// assets otherwise.
    ArtCache& art() { return *mArt; }
    const cPlatform& platform() const { return mPlatform; }

    std::unique_ptr<iLoc> lc; ///< language chooser, created first
    bool Life = false; ///< the tick works only when true
    std::unique_ptr<cDomain> myDomain; ///< the simulation domain
    std::unique_ptr<cDb> myDb; ///< the chemical database
    iLab* myLab = nullptr; ///< the bench, owned by the scene
    iPan* pPan = nullptr; ///< the control panel, owned by the scene
    /// The data logger's graph beside the bench, under the panel; owned by the scene.
    iGraph* myGraph = nullptr;
    /// Prepared labs as files: saving, opening, the clipboard, the worksheet card.
    std::unique_ptr<cLabDocs> myDocs;
    /// A lab file to open once the tables are in, instead of the stored lab (the command line,
    /// a double click on a file). Set before start(); a file that cannot be opened leaves the
    /// stored lab, and a notice says why.
    QString openAtStart;
    /// The sound service; set before start() to replace the device's (tests record instead).
    iSound* Sounder = nullptr;
    iKeyStore* wso = nullptr; ///< first-run flag store "KolbrinWelcome3"
    /// The report viewer, hidden until Report(); the window owns it once it is set.
    QPointer<iReporter> myReporter;
    iPT* myPT = nullptr; ///< the periodic table view, owned by the scene
    /// The first-run welcome (null on later runs), owned by the scene.
    QPointer<iWelcome> iWc;
    /// The fade-in over the starting lab; it removes itself after its 16 frames.
    QPointer<FadeIn> mFadeIn;
    movSetting* movSet = nullptr; ///< the settings screen, a page of the panel's menu
    iLabelPage* labelPage = nullptr; ///< the label page of the menu
    iLabelQuick* labelQuick = nullptr; ///< the quick label selector of the menu
    /// The URL service; set before start() to replace the desktop's (tests record instead).
    iUrlOpener* Urls = nullptr;
    /// The picture service of the report's share pane; set before start() to replace the
    /// desktop's Pictures folder (tests record instead).
    iPictureSaver* Pictures = nullptr;
    /// Called after every tick; only test instrumentation sets it (the kill test's tick log).
    std::function<void()> onTick;

    // What the start-up did, for tests and for the pieces that are not built yet.
    /// Start-up steps in the order they ran ("lc", "Window", "myDomain", "myDb", "wso",
    /// "welcome" or "iStart", "tick").
    const std::vector<std::string>& startLog() const { return mStartLog; }
    bool welcomeShown() const { return mWelcomeShown; }
    /// The panel's iStart() was called (the first-run welcome was skipped).
    bool panelStarted() const { return mPanelStarted; }
    /// Times the database said its tables were in, so that the stored lab came back.
    int restoreRequests() const { return mRestoreRequests; }
    /// Ticks run since the start.
    long ticks() const { return mTicks; }
    bool timerActive() const { return mTimer.isActive(); }
    /// Stops the display timer: a test that runs every tick itself gets no extra ticks while Qt
    /// delivers its input events.
    void stopTimer() { mTimer.stop(); }

private:
    class SettingsHost;
    void launch();
    void buildMenuPages();
    void startUp();
    void onTimer();
    /// The last table is in: the bench restores the stored lab.
    void tablesLoaded();

    cPlatform mPlatform;
    std::string mLanguageTag;
    QSize mWindowSize;
    QGraphicsScene mScene;
    PointerRouter mPointer;
    ArtCache mOwnArt;
    ArtCache* mArt;
    cDesk* mDesk = nullptr; ///< owned by the scene
    QTimer mTimer;
    QElapsedTimer mWall;
    cFrameStepper mStepper;
    std::unique_ptr<iSound> mOwnSound;
    std::unique_ptr<iUrlOpener> mOwnUrls;
    std::unique_ptr<iPictureSaver> mOwnPictures;
    std::unique_ptr<SettingsHost> mSettingsHost;

    std::vector<std::string> mStartLog;
    bool mWelcomeShown = false;
    bool mPanelStarted = false;
    int mRestoreRequests = 0;
    long mTicks = 0;
};
