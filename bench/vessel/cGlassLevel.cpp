/*
 * Answers two questions about the inside of a glass: what share lies below a line, and where the
 * line for a share lies once the glass is tilted. build turns the sample points, sorts them into
 * horizontal slices and sums the weights from the bottom up. shareBelow reads the upright profile,
 * while levelAt and reach read the one for the last setTilt, so the tilt must be set before those
 * are asked.
 */
#include "bench/vessel/cGlassLevel.h"

#include "platform/qt/ArtCache.h"

#include <QImage>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Samples per body unit taken from the mask: two, so a test tube's narrow inside still holds
/// a few hundred of them across its width.
constexpr double kSampling = 2;
/// Height of one slice of the profile in body units (one row of samples upright).
constexpr double kBin = 1 / kSampling;

} // namespace

// mInside is declared before the profiles and so is filled before build reads it.
cGlassLevel::cGlassLevel(std::vector<Sample> inside)
    : mInside(std::move(inside))
    , mUpright(build(mInside, 0))
    , mTilted(mUpright)
{
}

cGlassLevel cGlassLevel::of(ArtCache& art, const QString& file, const QRectF& slot)
{
    std::vector<Sample> inside;
    if (const ArtCache::PieceRef mask = art.piece(file, QStringLiteral("iSubMask"), kSampling)) {
        // Unpremultiplied ARGB32 lets qAlpha read each pixel directly; the alpha becomes the
        // sample's weight, so soft edges count in part. Pixel centres give the place: offset 10
        // and i = 3 give 13.5 / 2 = 6.75 body units.
        const QImage img = mask->pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        inside.reserve(static_cast<std::size_t>(img.width()) * img.height());
        for (int j = 0; j < img.height(); ++j) {
            const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(j));
            for (int i = 0; i < img.width(); ++i)
                if (const int a = qAlpha(row[i]); a > 0)
                    inside.push_back({ QPointF((mask->offset.x() + i + 0.5) / kSampling,
                                           (mask->offset.y() + j + 0.5) / kSampling),
                        a / 255.0 });
        }
    }
    if (inside.empty() && slot.isValid()) {
        for (double y = slot.top() + kBin / 2; y < slot.bottom(); y += kBin)
            for (double x = slot.left() + kBin / 2; x < slot.right(); x += kBin)
                inside.push_back({ QPointF(x, y), 1 });
    }
    return cGlassLevel(std::move(inside));
}

cGlassLevel::Profile cGlassLevel::build(const std::vector<Sample>& inside, double degrees)
{
    Profile p;
    p.bin = kBin;
    if (inside.empty()) {
        p.below.assign(1, 0);
        return p;
    }
    const QTransform turn = QTransform().rotate(degrees);
    std::vector<QPointF> at;
    at.reserve(inside.size());
    double lo = std::numeric_limits<double>::max();
    double hi = std::numeric_limits<double>::lowest();
    for (const Sample& s : inside) {
        at.push_back(turn.map(s.p));
        lo = std::min(lo, at.back().y());
        hi = std::max(hi, at.back().y());
    }
    // A sample stands for a square of its spacing: the profile reaches half of it beyond.
    p.y0 = lo - kBin / 2;
    // Samples at 0.25 ... 1.75 give y0 = 0 and (1.75 + 0.25) / 0.5 = 4 slices. The 1e-9 keeps a
    // rounding error from adding an empty fifth.
    const auto n = std::max<std::size_t>(
        1, static_cast<std::size_t>(std::ceil((hi + kBin / 2 - p.y0) / kBin - 1e-9)));
    p.weight.assign(n, 0);
    p.minX.assign(n, std::numeric_limits<double>::max());
    p.maxX.assign(n, std::numeric_limits<double>::lowest());
    for (std::size_t k = 0; k < inside.size(); ++k) {
        const auto i = std::min(n - 1, static_cast<std::size_t>((at[k].y() - p.y0) / kBin));
        p.weight[i] += inside[k].w;
        p.minX[i] = std::min(p.minX[i], at[k].x() - kBin / 2);
        p.maxX[i] = std::max(p.maxX[i], at[k].x() + kBin / 2);
    }
    // One entry more than there are slices: below[n] stays 0, so below[i + 1] is valid for the
    // last slice too.
    p.below.assign(n + 1, 0);
    for (std::size_t i = n; i-- > 0;)
        p.below[i] = p.below[i + 1] + p.weight[i];
    p.total = p.below[0];
    return p;
}

double cGlassLevel::Profile::shareBelow(double y) const
{
    if (!(total > 0) || !std::isfinite(y))
        return 0;
    const double k = (y - y0) / bin;
    if (k <= 0)
        return 1;
    if (k >= double(weight.size()))
        return 0;
    // With slices of weight 1, 1, 2 from y0 = 0, y = 0.75 gives k = 1.5: half of slice 1 and all
    // of slice 2 lie below, so (2 + 0.5) / 4 = 0.625.
    const auto i = static_cast<std::size_t>(k);
    const double f = k - double(i);
    return (below[i + 1] + weight[i] * (1 - f)) / total;
}

double cGlassLevel::Profile::levelAt(double share) const
{
    const double target = std::clamp(std::isfinite(share) ? share : 0.0, 0.0, 1.0) * total;
    // From the bottom up, the first slice that holds the line; inside it the weight is taken
    // as spread evenly.
    for (std::size_t i = weight.size(); i-- > 0;) {
        if (below[i] < target)
            continue;
        // The inverse of shareBelow: in the same profile 0.625 makes the target 2.5, found in
        // slice 1 with f = 0.5, so y = 0.75. Share 0 gives the lower edge of the last slice.
        const double f = weight[i] > 0 ? 1 - (target - below[i + 1]) / weight[i] : 1;
        return y0 + (double(i) + std::clamp(f, 0.0, 1.0)) * bin;
    }
    return y0;
}

double cGlassLevel::area() const
{
    // Each full sample stands for a square of kBin by kBin: 400 of them make 100 square units.
    return mUpright.total * kBin * kBin;
}

double cGlassLevel::shareBelow(double y) const
{
    return mUpright.shareBelow(y);
}

void cGlassLevel::setTilt(double degrees)
{
    if (!std::isfinite(degrees) || degrees == mTilt)
        return;
    mTilt = degrees;
    // Built from the untouched samples each time, so rounding does not add up over many tilts; at
    // 0 the upright profile comes back exactly.
    mTilted = degrees == 0 ? mUpright : build(mInside, degrees);
}

double cGlassLevel::levelAt(double share) const
{
    return mTilted.levelAt(share);
}

std::pair<double, double> cGlassLevel::reach(double top, double bottom) const
{
    const Profile& p = mTilted;
    // Written as a negation so that a NaN level is turned away as well.
    if (p.weight.empty() || !(bottom >= top))
        return { 0, 0 };
    const double last = double(p.weight.size() - 1);
    // Whole slices are taken: with y0 = 0, levels 0.6 to 1.2 read slices 1 and 2. The clamp keeps
    // the casts and indices in range.
    const auto from = static_cast<std::size_t>(std::clamp((top - p.y0) / p.bin, 0.0, last));
    const auto to = static_cast<std::size_t>(std::clamp((bottom - p.y0) / p.bin, 0.0, last));
    double lo = std::numeric_limits<double>::max();
    double hi = std::numeric_limits<double>::lowest();
    for (std::size_t i = from; i <= to; ++i) {
        if (!(p.weight[i] > 0))
            continue;
        lo = std::min(lo, p.minX[i]);
        hi = std::max(hi, p.maxX[i]);
    }
    return hi > lo ? std::pair { lo, hi } : std::pair { 0.0, 0.0 };
}

QPointF cGlassLevel::toLevel(QPointF body) const
{
    // The same turn as in build, so the result can be compared with levelAt and reach.
    return QTransform().rotate(mTilt).map(body);
}

QPointF cGlassLevel::toBody(QPointF level) const
{
    return QTransform().rotate(-mTilt).map(level);
}
