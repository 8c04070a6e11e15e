/*
 * Answers from Qt's system locale and primary screen.
 */
#include "platform/qt/cDeviceInfo.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

std::string cDeviceInfo::languageTag()
{
    return QLocale::system().name().toStdString();
}

QSize cDeviceInfo::screenSize()
{
    // The cast gives null without a GUI application, and the fallback size is used.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    return screen ? screen->size() : QSize(1024, 768);
}
