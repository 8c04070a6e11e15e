/*
 * Keeps one screen size for the whole program and derives lengths and scale factors from it;
 * before init runs, the size is 1024 × 768.
 */
#include "settings/Window.h"

double Window::sWidth = 1024;
double Window::sHeight = 768;

namespace {
bool designWidth(double w)
{
    // Compared exactly: a width of 1334 gets the factors 1.4, 1.2 and 1.
    return w == 2048 || w == 1024;
}
} // namespace

void Window::init(double width, double height)
{
    sWidth = width;
    sHeight = height;
}

double Window::getWidth(double percent)
{
    return sWidth * percent / 100;
}
double Window::getHeight(double percent)
{
    return sHeight * percent / 100;
}
double Window::getRes()
{
    return designWidth(sWidth) ? 1 : 1.4;
}
double Window::getRes2()
{
    return designWidth(sWidth) ? 1 : 1.2;
}
double Window::getDev()
{
    return designWidth(sWidth) ? 2 : 1;
}
