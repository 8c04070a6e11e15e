#pragma once
// Where the liquid lies in a tilted glass. The inside of the glass (its iSubMask, or the contents
// slot when the picture has none) is kept as weighted sample points in body units. A band that
// fills some share of the inside when the glass stands upright fills the same share when it
// tilts, but below a horizontal line: the free surface stays level, so the contents run toward
// the lower side. Upright nothing changes, so the bands look the same as before the tilt.
//
// The level frame is the body's frame turned as the body turns (rotation t about its origin):
// its axes are the screen's, y grows downward, units are body units.

#include <QPointF>
#include <QRectF>
#include <QString>

#include <utility>
#include <vector>

class ArtCache;

class cGlassLevel {
public:
    struct Sample {
        QPointF p; ///< place in body units
        double w = 1; ///< how much of the inside it stands for (mask alpha, 0 ... 1)
    };

    explicit cGlassLevel(std::vector<Sample> inside);
    /// The inside of a vessel picture (`file` holds iSubMask); the slot when it has none.
    static cGlassLevel of(ArtCache& art, const QString& file, const QRectF& slot);

    /// Area of the inside in square body units.
    double area() const;
    /// Share of the inside below the body line y while the glass stands upright (0 ... 1).
    double shareBelow(double y) const;

    /// Turns the glass by `degrees` (as the body's rotation); cheap when it has not changed.
    void setTilt(double degrees);
    double tilt() const { return mTilt; }
    /// The level-frame y of the horizontal line with that share of the inside below it.
    double levelAt(double share) const;
    /// Highest and lowest level-frame y of the inside.
    double top() const { return mTilted.y0; }
    double bottom() const { return mTilted.y0 + mTilted.bin * double(mTilted.weight.size()); }
    /// Horizontal reach (least and greatest level-frame x) of the inside between two levels;
    /// (0, 0) when none of it lies there.
    std::pair<double, double> reach(double top, double bottom) const;

    /// Level-frame place of a body point, and back.
    QPointF toLevel(QPointF body) const;
    QPointF toBody(QPointF level) const;

private:
    /// The inside cut into horizontal slices of `bin` units from y0 down.
    struct Profile {
        double y0 = 0;
        double bin = 0.5;
        std::vector<double> weight; ///< weight of each slice
        std::vector<double> below; ///< weight of the slices from this one down
        std::vector<double> minX, maxX;
        double total = 0;
        double shareBelow(double y) const;
        double levelAt(double share) const;
    };
    static Profile build(const std::vector<Sample>& inside, double degrees);

    std::vector<Sample> mInside;
    Profile mUpright;
    Profile mTilted;
    double mTilt = 0;
};
