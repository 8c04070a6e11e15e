#pragma once
// What the menu pages of the settings screen ask of the app: the lab's settings, saving them,
// closing the menu, and the places the screen leads to. The app implements it over its panel
// and root.

#include <string>

class cDomain;
class PointerRouter;

class iSettingsHost {
public:
    virtual ~iSettingsHost() = default;
    virtual cDomain& domain() = 0;
    virtual PointerRouter& pointer() = 0;
    /// The switches changed: stored, and the sound applied.
    virtual void saveConfig() = 0;
    /// Temperature, atmosphere or speed changed: stored, with a "Set lab" report line.
    virtual void saveAtm() = 0;
    /// Closes the menu (it fades out).
    virtual void quit() = 0;
    /// The menu is fading out: its buttons do nothing.
    virtual bool closing() const = 0;
    virtual void report() = 0;
    virtual void periodicTable() = 0;
    /// Opens the user guide; false when nothing could show it.
    virtual bool userGuide() = 0;
    /// Switches the language of every text built from now on, and re-texts what shows.
    virtual void setLanguage(const std::string& code) = 0;
    /// The label choice: 0 none ... 5 concentration.
    virtual int labelType() const = 0;
    virtual void setLabel(int n) = 0;
};
