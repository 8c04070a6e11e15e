// The clip timeline without pictures: playing and looping, jumps held to the frames, labels, and
// frame scripts (including scripts that jump, and a loop of jumps).

#include "platform/qt/cTimeline.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Timeline, PlaysLoopsAndStopsWhereTold)
{
    cTimeline t;
    t.setFrameCount(3);
    std::vector<int> seen;
    t.onFrameChanged = [&] { seen.push_back(t.currentFrame()); };
    t.advance(); // not playing: stays on frame 1
    EXPECT_EQ(t.currentFrame(), 1);
    t.play();
    for (int i = 0; i < 4; ++i)
        t.advance();
    EXPECT_EQ(seen, (std::vector<int> { 2, 3, 1, 2 }));
    t.gotoAndStop(99); // held to the last frame
    EXPECT_EQ(t.currentFrame(), 3);
    EXPECT_FALSE(t.isPlaying());
    t.gotoAndStop(3); // no change, no call
    EXPECT_EQ(seen.size(), 5u);
    t.setFrameCount(2);
    EXPECT_EQ(t.currentFrame(), 2);
    t.addLabel("Glow", 2);
    EXPECT_EQ(t.frameOf("Glow"), 2);
    EXPECT_EQ(t.frameOf("Smoke"), 0);
}

TEST(Timeline, ScriptsRunOnEnteringTheirFrameByStepOrJump)
{
    cTimeline t;
    t.setFrameCount(10);
    std::vector<int> ran;
    t.setScript(3, [&] { ran.push_back(3); });
    // Frame 5 jumps back to 2 and keeps playing: its loop never reaches 6.
    t.setScript(5, [&] {
        ran.push_back(5);
        t.gotoAndPlay(2);
    });
    t.setScript(10, [&] {
        ran.push_back(10);
        t.stop();
    });
    t.gotoAndPlay(1);
    for (int i = 0; i < 8; ++i)
        t.advance();
    EXPECT_EQ(ran, (std::vector<int> { 3, 5, 3, 5, 3 }));
    EXPECT_EQ(t.currentFrame(), 3);
    t.gotoAndPlay(10);
    t.advance(); // the script at 10 stopped it
    EXPECT_EQ(t.currentFrame(), 10);
    EXPECT_EQ(ran.back(), 10);
}

TEST(Timeline, ALoopOfJumpsEndsAtAFixedDepth)
{
    cTimeline t;
    t.setFrameCount(2);
    int runs = 0;
    t.setScript(1, [&] {
        ++runs;
        t.gotoAndStop(2);
    });
    t.setScript(2, [&] {
        ++runs;
        t.gotoAndStop(1);
    });
    t.gotoAndStop(2);
    EXPECT_GT(runs, 2);
    EXPECT_LT(runs, 20);
}
