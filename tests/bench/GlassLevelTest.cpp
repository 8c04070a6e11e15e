// Where contents lie in a tilted glass: a band keeps its share of the inside, below a level
// line; the line moves steadily with the share, and an empty or odd glass gives finite answers.

#include "bench/vessel/cGlassLevel.h"

#include <gtest/gtest.h>

#include <QTransform>

#include <cmath>
#include <numbers>

namespace {

/// A 60 x 80 glass standing on y = 0, sampled every half unit.
std::vector<cGlassLevel::Sample> box()
{
    std::vector<cGlassLevel::Sample> s;
    for (double y = -79.75; y < 0; y += 0.5)
        for (double x = -29.75; x < 30; x += 0.5)
            s.push_back({ QPointF(x, y), 1 });
    return s;
}

struct TiltRow {
    const char* name;
    double tilt;
};

class GlassLevelTilt : public ::testing::TestWithParam<TiltRow> { };

TEST_P(GlassLevelTilt, EachShareLiesBelowItsLevelLine)
{
    const auto inside = box();
    cGlassLevel g(inside);
    g.setTilt(GetParam().tilt);
    const QTransform turn = QTransform().rotate(GetParam().tilt);
    double last = g.bottom();
    for (double share : { 0.05, 0.25, 0.5, 0.75, 0.95 }) {
        const double level = g.levelAt(share);
        // Higher shares reach higher (y grows downward).
        EXPECT_LT(level, last) << share;
        last = level;
        int below = 0;
        for (const auto& s : inside)
            below += turn.map(s.p).y() > level;
        EXPECT_NEAR(double(below) / double(inside.size()), share, 0.005) << share;
    }
    EXPECT_DOUBLE_EQ(g.levelAt(0), g.bottom());
    EXPECT_DOUBLE_EQ(g.levelAt(1), g.top());
    // The glass's width across a thin slice at half height is the width of the turned box.
    const double mid = g.levelAt(0.5);
    const auto [x0, x1] = g.reach(mid - 0.25, mid + 0.25);
    const double r = GetParam().tilt * std::numbers::pi / 180;
    const double across = std::min(std::abs(60 / std::cos(r)), std::abs(80 / std::sin(r)));
    EXPECT_NEAR(x1 - x0, across, 2.5);
}

INSTANTIATE_TEST_SUITE_P(Tilts, GlassLevelTilt,
    ::testing::Values(TiltRow { "Slight", -10 }, TiltRow { "Thirty", -30 },
        TiltRow { "Sixty", -60 }, TiltRow { "OnItsSide", -90 }, TiltRow { "FullPour", -119.9 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GlassLevel, UprightSharesAreHeights)
{
    cGlassLevel g(box());
    EXPECT_NEAR(g.area(), 60 * 80, 1e-6);
    EXPECT_NEAR(g.shareBelow(-20), 0.25, 1e-9);
    EXPECT_NEAR(g.shareBelow(-60), 0.75, 1e-9);
    EXPECT_DOUBLE_EQ(g.shareBelow(5), 0);
    EXPECT_DOUBLE_EQ(g.shareBelow(-100), 1);
    // Tilting and standing up again gives back the upright levels.
    g.setTilt(-110);
    g.setTilt(0);
    EXPECT_NEAR(g.levelAt(0.5), -40, 1e-9);
    // Lying on its side, half the glass is below its middle: 30 units up from the wall.
    g.setTilt(-90);
    EXPECT_NEAR(g.bottom() - g.levelAt(0.5), 30, 0.01);
    // Level points map back into the glass's own frame.
    const QPointF p(12, -34);
    EXPECT_NEAR(g.toBody(g.toLevel(p)).x(), p.x(), 1e-9);
    EXPECT_NEAR(g.toBody(g.toLevel(p)).y(), p.y(), 1e-9);
}

TEST(GlassLevel, EmptyOrOddInsideGivesFiniteAnswers)
{
    cGlassLevel none({});
    none.setTilt(-100);
    EXPECT_DOUBLE_EQ(none.shareBelow(-10), 0);
    EXPECT_TRUE(std::isfinite(none.levelAt(0.5)));
    EXPECT_EQ(none.reach(-10, 10), (std::pair<double, double> { 0, 0 }));

    cGlassLevel g(box());
    g.setTilt(std::nan(""));
    EXPECT_DOUBLE_EQ(g.tilt(), 0);
    EXPECT_DOUBLE_EQ(g.levelAt(std::nan("")), g.bottom());
    EXPECT_DOUBLE_EQ(g.levelAt(7), g.top());
    EXPECT_DOUBLE_EQ(g.shareBelow(std::nan("")), 0);
    // A reach asked upside down is empty.
    EXPECT_EQ(g.reach(10, -10), (std::pair<double, double> { 0, 0 }));
}

} // namespace
