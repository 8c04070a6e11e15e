#pragma once
// Pictures saved as PNG into the user's pictures folder ("Kolbrin report <n>.png"), each in a
// file made new: never over an earlier picture, never through a link left under its name.

#include "platform/qt/iPictureSaver.h"

#include <QString>

class cQtPictureSaver final : public iPictureSaver {
public:
    /// `dir` empty: the desktop's pictures location.
    explicit cQtPictureSaver(QString dir = {});
    bool allowed() const override;
    bool save(const QImage& picture) override;
    /// The file written by the last successful save.
    QString lastPath() const { return mLast; }

private:
    QString mDir;
    QString mLast;
};
