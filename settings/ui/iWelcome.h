#pragma once
// The first-run welcome, centred on the 1024 x 768 layout over everything: a card that says what
// the lab is and invites the first tap. It rests on frame 1 until a tap anywhere; the tap plays
// it (the card lifts and fades), and on frame 42 it starts the panel and leaves the screen.

#include "platform/qt/Clip.h"

#include <functional>

class iText;
class PointerRouter;

class iWelcome : public Clip {
    Q_OBJECT
public:
    /// The frame on which the panel starts.
    static constexpr int kStartFrame = 42;
    iWelcome(
        PointerRouter& pointer, std::function<void()> startPanel, QGraphicsItem* parent = nullptr);
    /// Whether the first tap has come.
    bool tapped() const { return mTapped; }
    iText* pTitle = nullptr;
    iText* pText = nullptr;
    iText* pTap = nullptr;

private:
    void frameLook();
    std::function<void()> mStartPanel;
    Clip* mShade = nullptr;
    Clip* mCard = nullptr;
    bool mTapped = false;
};
