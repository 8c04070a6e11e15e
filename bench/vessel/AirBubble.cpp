/*
 * Runs the bubbles of one vessel and draws them from a shared set of ready-made sprites. start and
 * stop switch the spawning and the sound, while step, called once a frame, adds bubbles by chance,
 * moves them and drops the finished ones. The emitters of a lab share one counter through a
 * reference, so each bubble added or removed here must change it too, and the counter must outlive
 * the emitter.
 */
#include "bench/vessel/AirBubble.h"

#include "bench/vessel/AirBubbleIn.h"
#include "platform/iRandom.h"
#include "platform/qt/DevicePixels.h"
#include "platform/qt/iSound.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace {

constexpr double kRadius = 16; ///< bubble radius in units at scale 1
constexpr int kSprites = 32; ///< sprite sizes, in half-pixel steps of radius

/// A bubble drawn once per size: a thin bright rim, a faint body and a highlight.
const QPixmap& sprite(int index)
{
    // Shared by the emitters and filled on first use; a null pixmap marks a size not drawn yet.
    static std::array<QPixmap, kSprites> cache;
    QPixmap& pm = cache[static_cast<std::size_t>(index)];
    if (!pm.isNull())
        return pm;
    // Index 0 is radius 0.5 and index 31 is radius 16. The 5 extra pixels hold the outline: at
    // radius 16 it reaches 18.4 from the centre, 36.8 across in a 37 pixel image.
    const double r = 0.5 + 0.5 * index;
    const int size = static_cast<int>(std::ceil(2 * r + 5));
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size / 2.0, size / 2.0);
    // A dark outline under the bright rim keeps a bubble readable over pale liquids.
    p.setPen(QPen(QColor(30, 60, 80, 110), std::max(0.8, r / 4)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r + 0.4, r + 0.4);
    p.setPen(QPen(QColor(255, 255, 255, 235), std::max(0.6, r / 5)));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.25, r * 0.25);
    p.end();
    pm = QPixmap::fromImage(img);
    return pm;
}

} // namespace

AirBubble::AirBubble(iRandom& random, iSound* sound, int& inLab, QGraphicsItem* parent)
    : Clip(parent)
    , mRandom(random)
    , mSound(sound)
    , mLive(inLab)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

AirBubble::~AirBubble()
{
    if (mSound && mSoundHandle)
        mSound->stop(mSoundHandle);
    // Gives this emitter's bubbles back to the lab's count, or the other vessels would stay capped
    // by bubbles that are gone.
    mLive -= static_cast<int>(mBubbles.size());
}

void AirBubble::start()
{
    // This comes before the running test, so repeated requests thin the bubbles out: 0.1, 0.097,
    // 0.09409 and so on until stop resets it.
    mChance *= 0.97;
    if (mRunning)
        return;
    mRunning = true;
    if (mSound)
        mSoundHandle = mSound->play("mBoil1", mVolume, mPan, true);
    add();
    add();
}

void AirBubble::stop()
{
    mRunning = false;
    if (mSound && mSoundHandle)
        mSound->stop(mSoundHandle);
    mSoundHandle = 0;
    mChance = kChance;
}

void AirBubble::clear()
{
    stop();
    if (mBubbles.empty())
        return;
    // The size must be taken off the count before the list is emptied.
    mLive -= static_cast<int>(mBubbles.size());
    mBubbles.clear();
    update();
}

bool AirBubble::add()
{
    // A refused bubble draws no random numbers, so the caps also affect the sequence that later
    // draws see.
    if (bubbles() >= kMaxPerVessel || mLive >= kMaxInLab)
        return false;
    const double x = mRandom.next() * 70 - 35;
    const double y = -mRandom.next() * 10;
    mBubbles.emplace_back(mRandom, x, y);
    ++mLive;
    return true;
}

void AirBubble::step()
{
    if (mRunning && mRandom.next() < mChance)
        add();
    if (mBubbles.empty())
        return;
    // After an erase the next bubble slides into slot i, so i advances just for bubbles that stay.
    for (std::size_t i = 0; i < mBubbles.size();) {
        if (mBubbles[i].step()) {
            ++i;
            continue;
        }
        mBubbles.erase(mBubbles.begin() + static_cast<std::ptrdiff_t>(i));
        --mLive;
    }
    update();
}

void AirBubble::setVolumePan(double volume, double pan)
{
    // Kept even when nothing plays, so the next start uses the latest values.
    mVolume = volume;
    mPan = pan;
    if (mSound && mSoundHandle)
        mSound->setVolumePan(mSoundHandle, volume, pan);
}

void AirBubble::setSurface(double height)
{
    if (height == mSurface)
        return;
    // boundingRect depends on mSurface, so Qt is told before it changes.
    prepareGeometryChange();
    mSurface = height;
}

QRectF AirBubble::boundingRect() const
{
    return QRectF(-50, -mSurface - 8, 100, mSurface + 20);
}

void AirBubble::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (mBubbles.empty() || mSurface <= 0)
        return;
    // Round sprites at whole pixels: the emitter's uneven scale must not squash them.
    const QTransform wt = painter->worldTransform();
    // One scale for both directions that keeps the area: stretching by 2 and 0.5 gives 1.
    const double unit = std::sqrt(std::abs(wt.determinant()));
    DevicePixels device(*painter);
    const double base = painter->opacity();
    for (const AirBubbleIn& b : mBubbles) {
        // Sinking bubbles are not drawn but still count towards the caps until their step returns
        // false.
        if (!b.visible() || !b.rising() || b.y() < -mSurface || b.y() > 0)
            continue;
        const double r = kRadius * b.hScale() * unit;
        // Inverts the sprite radius formula: scale 0.25 at unit 1 gives r = 4, index 7, whose
        // radius is 4.
        const int index = std::clamp(static_cast<int>(std::lround(r * 2 - 1)), 0, kSprites - 1);
        const QPixmap& pm = sprite(index);
        const QPointF c = wt.map(QPointF(b.x(), b.y()));
        painter->setOpacity(base * b.opacity());
        painter->drawPixmap(QPoint(static_cast<int>(std::lround(c.x() - pm.width() / 2.0)),
                                static_cast<int>(std::lround(c.y() - pm.height() / 2.0))),
            pm);
    }
}
