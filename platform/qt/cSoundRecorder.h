#pragma once
// The sound service of tests: remembers what was played instead of playing it.

#include "platform/qt/iSound.h"

#include <map>
#include <string>
#include <vector>

class cSoundRecorder final : public iSound {
public:
    struct Play {
        std::string name;
        double volume = 1;
        double pan = 0;
        bool loop = false;
        int handle = 0;
    };
    int play(const std::string& name, double volume, double pan, bool loop) override;
    void stop(int handle) override;
    void setVolumePan(int handle, double volume, double pan) override;
    void setMasterVolume(double volume) override { mMaster = volume; }
    double masterVolume() const override { return mMaster; }

    /// Every play in order.
    std::vector<Play> plays;
    /// Handles of loops still running.
    std::map<int, std::string> running;
    /// How often `name` was played.
    int count(const std::string& name) const;
    void clear();

private:
    int mNext = 1;
    double mMaster = 1;
};
