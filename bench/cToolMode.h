#pragma once
// The bench's tool mode: what a finger carries onto the bench, one tool at a time. The named
// flags the views use (iIsIgn, ipH, iIsTube, ...) stand for it: a flag is true while its tool is
// the current one, setting it makes its tool the current one (so the igniter and the freezer, or
// the lid and the tube, are never on together), and clearing it leaves no tool.

enum class cTool { None, Igniter, Freezer, PhPaper, GlassRod, Thermometer, Dropper, Tube, Lid };

class cToolFlag {
public:
    cToolFlag(cTool& mode, cTool tool)
        : mMode(mode)
        , mTool(tool)
    {
    }
    cToolFlag(const cToolFlag&) = delete;

    operator bool() const { return mMode == mTool; }
    cToolFlag& operator=(bool on)
    {
        if (on)
            mMode = mTool;
        else if (mMode == mTool)
            mMode = cTool::None;
        return *this;
    }
    cToolFlag& operator=(const cToolFlag& other) { return *this = static_cast<bool>(other); }

private:
    cTool& mMode;
    const cTool mTool;
};
