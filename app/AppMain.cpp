#include "app/AppMain.h"
#include "panel/graph/iGraph.h"

#include "app/cDesk.h"
#include "app/cLabDocs.h"
#include "apparatus/Register.h"
#include "bench/iFactory.h"
#include "bench/iLab.h"
#include "bench/iNotice.h"
#include "bench/vessel/iDevice.h"
#include "chemdb/cDb.h"
#include "core/cDomain.h"
#include "panel/LabTexts.h"
#include "panel/iPan.h"
#include "panel/iPanelPart.h"
#include "platform/iStore.h"
#include "platform/qt/ArtCache.h"
#include "platform/qt/cAppPaths.h"
#include "platform/qt/cQtPictureSaver.h"
#include "platform/qt/cQtSound.h"
#include "platform/qt/cQtUrlOpener.h"
#include "report/iReport.h"
#include "report/ui/iReporter.h"
#include "report/ui/iSharePane.h"
#include "settings/Window.h"
#include "settings/iLoc.h"
#include "settings/ui/FadeIn.h"
#include "settings/ui/iLabelPage.h"
#include "settings/ui/iLabelQuick.h"
#include "settings/ui/iPT.h"
#include "settings/ui/iSettingsHost.h"
#include "settings/ui/iWelcome.h"
#include "settings/ui/movSetting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The synthesiser writes the sounds beside the build, the install puts them with the data.
QString soundDir()
{
    const QString shipped = cAppPaths::dataDir() + QStringLiteral("/assets/sounds");
    if (QDir(shipped).exists(QStringLiteral("mDrop.wav")))
        return shipped;
    QDir d(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 3; ++up) {
        if (d.exists(QStringLiteral("assets/sounds/mDrop.wav")))
            return d.filePath(QStringLiteral("assets/sounds"));
        if (!d.cdUp())
            break;
    }
    return shipped;
}

} // namespace

/// The settings screen's way to the lab: the panel's storage and menu, the root's screens.
class AppMain::SettingsHost final : public iSettingsHost {
public:
    explicit SettingsHost(AppMain& app)
        : mApp(app)
    {
    }
    cDomain& domain() override { return *mApp.myDomain; }
    PointerRouter& pointer() override { return mApp.mPointer; }
    void saveConfig() override { mApp.pPan->d_saveConfif(); }
    void saveAtm() override { mApp.pPan->d_saveAtm(); }
    void quit() override { mApp.pPan->d_quit(); }
    bool closing() const override { return mApp.pPan->menuClosing(); }
    void report() override { mApp.Report(); }
    void periodicTable() override { mApp.PT(); }
    bool userGuide() override { return mApp.userGuide(); }
    void setLanguage(const std::string& code) override { mApp.setLanguage(code); }
    int labelType() const override
    {
        const iLabelChoice& c = mApp.pPan->labelChoice();
        return c.iShowLabel ? c.LabelType : 0;
    }
    void setLabel(int n) override { mApp.pPan->SetLabel(n); }

private:
    AppMain& mApp;
};

AppMain::AppMain(
    const cPlatform& platform, std::string languageTag, QSize windowSize, ArtCache* art)
    : mPlatform(platform)
    , mLanguageTag(std::move(languageTag))
    , mWindowSize(windowSize)
    , mArt(art ? art : &mOwnArt)
{
    mScene.setSceneRect(0, 0, cDesk::kWidth, cDesk::kHeight);
    mScene.setItemIndexMethod(QGraphicsScene::NoIndex);
    mDesk = new cDesk;
    mDesk->setZValue(-1000);
    mScene.addItem(mDesk);
    mTimer.setTimerType(Qt::PreciseTimer);
    mTimer.setInterval(16);
    QObject::connect(&mTimer, &QTimer::timeout, [this] { onTimer(); });
}

AppMain::~AppMain()
{
    mTimer.stop();
    Life = false;
    // Closing the window keeps the last actions and the lab as they are now, not 31 ticks ago.
    if (myLab)
        myLab->iStore();
    // The panel works on the bench, and the bench's views read the domain: they go first.
    myDocs.reset();
    delete myGraph;
    myGraph = nullptr;
    delete pPan;
    pPan = nullptr;
    delete myLab;
    myLab = nullptr;
    // The domain's portions read the database's rows: the domain goes first.
    myDomain.reset();
    myDb.reset();
    // A viewer that no window took is the root's own.
    if (myReporter && !myReporter->parentWidget())
        delete myReporter.data();
}

void AppMain::start()
{
    launch();
    // The opening animation plays between launch and start-up; until it exists the start-up
    // follows at once.
    startUp();
}

void AppMain::launch()
{
    lc = std::make_unique<iLoc>(mLanguageTag);
    mStartLog.emplace_back("lc");
    // The window is laid out for 1024 × 768; any other size gives the phone factors and the
    // view scales the whole scene to fit, aligned to the top (cBenchView).
    Window::init(mWindowSize.width(), mWindowSize.height());
    mStartLog.emplace_back("Window");
}

void AppMain::startUp()
{
    Life = true;
    myDomain = std::make_unique<cDomain>(0, mPlatform.random);
    mStartLog.emplace_back("myDomain");
    // The database, idle until the bench exists: it decides states at the lab's room temperature.
    myDb = std::make_unique<cDb>(mPlatform.files, mPlatform.random,
        &mPlatform.stores.open("Tubrax_star"), [d = myDomain.get()] { return d->sTemp; });
    myDomain->cDbs = myDb.get();

    // The bench comes before the database, so that a lab restored from the last table finds it.
    if (mArt->root().isEmpty())
        mArt->setRoot(cAppPaths::dataDir() + QStringLiteral("/assets"));
    if (!Sounder) {
        mOwnSound = std::make_unique<cQtSound>(soundDir());
        Sounder = mOwnSound.get();
    }
    myLab
        = new iLab(*myDomain, *myDb, mPointer, *mArt, Sounder, &mPlatform.stores, mPlatform.clock);
    // Every kind of apparatus the bench can make, once: the tray and the save code offer these.
    iDevice::registerKind(myLab->factory());
    registerApparatus(myLab->factory());
    mScene.addItem(myLab);
    // The bench's own desk picture covers the plain background when the artwork is there.
    mDesk->setVisible(!mArt->has(QStringLiteral("desk.svg"), QStringLiteral("desk")));
    mPointer.setScene(&mScene);
    mStartLog.emplace_back("myLab");

    // The tables arrive one by one between ticks; once the last is in, the lab comes back. A
    // table the lab cannot use stops the chain there, the stored lab stays as it is, and the
    // bench says why.
    myDb->onStopped = [this](const cTableDamage& damage) {
        myLab->iNote->show(
            "tables", [damage] { return iNotice::tablesText(damage); }, false);
    };
    myDb->load([this] { tablesLoaded(); });
    mStartLog.emplace_back("myDb");

    // The report viewer and the periodic table's place, hidden; then the control panel over
    // the bench.
    if (!Urls) {
        mOwnUrls = std::make_unique<cQtUrlOpener>();
        Urls = mOwnUrls.get();
    }
    if (!Pictures) {
        // Pictures of the report are named by the date and time they were saved.
        mOwnPictures = std::make_unique<cQtPictureSaver>(QString(), true);
        Pictures = mOwnPictures.get();
    }
    myReporter = new iReporter;
    myReporter->hide();
    new iSharePane(*myReporter, Pictures, Urls);
    myPT = new iPT(mPointer);
    myPT->setDb(myDb.get());
    myPT->setZValue(200);
    mScene.addItem(myPT);
    mStartLog.emplace_back("myReporter");
    pPan = new iPan(*myDomain, *myLab, *myDb, Sounder, mPlatform.stores);
    pPan->setZValue(100);
    mScene.addItem(pPan);
    // Over the bench, under the panel: the drawer opens over the graph.
    myGraph = new iGraph(*myLab, myDomain->cLog);
    mScene.addItem(myGraph);
    // The lab save code carries the panel's running number, so that new names never repeat.
    myLab->codeHooks.getNum = [this] { return pPan->num; };
    myLab->codeHooks.setNum = [this](int n) { pPan->setNum(n); };
    myDocs = std::make_unique<cLabDocs>(*this);
    buildMenuPages();

    wso = &mPlatform.stores.open("KolbrinWelcome3");
    mStartLog.emplace_back("wso");

    // Display stacking, bottom to top: bench, panel, report viewer, information panel, then
    // the fade-in; each later view takes its z-value from this order.
    mFadeIn = new FadeIn;
    mFadeIn->setZValue(400);
    mScene.addItem(mFadeIn);

    if (!wso->get("pass")) {
        // First run: the welcome shows once; the flag is written at once so that a crash during
        // the welcome does not show it again. It starts the panel at its frame 42.
        mWelcomeShown = true;
        wso->set("pass", cValue(1));
        wso->flush();
        iWc = new iWelcome(mPointer, [this] {
            mPanelStarted = true;
            pPan->iStart();
        });
        iWc->setZValue(500);
        mScene.addItem(iWc);
        mStartLog.emplace_back("welcome");
    } else {
        mPanelStarted = true;
        pPan->iStart();
        mStartLog.emplace_back("iStart");
    }

    // Then the panel's stored settings and atmosphere (with the settings storage), the dropper
    // (made once its view exists), and the report's stored state.
    pPan->d_loadConfig();
    pPan->d_loadAtm();
    mStartLog.emplace_back("settings");
    pPan->pCreateDropper();
    myLab->myReport->load();

    mWall.start();
    mTimer.start();
    mStartLog.emplace_back("tick");
}

void AppMain::tick()
{
    if (!Life)
        return;
    // The panel's animations, then the bench's step, so the model sees this tick's lids, pours
    // and lives.
    pPan->iProg();
    myLab->iProg();
    myGraph->iProg();
    myDocs->iProg();
    myDomain->cExist();
    if (myReporter)
        myReporter->tick();
    if (myPT->isVisible())
        myPT->advanceTree();
    if (iWc && iWc->isVisible())
        iWc->advanceTree();
    if (mFadeIn)
        mFadeIn->advanceTree();
    ++mTicks;
    if (onTick)
        onTick();
}

int AppMain::frame(double seconds)
{
    const int n = mStepper.advance(seconds);
    for (int i = 0; i < n; ++i)
        tick();
    return n;
}

void AppMain::onTimer()
{
    const double seconds = static_cast<double>(mWall.nsecsElapsed()) / 1e9;
    mWall.restart();
    frame(seconds);
}

void AppMain::Report()
{
    if (myReporter && myLab)
        myReporter->Report(*myLab->myReport);
}

void AppMain::PT()
{
    if (myPT)
        myPT->PT();
}

void AppMain::setWindow(QWidget* window)
{
    if (!myReporter)
        return;
    const bool shown = myReporter->isVisible();
    myReporter->setParent(window);
    if (window)
        myReporter->setGeometry(window->rect());
    myReporter->setVisible(shown);
    if (window)
        window->installEventFilter(myReporter);
}

void AppMain::setLanguage(const std::string& code)
{
    if (std::find(std::begin(iLoc::kCodes), std::end(iLoc::kCodes), code) == std::end(iLoc::kCodes))
        return;
    iLoc::LG = code;
    // Texts are built when shown: the pages and the viewer are built again, the rest repaints.
    if (movSet)
        movSet->refresh();
    if (labelPage)
        labelPage->enter();
    if (myReporter && myReporter->isVisible())
        Report();
    mScene.update();
}

QString AppMain::userGuideFile()
{
    // Installed with the data; in a build tree, generated into the build folder.
    const QString rel = QStringLiteral("docs/user-guide.html");
    const QString installed = cAppPaths::dataDir() + QLatin1Char('/') + rel;
    if (QFileInfo(installed).isFile())
        return QFileInfo(installed).canonicalFilePath();
    QDir d(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 4; ++up) {
        if (QFileInfo(d.filePath(rel)).isFile())
            return QFileInfo(d.filePath(rel)).canonicalFilePath();
        if (!d.cdUp())
            break;
    }
    return {};
}

bool AppMain::userGuide()
{
    const QString file = userGuideFile();
    if (file.isEmpty() || !Urls)
        return false;
    return Urls->openDocument(file.toStdString());
}

void AppMain::buildMenuPages()
{
    mSettingsHost = std::make_unique<SettingsHost>(*this);
    movSet = new movSetting(*mSettingsHost);
    // The lab-file entries: the menu fades out, then the entry runs (a file dialog, a page).
    for (cLabDocs::Entry& e : myDocs->menuEntries())
        movSet->addEntry({ e.name, [t = e.text] { return LabTexts::text(t); }, e.icon,
            [this, run = std::move(e.run)] {
                pPan->d_quit();
                run();
            } });
    pPan->addMenuPage(
        "StSet1", movSet, [this] { movSet->enter(); }, [this] { movSet->iProg(); });
    labelPage = new iLabelPage(*mSettingsHost);
    pPan->addMenuPage("Label", labelPage, [this] { labelPage->enter(); });
    labelQuick = new iLabelQuick(*mSettingsHost, pPan->pLabel->scenePos());
    pPan->addMenuPage("Label2", labelQuick, {}, [this] { labelQuick->iProg(); });
    pPan->labelQuickAt = [this](QPointF p) { return labelQuick->kindAt(p); };
}

void AppMain::tablesLoaded()
{
    ++mRestoreRequests;
    if (!myLab)
        return;
    myLab->iLoad();
    if (myDocs)
        myDocs->tablesIn();
    // A file asked for at start replaces the lab just restored; one that cannot be read leaves
    // it, and says why.
    if (!openAtStart.isEmpty() && myDocs)
        myDocs->openPath(openAtStart, false);
}
