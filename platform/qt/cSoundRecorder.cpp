/*
 * Logs each play under a rising handle and lists loops separately until they are stopped; stopping
 * leaves the log itself unchanged.
 */
#include "platform/qt/cSoundRecorder.h"

int cSoundRecorder::play(const std::string& name, double volume, double pan, bool loop)
{
    const int h = mNext++;
    plays.push_back({ name, volume, pan, loop, h });
    if (loop)
        running[h] = name;
    return h;
}

void cSoundRecorder::stop(int handle)
{
    running.erase(handle);
}

void cSoundRecorder::setVolumePan(int handle, double volume, double pan)
{
    // Overwrites the logged values, so an entry shows the latest volume and pan, not the starting
    // ones.
    for (Play& p : plays)
        if (p.handle == handle) {
            p.volume = volume;
            p.pan = pan;
        }
}

int cSoundRecorder::count(const std::string& name) const
{
    int n = 0;
    for (const Play& p : plays)
        n += p.name == name;
    return n;
}

void cSoundRecorder::clear()
{
    plays.clear();
    running.clear();
}
