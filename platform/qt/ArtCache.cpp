/*
 * Turns elements of SVG files into pixmaps and keeps them under string keys. A request first gets
 * its parsed file from file(), rounds the scale, builds a key and asks find(). Only on a miss does
 * it take the element's bounds, render into a QImage, convert that to a Piece and hand it to
 * keep(). mPieces holds pieces within the byte budget, while the weak references in mHandedOut let
 * a dropped piece that is still drawn be taken back. render() and hitShape() read bounds from
 * File::boundsById, so bounds() has to run for the element before them.
 */
#include "platform/qt/ArtCache.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <tuple>

namespace {

// Separable box blur run three times: close to a Gaussian and cheap, and done once per pixmap.
void boxBlur(QImage& img, int radius)
{
    if (radius < 1 || img.isNull())
        return;
    // Averaging needs premultiplied pixels: with plain ARGB the colour of fully transparent pixels
    // would bleed into the edges. It also makes each pixel four equal bytes that can be summed
    // alike.
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width();
    const int h = img.height();
    // The pass writes back into the image it reads, so each row or column is first copied here.
    // Otherwise the window would pick up pixels already blurred.
    std::vector<quint32> line(static_cast<size_t>(std::max(w, h)));
    auto pass = [&](bool horizontal) {
        const int n = horizontal ? w : h;
        const int lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            auto px = [&](int i) -> quint32& {
                return horizontal ? reinterpret_cast<quint32*>(img.scanLine(l))[i]
                                  : reinterpret_cast<quint32*>(img.scanLine(i))[l];
            };
            for (int i = 0; i < n; ++i)
                line[static_cast<size_t>(i)] = px(i);
            int sum[4] = { 0, 0, 0, 0 };
            const int span = 2 * radius + 1;
            auto add = [&](int i, int sign) {
                // Pixels beyond the edge count as transparent while the divisor stays the full
                // span, so the picture fades towards its border. piece() adds padding beforehand
                // to give the blur room.
                if (i < 0 || i >= n)
                    return;
                const quint32 c = line[static_cast<size_t>(i)];
                for (int k = 0; k < 4; ++k)
                    sum[k] += sign * static_cast<int>((c >> (8 * k)) & 0xFF);
            };
            for (int i = -radius; i <= radius; ++i)
                add(i, 1);
            for (int i = 0; i < n; ++i) {
                quint32 c = 0;
                // Rounding down keeps every colour byte at or below the alpha byte, as
                // premultiplied pixels require, because the sums already stand in that order.
                for (int k = 0; k < 4; ++k)
                    c |= static_cast<quint32>(sum[k] / span) << (8 * k);
                px(i) = c;
                // Slides the window one pixel on, so the cost per pixel does not depend on the
                // radius. With radius 2, after pixel 5 (window 3 to 7) pixel 3 leaves and pixel 8
                // enters.
                add(i - radius, -1);
                add(i + radius + 1, 1);
            }
        }
    };
    for (int r = 0; r < 3; ++r) {
        pass(true);
        pass(false);
    }
}

/// The picture in bands of consecutive rows, each cut into the opaque run they share (a plain
/// copy) and the partly transparent columns beside it; transparent rows are left out.
std::vector<ArtCache::Piece::Band> bandsOf(const QImage& img)
{
    // Shorter opaque runs are not worth a band of their own.
    constexpr int kMinRun = 64;
    struct Row {
        int x0, x1; ///< what is not transparent
        int o0, o1; ///< the longest opaque run (o0 == o1: none)
    };
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(img.height()));
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        // All ranges here are half open. A fully transparent row ends with x0 == x1, which the
        // loop below uses to skip it.
        Row r { 0, img.width(), 0, 0 };
        while (r.x0 < r.x1 && qAlpha(line[r.x0]) == 0)
            ++r.x0;
        while (r.x1 > r.x0 && qAlpha(line[r.x1 - 1]) == 0)
            --r.x1;
        for (int x = r.x0; x < r.x1;) {
            if (qAlpha(line[x]) != 255) {
                ++x;
                continue;
            }
            int e = x;
            while (e < r.x1 && qAlpha(line[e]) == 255)
                ++e;
            // Strictly longer, so of two equal runs the left one is kept.
            if (e - x > r.o1 - r.o0)
                std::tie(r.o0, r.o1) = std::pair(x, e);
            x = e;
        }
        // A run that is too short is folded to an empty one, so the row counts as having no opaque
        // core and goes whole into a band with alpha.
        if (r.o1 - r.o0 < kMinRun)
            r.o0 = r.o1 = r.x1;
        rows.push_back(r);
    }
    std::vector<ArtCache::Piece::Band> bands;
    auto add = [&](int x0, int y0, int x1, int y1, bool opaque) {
        if (x1 <= x0 || y1 <= y0)
            return;
        QImage part = img.copy(x0, y0, x1 - x0, y1 - y0);
        // Every pixel of this part has alpha 255, so dropping the alpha channel changes no colour
        // and lets the band be drawn without blending.
        if (opaque)
            part = part.convertToFormat(QImage::Format_RGB32);
        bands.push_back({ QPoint(x0, y0), QPixmap::fromImage(part) });
    };
    for (int y = 0; y < img.height();) {
        const Row first = rows[static_cast<std::size_t>(y)];
        if (first.x0 == first.x1) {
            ++y;
            continue;
        }
        const bool core = first.o1 > first.o0;
        int x0 = first.x0;
        int x1 = first.x1;
        int y1 = y + 1;
        // Rows join while they share the same opaque run (or all have none).
        while (y1 < img.height()) {
            // Rows are compared with the first row of the band, not the previous one. The opaque
            // run must match exactly, since its band has no alpha, whereas the outer edges may
            // differ: the band widens, and the extra pixels of a narrower row are just
            // transparent.
            const Row& r = rows[static_cast<std::size_t>(y1)];
            if (r.x0 == r.x1 || (r.o1 > r.o0) != core
                || (core && (r.o0 != first.o0 || r.o1 != first.o1)))
                break;
            x0 = std::min(x0, r.x0);
            x1 = std::max(x1, r.x1);
            ++y1;
        }
        // For example, rows visible from 10 to 300 with an opaque run from 40 to 290 give three
        // bands: 10 to 40 with alpha, 40 to 290 opaque, 290 to 300 with alpha. add() ignores a
        // side of zero width.
        if (core) {
            add(x0, y, first.o0, y1, false);
            add(first.o0, y, first.o1, y1, true);
            add(first.o1, y, x1, y1, false);
        } else {
            add(x0, y, x1, y1, false);
        }
        y = y1;
    }
    return bands;
}

QString key(double scale, double blur)
{
    // Two decimals tell all quantised scales apart, as these are multiples of 0.02.
    return QString::number(scale, 'f', 2) + '|' + QString::number(blur, 'f', 1);
}

// The file with every element made opaque and filled, so that an invisible hit shape (opacity
// 0, no fill) still renders the area it covers.
QByteArray opaqueCopy(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader in(&f);
    QByteArray out;
    QXmlStreamWriter w(&out);
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement()) {
            w.writeStartElement(in.namespaceUri().toString(), in.name().toString());
            for (const QXmlStreamNamespaceDeclaration& ns : in.namespaceDeclarations())
                w.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
            for (const QXmlStreamAttribute& a : in.attributes()) {
                // Attributes that could hide or thin the shape are dropped, and so is the whole
                // style attribute, since it can carry the same properties. The old fill goes too,
                // because the black one written below would otherwise be a duplicate attribute.
                const QStringView n = a.name();
                if (n == QLatin1String("opacity") || n == QLatin1String("fill-opacity")
                    || n == QLatin1String("display") || n == QLatin1String("visibility")
                    || n == QLatin1String("style"))
                    continue;
                if (n == QLatin1String("fill"))
                    continue;
                w.writeAttribute(a);
            }
            w.writeAttribute(QStringLiteral("fill"), QStringLiteral("#000000"));
        } else if (in.isEndElement()) {
            w.writeEndElement();
        } else if (in.isCharacters() && !in.isWhitespace()) {
            w.writeCharacters(in.text().toString());
        }
    }
    // A file that cannot be opened or is not well-formed gives an empty array, which the renderer
    // in hitShape() rejects as invalid.
    return in.hasError() ? QByteArray() : out;
}

qsizetype pixmapBytes(const QPixmap& pm)
{
    // Widening the first factor makes the whole product qsizetype, so a large pixmap does not
    // overflow int.
    return pm.isNull() ? 0 : qsizetype(pm.width()) * pm.height() * std::max(1, pm.depth() / 8);
}

} // namespace

qsizetype ArtCache::Piece::bytes() const
{
    qsizetype n = pixmapBytes(pixmap);
    for (const Band& b : bands)
        n += pixmapBytes(b.pixmap);
    for (const QPixmap& l : looks)
        n += pixmapBytes(l);
    return n;
}

ArtCache::ArtCache()
    : mPieces(kDefaultBudget)
{
}

void ArtCache::setRoot(const QString& dir)
{
    mRoot = dir;
    mFiles.clear();
    mPieces.clear();
    // Keys hold the file name but not the root. If these references stayed, find() could bring
    // back a piece rendered from the former folder.
    mHandedOut.clear();
    ++mGeneration;
}

qsizetype ArtCache::budgetFor(double scale)
{
    // The clamp keeps the budget between 128 MiB and 2 GiB: scale 2 gives 512 MiB, scale 0.5 still
    // gives 128 MiB.
    const double s = std::clamp(scale, 1.0, 4.0);
    return static_cast<qsizetype>(static_cast<double>(kDefaultBudget) * s * s);
}

void ArtCache::setBudget(qsizetype bytes)
{
    mPieces.setMaxCost(std::max<qsizetype>(0, bytes));
}

ArtCache::PieceRef ArtCache::find(const QString& key)
{
    // object() also marks the entry as the most recently used, so a lookup alone protects the
    // piece from being dropped next.
    if (const PieceRef* kept = mPieces.object(key))
        return *kept;
    auto it = mHandedOut.constFind(key);
    if (it == mHandedOut.constEnd())
        return nullptr;
    // lock() gives null once the last holder has let go, and the caller then renders anew. The
    // local reference keeps the piece alive even if the insert drops its own entry at once for
    // being over budget.
    PieceRef live = it.value().lock();
    if (live)
        mPieces.insert(key, new PieceRef(live), std::max<qsizetype>(1, live->bytes()));
    return live;
}

// Takes in a finished piece: key and pixmaps have to be set before, because the key files it and
// its cost is measured here.
ArtCache::PieceRef ArtCache::keep(std::shared_ptr<Piece> piece)
{
    ++mRenders;
    PieceRef held = std::move(piece);
    // Expired references are swept out only when the table has doubled, so the sweep stays cheap
    // per insert. The first sweep comes at 128 entries; if 100 are still held then, the next comes
    // at 200.
    if (mHandedOut.size() >= 2 * mHandedOutPruned) {
        mHandedOut.removeIf([](const auto& e) { return e.value().expired(); });
        mHandedOutPruned = std::max<qsizetype>(64, mHandedOut.size());
    }
    mHandedOut.insert(held->key, held);
    // A piece larger than the whole budget is handed out but not kept.
    mPieces.insert(held->key, new PieceRef(held), std::max<qsizetype>(1, held->bytes()));
    return held;
}

void ArtCache::touch(const PieceRef& piece)
{
    // For a piece still cached, the object() call is itself the work, as it moves the entry to the
    // front. Otherwise the piece goes back in only if its key is still listed in mHandedOut, which
    // setRoot() empties.
    if (piece && !mPieces.object(piece->key) && mHandedOut.contains(piece->key))
        mPieces.insert(piece->key, new PieceRef(piece), std::max<qsizetype>(1, piece->bytes()));
}

QPixmap ArtCache::look(
    const PieceRef& piece, const QString& key, const std::function<QPixmap()>& make)
{
    if (!piece)
        return {};
    auto it = piece->looks.constFind(key);
    if (it != piece->looks.constEnd())
        return it.value();
    // A few looks per piece: a vessel sliding through shades or colours must not pile up.
    constexpr qsizetype kLooks = 8;
    // All looks go at once instead of the oldest one. Pixmaps already returned stay valid, since
    // QPixmap copies share their data.
    if (piece->looks.size() >= kLooks)
        piece->looks.clear();
    const QPixmap made = make();
    piece->looks.insert(key, made);
    // Its cost grew: kept again under the new one (the budget may let older pieces go).
    if (const PieceRef* kept = mPieces.object(piece->key); kept && *kept == piece)
        mPieces.insert(piece->key, new PieceRef(piece), std::max<qsizetype>(1, piece->bytes()));
    return made;
}

double ArtCache::quantise(double scale)
{
    // Written as a negated test so that NaN also ends up at scale 1, along with zero and negative
    // values.
    if (!(scale > 0))
        return 1;
    // Steps of 0.02 with 0.02 as the least: 0.333 becomes 0.34.
    return std::max(0.02, std::round(scale * 50.0) / 50.0);
}

double ArtCache::stretchStep(double scale)
{
    if (!(scale > 0))
        return 1;
    constexpr double kSteps = 24; // per doubling
    // Rounds on a logarithmic scale, so a step is the same ratio at every size. For 1.5, log2
    // times 24 is about 14.04, which rounds to 14 and gives 1.498.
    const double stepped = std::exp2(std::round(std::log2(scale) * kSteps) / kSteps);
    // At 1/50 the steps are as fine as the quantised scales; below it they stay on that grid.
    return stepped < 1.0 ? quantise(stepped) : std::round(stepped * 1000.0) / 1000.0;
}

double ArtCache::turnStep(double scale)
{
    if (!(scale > 0))
        return 1;
    // The small subtraction keeps a scale that lies on a step from being lifted to the next one by
    // a rounding error. 1 stays 1, while 1.1 goes up to the square root of 2 and is then quantised
    // to 1.42.
    const double stepped = std::exp2(std::ceil(std::log2(scale) * 2 - 1e-9) / 2);
    return quantise(std::clamp(stepped, 0.125, 8.0));
}

// Parses a file on first use. The returned pointer is owned by mFiles and holds until setRoot()
// clears it.
ArtCache::File* ArtCache::file(const QString& name)
{
    // Without a root there is nothing to find, and nothing is kept.
    if (mRoot.isEmpty())
        return nullptr;
    auto it = mFiles.find(name);
    if (it != mFiles.end())
        return it.value() ? it.value().get() : nullptr;
    std::shared_ptr<File> f;
    const QString path = mRoot + '/' + name;
    if (!mRoot.isEmpty() && QFileInfo::exists(path)) {
        auto r = std::make_unique<QSvgRenderer>(path);
        if (r->isValid()) {
            f = std::make_shared<File>();
            f->renderer = std::move(r);
        }
    }
    // A missing or invalid file is stored as null, so the disk is not asked again until the root
    // is set anew.
    mFiles.insert(name, f);
    return f.get();
}

bool ArtCache::has(const QString& fileName, const QString& id)
{
    File* f = file(fileName);
    return f && f->renderer->elementExists(id);
}

QRectF ArtCache::bounds(const QString& fileName, const QString& id)
{
    File* f = file(fileName);
    if (!f)
        return {};
    auto it = f->boundsById.find(id);
    if (it != f->boundsById.end())
        return it.value();
    QRectF b;
    if (f->renderer->elementExists(id))
        b = f->renderer->transformForElement(id).mapRect(f->renderer->boundsOnElement(id));
    // An element that does not exist is remembered too, as an empty rect.
    f->boundsById.insert(id, b);
    return b;
}

// Draws one element into an image just large enough for it and sets `offset` to the image's top
// left corner in device pixels. It reads the bounds from boundsById without computing them, so
// without an earlier bounds() call it returns a null image.
QImage ArtCache::render(File& f, const QString& id, double sx, double sy, QPoint& offset)
{
    const QRectF local = f.boundsById.value(id);
    if (local.isEmpty())
        return {};
    // One pixel of margin keeps antialiased edges; whole-pixel offsets keep drawing unfiltered.
    const int x0 = static_cast<int>(std::floor(local.left() * sx)) - 1;
    const int y0 = static_cast<int>(std::floor(local.top() * sy)) - 1;
    const int x1 = static_cast<int>(std::ceil(local.right() * sx)) + 1;
    const int y1 = static_cast<int>(std::ceil(local.bottom() * sy)) + 1;
    QImage img(std::max(1, x1 - x0), std::max(1, y1 - y0), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The translation comes before the scaling so that it counts in device pixels. In the
        // other order the offset would be scaled as well.
        p.translate(-x0, -y0);
        p.scale(sx, sy);
        f.renderer->render(&p, id, local);
    }
    offset = QPoint(x0, y0);
    return img;
}

ArtCache::PieceRef ArtCache::piece(
    const QString& fileName, const QString& id, double scale, double blur)
{
    File* f = file(fileName);
    if (!f)
        return nullptr;
    scale = quantise(scale);
    const QString k = fileName + '\n' + id + '#' + key(scale, blur);
    if (PieceRef kept = find(k))
        return kept;
    if (bounds(fileName, id).isEmpty())
        return nullptr;
    auto made = std::make_shared<Piece>();
    Piece& pc = *made;
    pc.key = k;
    // The padding takes up the spread of the three blur passes. Blur 3 at scale 1.5 gives 9 pixels
    // of padding and a box radius of 3, which spreads 3 x 3 = 9 pixels.
    const int pad = blur > 0 ? static_cast<int>(std::ceil(blur * scale * 2)) : 0;
    QImage img = render(*f, id, scale, scale, pc.offset);
    if (pad > 0) {
        QImage big(img.width() + 2 * pad, img.height() + 2 * pad, img.format());
        big.fill(Qt::transparent);
        QPainter p(&big);
        p.drawImage(pad, pad, img);
        p.end();
        img = big;
        // The picture now starts `pad` pixels further into the image, so the offset moves back by
        // as much and the element stays in place.
        pc.offset -= QPoint(pad, pad);
        boxBlur(img, std::max(1, static_cast<int>(std::lround(blur * scale / 1.7))));
    }
    // A large opaque picture (the desk) loses its margin and its alpha: drawn as a plain copy.
    if (pad == 0 && img.width() > 256 && img.height() > 256 && img.width() > 2
        && img.height() > 2) {
        bool opaque = true;
        // The outermost pixels are left out of the test, because render() adds a margin there that
        // would make every picture look partly transparent.
        for (int y = 1; y < img.height() - 1 && opaque; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 1; x < img.width() - 1; ++x)
                if (qAlpha(line[x]) != 255) {
                    opaque = false;
                    break;
                }
        }
        if (opaque) {
            img = img.copy(1, 1, img.width() - 2, img.height() - 2)
                      .convertToFormat(QImage::Format_RGB32);
            // Makes up for the row and column cut off at the top left.
            pc.offset += QPoint(1, 1);
        }
    }
    // A picture found fully opaque above is RGB32 by now and skips this, as a single plain copy
    // already draws it.
    if (img.format() == QImage::Format_ARGB32_Premultiplied && img.width() > 256
        && img.height() > 256)
        pc.bands = bandsOf(img);
    pc.pixmap = QPixmap::fromImage(img);
    return keep(std::move(made));
}

ArtCache::PieceRef ArtCache::stretched(
    const QString& fileName, const QString& id, double sx, double sy)
{
    sx = stretchStep(sx);
    sy = stretchStep(sy);
    // Equal steps share the pieces of piece(), so an evenly scaled element is not held twice under
    // two keys.
    if (sx == sy)
        return piece(fileName, id, sx);
    File* f = file(fileName);
    if (!f)
        return nullptr;
    // The 'x' between the scales keeps these keys apart from those of piece(), which have '|'
    // there.
    const QString k = fileName + '\n' + id + '#' + QString::number(sx, 'f', 3) + 'x'
        + QString::number(sy, 'f', 3);
    if (PieceRef kept = find(k))
        return kept;
    if (bounds(fileName, id).isEmpty())
        return nullptr;
    auto made = std::make_shared<Piece>();
    made->key = k;
    made->pixmap = QPixmap::fromImage(render(*f, id, sx, sy, made->offset));
    return keep(std::move(made));
}

// Builds a mask of one pixel per local unit on the first question about an element and then only
// looks up its alpha. The mask comes from the opaque copy of the file, so shapes that are
// invisible on screen can still be hit.
bool ArtCache::hitShape(const QString& fileName, const QString& id, QPointF local)
{
    File* f = file(fileName);
    if (!f || bounds(fileName, id).isEmpty())
        return false;
    auto it = f->masks.find(id);
    if (it == f->masks.end()) {
        if (!f->opaque) {
            f->opaque = std::make_unique<QSvgRenderer>(opaqueCopy(mRoot + '/' + fileName));
            if (!f->opaque->isValid())
                f->opaque.reset();
        }
        QImage img;
        if (f->opaque) {
            const QRectF local = f->boundsById.value(id);
            const int x0 = static_cast<int>(std::floor(local.left()));
            const int y0 = static_cast<int>(std::floor(local.top()));
            img = QImage(static_cast<int>(std::ceil(local.right())) - x0 + 1,
                static_cast<int>(std::ceil(local.bottom())) - y0 + 1,
                QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.translate(-x0, -y0);
            f->opaque->render(&p, id, local);
            p.end();
            // The image's own offset field carries the mask's origin, so the lookup below can turn
            // a local point into a pixel.
            img.setOffset(QPoint(x0, y0));
        }
        // Without a valid opaque copy a null image is stored. Its width and height are 0, so the
        // range test below rejects every point.
        it = f->masks.insert(id, img);
    }
    const QImage& m = it.value();
    // floor is needed because local coordinates can be negative: -0.5 belongs to pixel -1, while a
    // plain cast would give 0.
    const int x = static_cast<int>(std::floor(local.x())) - m.offset().x();
    const int y = static_cast<int>(std::floor(local.y())) - m.offset().y();
    if (x < 0 || y < 0 || x >= m.width() || y >= m.height())
        return false;
    return qAlpha(m.pixel(x, y)) > 0;
}

int ArtCache::countFrames(const QString& fileName, const QString& prefix)
{
    File* f = file(fileName);
    if (!f)
        return 0;
    int n = 0;
    // Counting starts at 1 and ends at the first gap: with frames 1, 2 and 4 the result is 2.
    while (f->renderer->elementExists(prefix + QString::number(n + 1)))
        ++n;
    return n;
}

int ArtCache::pieceCount() const
{
    return static_cast<int>(mPieces.count());
}
