#pragma once
// The settings screen, the "StSet1" page of the menu: room temperature, atmosphere, time speed,
// sound, explosions and language, and the entries that lead out of the lab (the report, the
// periodic table, the user guide, about). Every change takes effect in the domain at once and is
// saved at once; the page re-reads the settings whenever it shows.

#include "platform/qt/Clip.h"
#include "settings/ui/SettingsTexts.h"

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

class CheckBox;
class iBtnCo;
class iDrawn;
class iNumberSlider;
class iSettingsHost;
class iText;

class movSetting : public Clip {
    Q_OBJECT
public:
    /// The card's rectangle around the page's origin, which the menu puts at kCentre; it grows
    /// downward when the entries need more lines.
    static const QRectF kCard;
    static constexpr double kCentreX = 512, kCentreY = 404;
    /// Ticks a sub-page takes to come in or go out.
    static constexpr int kTurn = 6;

    explicit movSetting(iSettingsHost& host, QGraphicsItem* parent = nullptr);

    /// An entry of the grid under the settings rows: a button with an icon that does something
    /// outside the screen. Entries show in the order they were added, three to a line (room for
    /// three lines).
    struct Entry {
        std::string name; ///< the button's part name ("btnReport")
        std::function<QString()> text; ///< built whenever the page shows
        std::string icon; ///< SettingsArt::icon's name
        std::function<void()> act;
    };
    void addEntry(Entry entry);

    /// The menu opens on this page: the main page, everything re-read from the settings.
    void enter();
    /// Everything re-read from the settings (also after a sub-page).
    void refresh();
    /// One tick: the switches' and the sub-pages' animations.
    void iProg();

    /// Opens a sub-page: "temp", "gas", "speed", "about" or "language".
    void openSub(const std::string& name);
    /// The sub-page's back button: it goes out, then the main page shows again.
    void back();
    /// The page on show: "main" or a sub-page's name (the one coming in or going out).
    const std::string& page() const { return mPage; }
    bool turning() const { return mTurn != 0; }

    // --- named parts (tests press them as a person would) --------------------------------------
    CheckBox* sSound = nullptr;
    CheckBox* sExp = nullptr;
    iText* txtTemp = nullptr;
    iText* txtGas = nullptr;
    iText* txtSpeed = nullptr;
    iText* txtLanguage = nullptr;
    iBtnCo* btnTemp = nullptr;
    iBtnCo* btnGas = nullptr;
    iBtnCo* btnSpeed = nullptr;
    iBtnCo* btnLanguage = nullptr;
    iBtnCo* pClose = nullptr;
    iNumberSlider* iNTemp = nullptr;
    iText* txtK = nullptr;
    /// The atmosphere buttons by preset number (1 btnPure ... 7 btnCO2).
    std::map<int, iBtnCo*> gasButtons;
    /// The speed buttons btn0, btn05, btn1, btn2, btn4 by speed.
    std::map<double, iBtnCo*> speedButtons;
    /// The language buttons by code.
    std::map<std::string, iBtnCo*> languageButtons;
    /// The entries' buttons by name.
    std::map<std::string, iBtnCo*> entryButtons;
    /// The markers' pictures: the atmosphere's (1 ... 7) and the speed's (1 ... 5).
    int gasMarker() const { return mGasSel; }
    int speedMarker() const { return mSpeedSel; }

private:
    Clip* makeSub(const std::string& name, SettingsTexts::Key title);
    void buildMain();
    void buildTemp();
    void buildGas();
    void buildSpeed();
    void buildAbout();
    void buildLanguage();
    void layoutEntries();
    void retext();
    void markGas();
    void markSpeed();
    /// A button's tap that does nothing while the menu fades or a page turns.
    std::function<void()> guarded(std::function<void()> f);

    iSettingsHost& mHost;
    iText* mTitle = nullptr;
    iDrawn* mBoard = nullptr; ///< the card, as tall as its entries need
    Clip* mMain = nullptr;
    std::map<std::string, Clip*> mSubs;
    std::string mPage = "main";
    int mTurn = 0; ///< > 0 coming in, < 0 going out, ticks left
    bool mReading = false; ///< refresh() sets the switches: their changes are not the user's
    std::vector<Entry> mEntries;
    struct Fixed {
        iText* text;
        SettingsTexts::Key key;
        double pt; ///< its size in points
        bool medium;
    };
    std::vector<Fixed> mTexts; ///< the fixed texts, re-texted in the current language
    iText* mVersion = nullptr;
    std::string mTextLang; ///< the language the texts were built in
    std::size_t mTextEntries = 0; ///< the entries they were built for
    std::vector<std::pair<iBtnCo*, SettingsTexts::Key>> mButtonTexts;
    iText* mGasInfo = nullptr;
    iText* mAboutSources = nullptr;
    int mGasSel = 1;
    int mSpeedSel = 3;
};
