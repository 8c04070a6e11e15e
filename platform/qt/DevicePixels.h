#pragma once
// A scope in which a painter draws in device pixels: no world transform and no pixmap smoothing.
// The raster engine treats smoothing as "maybe filtered" even for a copy at a whole pixel and then
// takes its generic (and, for large areas, threaded) span path, several times slower than the
// plain blend an unscaled pixmap gets without it.

#include <QPainter>
#include <QTransform>

class DevicePixels {
public:
    explicit DevicePixels(QPainter& painter)
        : mPainter(painter)
    {
        painter.save();
        painter.setWorldTransform(QTransform());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    ~DevicePixels() { mPainter.restore(); }
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

private:
    QPainter& mPainter;
};
