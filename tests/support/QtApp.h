#pragma once
// One QApplication for the whole test program, offscreen unless a platform was chosen.

#include <QApplication>

inline QApplication& qtApp()
{
    static int argc = 1;
    static char name[] = "kolbrin_test";
    static char* argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt's own globals may be gone by the time static objects are.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
