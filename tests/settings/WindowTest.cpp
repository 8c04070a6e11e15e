/*
 * Checks the scale factors that Window derives from a screen size. Window keeps them statically,
 * so each case calls init before reading.
 */
#include "settings/Window.h"

#include <gtest/gtest.h>

namespace {

struct ScreenCase {
    const char* name;
    double width;
    double height;
    double res;
    double res2;
    double dev;
};

void PrintTo(const ScreenCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowFactors : public testing::TestWithParam<ScreenCase> { };

TEST_P(WindowFactors, FollowTheWidth)
{
    const ScreenCase& c = GetParam();
    Window::init(c.width, c.height);
    EXPECT_DOUBLE_EQ(Window::getRes(), c.res);
    EXPECT_DOUBLE_EQ(Window::getRes2(), c.res2);
    EXPECT_DOUBLE_EQ(Window::getDev(), c.dev);
    EXPECT_DOUBLE_EQ(Window::getWidth(), c.width);
    // The argument is a percentage of the height: 50 on a 768 screen gives 384.
    EXPECT_DOUBLE_EQ(Window::getHeight(50), c.height / 2);
}

// Width is no simple threshold: 1920 lies between 1024 and 2048 yet gets the phone factors, as
// does an empty screen of 0 by 0.
INSTANTIATE_TEST_SUITE_P(Screens, WindowFactors,
    testing::Values(ScreenCase { "DesktopWindow", 1024, 768, 1, 1, 2 },
        ScreenCase { "Tablet2048", 2048, 1536, 1, 1, 2 },
        ScreenCase { "Phone1334", 1334, 750, 1.4, 1.2, 1 },
        ScreenCase { "Phone2208", 2208, 1242, 1.4, 1.2, 1 },
        ScreenCase { "Phone1136", 1136, 640, 1.4, 1.2, 1 },
        ScreenCase { "FullHd", 1920, 1080, 1.4, 1.2, 1 },
        ScreenCase { "NoScreen", 0, 0, 1.4, 1.2, 1 }),
    [](const testing::TestParamInfo<ScreenCase>& i) { return std::string(i.param.name); });

} // namespace
