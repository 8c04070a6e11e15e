#pragma once
// What the desktop tells about the device: its language tag and screen size.

#include <QSize>

#include <string>

class cDeviceInfo {
public:
    /// The system locale's name, e.g. "zh_CN", "pt_BR", "nb_NO" ("C" when none is set).
    static std::string languageTag();
    /// The primary screen's size in device-independent pixels; 1024 × 768 when there is none.
    static QSize screenSize();
};
