#pragma once
// Our SVG artwork, parsed once per file and rendered once per element and scale into pixmaps.
// The app owns one and gives it to its root pictures; every clip below them draws from it. A
// cache without a root finds nothing and keeps nothing.
//
// The pixmaps are held within a byte budget (QCache, costs in bytes): past it the pieces used
// least recently go. A piece handed out is shared, so one still in use stays valid (and is found
// again without rendering) after the cache let it go; one asked for again after it was dropped
// is rendered again, to the same pixels.
//
// An SVG's user space is the picture's local coordinate system in design units (1 unit = 1 px of
// the 1024 x 768 layout) with the registration point at (0, 0). Elements are addressed by id.

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSvgRenderer;

class ArtCache {
public:
    /// One element rendered at one scale: draw `pixmap` at `offset` device pixels from the
    /// picture's registration point.
    struct Piece {
        QPixmap pixmap;
        QPoint offset;
        /// Tinted or brightened copies of `pixmap` (Clip's looks, a bottle's coloured swatch),
        /// made once per look through ArtCache::look: an animated, tinted clip reuses them
        /// every time its frames come round.
        mutable QHash<QString, QPixmap> looks;
        /// A large picture (the desk) in bands of rows: what it leaves transparent is not drawn
        /// and its opaque bands are plain copies. Empty for small pictures; drawing the bands
        /// at `offset` gives the same pixels as drawing `pixmap`.
        struct Band {
            QPoint at; ///< place relative to `offset`, device pixels
            QPixmap pixmap;
        };
        std::vector<Band> bands;
        /// Where the cache keeps it.
        QString key;

        /// The bytes its pixmaps take (the pixmap, its bands and its looks).
        qsizetype bytes() const;
    };
    /// A piece is shared by the cache and whoever draws it.
    using PieceRef = std::shared_ptr<const Piece>;

    /// The default budget of the pixmaps, in bytes, for a window at the design size.
    static constexpr qsizetype kDefaultBudget = qsizetype(128) << 20;
    /// The default budget for a window drawn at `scale` device pixels per design unit: pieces
    /// take the square of the scale in pixels.
    static qsizetype budgetFor(double scale);

    ArtCache();

    /// The folder that holds desk.svg, vessels/ and effects/. Clears every cached file.
    void setRoot(const QString& dir);
    QString root() const { return mRoot; }

    /// Whether the file (relative to the root) exists and holds that element.
    bool has(const QString& file, const QString& id);
    /// The element's bounds in the picture's local units (parent transforms applied); an empty
    /// rect when the file or the element is missing.
    QRectF bounds(const QString& file, const QString& id);
    /// The element at that scale (quantised so a moving vessel reuses a few pixmaps); `blur` is
    /// a blur radius in local units applied once at render time. Null when missing.
    PieceRef piece(const QString& file, const QString& id, double scale, double blur = 0);
    /// The element scaled unevenly (`sx` across, `sy` down, each quantised to a step of
    /// stretchStep()), without blur: a picture stretched by its parents is drawn as a plain copy
    /// instead of filtered each frame, from one pixmap per step of its size.
    PieceRef stretched(const QString& file, const QString& id, double sx, double sy);
    /// Marks a piece as drawn now: a piece in use is the last the budget lets go (and one it let
    /// go while in use is counted in it again).
    void touch(const PieceRef& piece);
    /// The look `key` of a piece: made by `make` the first time, then kept with the piece (a few
    /// per piece) and counted in the budget.
    QPixmap look(const PieceRef& piece, const QString& key, const std::function<QPixmap()>& make);
    /// Whether the element paints the local point (alpha test at scale 1): exact-shape hits.
    bool hitShape(const QString& file, const QString& id, QPointF local);
    /// Number of consecutive elements prefix1, prefix2, ... in the file.
    int countFrames(const QString& file, const QString& prefix);

    /// Changes whenever the cache is emptied: a Piece pointer kept with it is valid while it holds.
    int generation() const { return mGeneration; }

    /// Number of pieces the cache holds, for tests and the benchmarks.
    int pieceCount() const;
    /// The bytes their pixmaps take.
    qsizetype bytes() const { return mPieces.totalCost(); }
    /// Number of pieces rendered so far (a piece rendered again after it was dropped counts
    /// again), for tests and the benchmarks.
    qint64 renderCount() const { return mRenders; }

    /// The most the held pixmaps may take, in bytes; a smaller budget drops pieces at once.
    void setBudget(qsizetype bytes);
    qsizetype budget() const { return mPieces.maxCost(); }

    /// The scale actually rendered for a requested scale.
    static double quantise(double scale);
    /// The scale a stretched piece is rendered at for a requested one: steps of about 2 % (a
    /// 24th of a doubling), so a picture fitted to a size that keeps changing (a layer's
    /// pattern, a plume over a vessel) is made again only every few pixels, not at every size.
    static double stretchStep(double scale);
    /// The scale a turned piece is made at for the scale it is shown at: the step of half an
    /// octave at or above it (..., 0.35, 0.5, 0.71, 1, 1.41, 2), drawn filtered from there.
    static double turnStep(double scale);

private:
    struct File {
        std::unique_ptr<QSvgRenderer> renderer;
        std::unique_ptr<QSvgRenderer> opaque; ///< for exact-shape masks
        QHash<QString, QRectF> boundsById;
        QHash<QString, QImage> masks;
    };
    File* file(const QString& name);
    QImage render(File& f, const QString& id, double sx, double sy, QPoint& offset);
    /// The piece kept under `key`, or one let go but still in use (taken back into the cache).
    PieceRef find(const QString& key);
    PieceRef keep(std::shared_ptr<Piece> piece);

    QString mRoot;
    int mGeneration = 0;
    qint64 mRenders = 0;
    QHash<QString, std::shared_ptr<File>> mFiles;
    QCache<QString, PieceRef> mPieces;
    /// Every piece handed out, by key, as long as someone holds it: a piece the budget let go
    /// while a clip still draws it is taken back instead of rendered twice. Emptied of the
    /// pieces nobody holds whenever it doubles.
    QHash<QString, std::weak_ptr<const Piece>> mHandedOut;
    qsizetype mHandedOutPruned = 64;
};
