#pragma once
// The picture service of tests: keeps the pictures instead of saving them.

#include "platform/qt/iPictureSaver.h"

#include <QImage>
#include <vector>

class cPictureRecorder final : public iPictureSaver {
public:
    bool allowed() const override { return allow; }
    bool save(const QImage& picture) override
    {
        if (!allow)
            return false;
        saved.push_back(picture);
        return true;
    }
    bool allow = true;
    std::vector<QImage> saved;
};
