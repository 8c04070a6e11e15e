#pragma once
// Pictures saved as PNG into the user's pictures folder ("Kolbrin report <n>.png", or with the
// date and time: "Kolbrin report 2027-01-04 09.31.06.png", then " 2", " 3" in the same second),
// each in a file made new: never over an earlier picture, never through a link left under its
// name.

#include "platform/qt/iPictureSaver.h"

#include <QString>

class cQtPictureSaver final : public iPictureSaver {
public:
    /// `dir` empty: the desktop's pictures location.
    /// `dated`: names carry the local date and time of the save.
    explicit cQtPictureSaver(QString dir = {}, bool dated = false);
    bool allowed() const override;
    bool save(const QImage& picture) override;
    /// The file written by the last successful save.
    QString lastPath() const { return mLast; }

private:
    QString mDir;
    QString mLast;
    bool mDated = false;
};
