#pragma once
// Sound effects by name: played once or looped, with volume and stereo pan, stopped by handle.

#include <string>

class iSound {
public:
    virtual ~iSound() = default;
    /// Starts the sound `name` (a file name without ".wav"); volume 0 ... 1, pan -1 (left) ...
    /// 1 (right). Returns a handle for stop and setVolumePan, 0 when nothing plays. Never blocks.
    virtual int play(const std::string& name, double volume = 1, double pan = 0, bool loop = false)
        = 0;
    virtual void stop(int handle) = 0;
    /// Changes a playing sound (a flame that moves with its vessel).
    virtual void setVolumePan(int handle, double volume, double pan) = 0;
    /// The overall volume 0 ... 1 (the sound setting).
    virtual void setMasterVolume(double volume) = 0;
    virtual double masterVolume() const = 0;
};
