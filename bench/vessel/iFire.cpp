#include "bench/vessel/iFire.h"

#include "platform/iRandom.h"

#include <QPainter>

#include <cmath>

namespace {

/// A tongue adds its light to what is behind it, so overlapping tongues burn brighter.
class AddedLight final : public Clip {
public:
    using Clip::Clip;
    void paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) override
    {
        p->setCompositionMode(QPainter::CompositionMode_Plus);
        Clip::paint(p, o, w);
    }
};

} // namespace

iFire::iFire(iRandom& random, QGraphicsItem* parent)
    : Clip(parent)
    , mRandom(random)
{
    setFlag(ItemHasNoContents, true);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptTouchEvents(false);
}

void iFire::iProg()
{
    if (tongues() >= kMaxTongues)
        return;
    Tongue t;
    t.x = std::round(mRandom.next() * 8) - 4;
    t.height = std::round(mRandom.next() * 20) / 20 + 0.9;
    t.alpha = mRandom.next() * 0.8 + 0.2;
    t.clip = new AddedLight(this);
    t.clip->setArt(QStringLiteral("effects/FireInd.svg"), QStringLiteral("iFireInd"));
    t.clip->setFallback(QRectF(-5, -28, 10, 28), QColor(255, 255, 255, 200));
    t.clip->setAcceptedMouseButtons(Qt::NoButton);
    t.clip->setTint(mColor);
    // Every third tongue has a pale core: the hot heart of the flame.
    if (tongues() % 3 == 0) {
        auto* core = new AddedLight(t.clip);
        core->setArt(QStringLiteral("effects/FireInd.svg"), QStringLiteral("iFireInd"));
        core->setAcceptedMouseButtons(Qt::NoButton);
        core->setTint(QColor(255, 246, 214), 1);
        core->setTransform(QTransform::fromScale(0.45, 0.55));
        core->setOpacity(0.55);
    }
    t.clip->setPos(t.x, 0);
    t.clip->setTransform(QTransform::fromScale(1, t.height));
    t.clip->setOpacity(t.alpha);
    mTongues.push_back(t);
}

void iFire::setColor(QColor c)
{
    mColor = c;
    for (const Tongue& t : mTongues)
        t.clip->setTint(c);
}

void iFire::flicker()
{
    ++mTime;
    // Each tongue wavers on its own phase; the amplitude stays small so the drawn values the
    // emitter chose remain what the flame looks like on average.
    for (std::size_t i = 0; i < mTongues.size(); ++i) {
        const Tongue& t = mTongues[i];
        const double ph = static_cast<double>(i) * 2.39996 + mTime * (0.35 + 0.02 * (i % 7));
        const double h = t.height * (1 + 0.16 * std::sin(ph));
        const double w = 1 - 0.1 * std::sin(ph * 1.3 + 1);
        t.clip->setTransform(QTransform::fromScale(w, h));
        t.clip->setX(t.x + 0.8 * std::sin(ph * 0.7));
        t.clip->setOpacity(std::clamp(t.alpha * (0.85 + 0.15 * std::sin(ph * 1.7 + 2)), 0.0, 1.0));
    }
}
