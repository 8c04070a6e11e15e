#pragma once
// A scope in which a painter draws in device pixels: no world transform and no pixmap smoothing.
// The raster engine treats smoothing as "maybe filtered" even for a copy at a whole pixel and then
// takes its generic (and, for large areas, threaded) span path, several times slower than the
// plain blend an unscaled pixmap gets without it. The scope puts back only what it changed: a
// full save and restore would copy the painter's whole state, its clip included, for every
// picture drawn.

#include <QPainter>
#include <QTransform>

class DevicePixels {
public:
    explicit DevicePixels(QPainter& painter)
        : mPainter(painter)
        , mTransform(painter.worldTransform())
        , mSmooth(painter.testRenderHint(QPainter::SmoothPixmapTransform))
    {
        painter.setWorldTransform(QTransform());
        if (mSmooth)
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    ~DevicePixels()
    {
        mPainter.setWorldTransform(mTransform);
        if (mSmooth)
            mPainter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

private:
    QPainter& mPainter;
    QTransform mTransform;
    bool mSmooth;
};
