/*
 * Covers 1024 × 768 units with a plain veil; frame scripts lower its opacity, and the last one
 * hides and deletes the clip.
 */
#include "settings/ui/FadeIn.h"

#include "settings/ui/SettingsArt.h"

#include <QPainter>

FadeIn::FadeIn(QGraphicsItem* parent)
    : Clip(parent)
{
    auto* veil = new iDrawn(
        QRectF(0, 0, 1024, 768),
        [](QPainter& p, const QRectF& r) { p.fillRect(r, QColor(0xf3, 0xf6, 0xf9)); }, this);
    veil->setAcceptedMouseButtons(Qt::NoButton);
    setFrameCount(kFrames);
    // Frame 1 is opaque, frame 9 gives 1 - 8/15, about 0.47, and frame 15 about 0.07.
    for (int f = 1; f < kFrames; ++f)
        setScript(f, [f](Clip& c) { c.setOpacity(1 - (f - 1) / double(kFrames - 1)); });
    setScript(kFrames, [](Clip& c) {
        c.stop();
        c.setVisible(false);
        // Deferred, because this script is still running on the clip it deletes.
        c.deleteLater();
    });
    gotoAndPlay(1);
}
