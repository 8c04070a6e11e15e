#pragma once
// URLs through QDesktopServices (the mail program, the browser).

#include "platform/qt/iUrlOpener.h"

class cQtUrlOpener final : public iUrlOpener {
public:
    /// Only mailto, http and https leave the app; anything else is refused.
    bool open(const std::string& url) override;
};
