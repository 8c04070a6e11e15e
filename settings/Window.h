#pragma once
// The screen's full size and the resolution factors derived from its width.

class Window {
public:
    /// Sets the screen measured, in device-independent pixels.
    static void init(double width, double height);
    /// Full width × percent / 100.
    static double getWidth(double percent = 100);
    /// Full height × percent / 100.
    static double getHeight(double percent = 100);
    /// 1 for widths 2048 and 1024, else 1.4: the scale of bench apparatus.
    static double getRes();
    /// 1 for widths 2048 and 1024, else 1.2: the scale of shelf items.
    static double getRes2();
    /// 2 for widths 2048 and 1024, else 1.
    static double getDev();

private:
    static double sWidth;
    static double sHeight;
};
