#include "bench/vessel/iPreSub.h"

#include "bench/vessel/cLayerLayout.h"
#include "bench/vessel/iDevice.h"
#include "core/cDevice.h"
#include "platform/qt/ArtCache.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// Ticks of one breath of the coming band.
constexpr int kBreath = 50;
/// How far above the rim a column may stand: the glass's shape cuts the rest.
constexpr double kOverRim = 8;
/// Height in container units of the thinnest column.
constexpr double kLeast = 2.5;

} // namespace

iPreSub::iPreSub(iDevice& vessel)
    : Clip(vessel.iCtn)
    , mDv(vessel)
{
    setFrameCount(4);
    gotoAndStop(1);
    setVisible(false);
    setAcceptedMouseButtons(Qt::NoButton);
    // Over every layer of the container.
    setZValue(1000);
}

void iPreSub::show(int state, const Look& look)
{
    mLook = look;
    // No state of its own: a plain band.
    const int s = std::clamp(state, 0, 3);
    gotoAndStop(s == 0 ? 3 : s + 1);
    setVisible(true);
    layout();
    update();
}

void iPreSub::hide()
{
    setVisible(false);
    gotoAndStop(1);
}

void iPreSub::setVolume(double volume)
{
    mVolume = std::isfinite(volume) && volume > 0 ? volume : 0;
    layout();
}

void iPreSub::step()
{
    if (!isVisible())
        return;
    mTime = (mTime + 1) % kBreath;
    update();
}

void iPreSub::layout()
{
    auto dev = mDv.device();
    const double cap = dev && dev->cVol > 0 ? dev->cVol : 1;
    const double w = cLayerLayout::restWidth(mDv.iType);
    const double full = cLayerLayout::kFull;
    // The layout keeps the height of the settled layers, the gases excepted.
    const double base = -std::clamp(mDv.iHt, 0.0, full);
    double h = 0;
    if (currentFrame() == 4)
        h = full + kOverRim + base; // a gas takes the free space
    else // the smallest amounts still show where they will land
        h = std::min(std::max(mVolume / cap * full, kLeast), full + kOverRim + base);
    const QRectF c(-w / 2, base - std::max(0.0, h), w, std::max(0.0, h));
    if (c != mColumn) {
        prepareGeometryChange();
        mColumn = c;
    }
}

QRectF iPreSub::boundingRect() const
{
    return mColumn.adjusted(0, -2, 0, 0);
}

void iPreSub::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (mColumn.height() <= 0)
        return;
    QPainter& p = *painter;
    const double breath = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * mTime / kBreath);
    const bool gas = currentFrame() == 4;
    const double alpha = std::clamp(mLook.alpha, 0.25, 1.0);
    QColor c = mLook.colour;
    // A white chemical shows as pale grey-blue against the white glass, a gas only faintly.
    if (c.lightness() > 235)
        c = QColor(0xdd, 0xe8, 0xee);
    c.setAlphaF((gas ? 0.18 : 0.7 * alpha) * (0.8 + 0.2 * breath));
    p.fillRect(mColumn, c);
    if (!gas && mLook.pattern > 0) {
        const QString file = currentFrame() == 2
            ? QStringLiteral("patterns/p%1.svg").arg(std::clamp(mLook.pattern, 1, 6))
            : QStringLiteral("patterns/pl%1.svg").arg(std::clamp(mLook.pattern, 1, 4));
        if (const ArtCache::PieceRef tile = art().piece(file, QStringLiteral("tile"), 1)) {
            p.setOpacity(0.7);
            p.fillRect(mColumn, QBrush(tile->pixmap));
            p.setOpacity(1);
        }
    }
    if (!gas) {
        // The surface the new layer will have, brighter while it breathes in.
        QColor line(255, 255, 255, static_cast<int>(140 + 100 * breath));
        p.setPen(QPen(line, 1.6));
        p.drawLine(QPointF(mColumn.left(), mColumn.top()), QPointF(mColumn.right(), mColumn.top()));
    }
}
