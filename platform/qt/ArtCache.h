#pragma once
// Our SVG artwork, parsed once per file and rendered once per element and scale into pixmaps.
// The app owns one and gives it to its root pictures; every clip below them draws from it. A
// cache without a root finds nothing and keeps nothing.
//
// An SVG's user space is the picture's local coordinate system in design units (1 unit = 1 px of
// the 1024 x 768 layout) with the registration point at (0, 0). Elements are addressed by id.

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRectF>
#include <QString>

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
        /// Tinted or brightened copies of `pixmap` (Clip's looks), made once per look: an
        /// animated, tinted clip reuses them every time its frames come round.
        mutable QHash<QString, QPixmap> looks;
        /// A large picture (the desk) in bands of rows: what it leaves transparent is not drawn
        /// and its opaque bands are plain copies. Empty for small pictures; drawing the bands
        /// at `offset` gives the same pixels as drawing `pixmap`.
        struct Band {
            QPoint at; ///< place relative to `offset`, device pixels
            QPixmap pixmap;
        };
        std::vector<Band> bands;
    };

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
    const Piece* piece(const QString& file, const QString& id, double scale, double blur = 0);
    /// The element scaled unevenly (`sx` across, `sy` down, each quantised), without blur: a
    /// picture stretched by its parents is drawn as a plain copy instead of filtered each frame.
    const Piece* stretched(const QString& file, const QString& id, double sx, double sy);
    /// Whether the element paints the local point (alpha test at scale 1): exact-shape hits.
    bool hitShape(const QString& file, const QString& id, QPointF local);
    /// Number of consecutive elements prefix1, prefix2, ... in the file.
    int countFrames(const QString& file, const QString& prefix);

    /// Changes whenever the cache is emptied: a Piece pointer kept with it is valid while it holds.
    int generation() const { return mGeneration; }

    /// Number of pixmaps held, for tests and the benchmark.
    int pieceCount() const;

    /// The scale actually rendered for a requested scale.
    static double quantise(double scale);

private:
    struct File {
        std::unique_ptr<QSvgRenderer> renderer;
        std::unique_ptr<QSvgRenderer> opaque; ///< for exact-shape masks
        QHash<QString, QRectF> boundsById;
        /// Held by pointer: a piece handed out stays valid while others are added.
        QHash<QString, std::shared_ptr<Piece>> pieces;
        QHash<QString, QImage> masks;
    };
    File* file(const QString& name);
    QImage render(File& f, const QString& id, double sx, double sy, QPoint& offset);

    QString mRoot;
    int mGeneration = 0;
    QHash<QString, std::shared_ptr<File>> mFiles;
};
