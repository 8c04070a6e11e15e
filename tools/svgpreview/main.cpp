// svgpreview: renders Kolbrin artwork the way the app loads it (element by element through
// QSvgRenderer, each placed at its own bounds) into one contact-sheet PNG.
//
//   svgpreview <out.png> [--scale S] [--ids a,b,c] <file.svg>...
//
// A file with frame groups f1..fN shows every frame in a grid; a vessel file shows its parts
// composed in drawing order plus each part alone; any other file shows its named parts (--ids)
// or the whole document.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>

namespace {

// Pixels per SVG unit in the tiles cut to an element's bounds or to a view box. The --scale option
// changes it while arguments are still being read, so it applies only to tiles made after it; the
// 1024 by 768 bench pictures don't use it.
double gScale = 2.0;

struct Tile {
    QImage img;
    QString caption;
};

QRectF unitedBounds(QSvgRenderer& r, const QStringList& ids)
{
    // Starts as a null rectangle, which united() ignores, so the origin isn't pulled into the box.
    // When none of the ids exist the result stays null.
    QRectF u;
    for (const QString& id : ids)
        if (r.elementExists(id))
            u = u.united(r.boundsOnElement(id));
    return u;
}

// Draws the named parts into one picture, each at its own bounds, the way the clip layer does.
Tile compose(QSvgRenderer& r, const QStringList& ids, const QString& caption, bool checker)
{
    // The margin of 4 units is added before scaling: bounds of 100 by 50 become 108 by 58 units,
    // or 216 by 116 pixels at scale 2. With no matching element the margin alone still gives an 8
    // by 8 unit picture. reflected() and vesselTiles() rebuild this same box to paint over the
    // tile, so a change here must be made there too.
    QRectF b = unitedBounds(r, ids).adjusted(-4, -4, 4, 4);
    QImage img(QSize(std::ceil(b.width() * gScale), std::ceil(b.height() * gScale)),
        QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(236, 232, 222));
    QPainter p(&img);
    if (checker) {
        for (int y = 0; y < img.height(); y += 16)
            for (int x = 0; x < img.width(); x += 16)
                if (((x + y) / 16) % 2)
                    p.fillRect(x, y, 16, 16, QColor(214, 210, 200));
    }
    p.scale(gScale, gScale);
    // Moves the box's top left corner to pixel 0,0; from here on drawing is in the SVG's own
    // coordinates. The translation comes after the scale so that it counts in SVG units.
    p.translate(-b.topLeft());
    // The order of ids is the paint order, later ones covering earlier ones. Ids the file lacks
    // are skipped, so one list can serve vessels with different parts.
    for (const QString& id : ids) {
        if (!r.elementExists(id))
            continue;
        r.render(&p, id, r.boundsOnElement(id));
    }
    // Registration point.
    p.setPen(QPen(QColor(220, 0, 0), 0));
    p.drawLine(QPointF(-3, 0), QPointF(3, 0));
    p.drawLine(QPointF(0, -3), QPointF(0, 3));
    return { img, caption };
}

void outline(QPainter& p, QSvgRenderer& r, const QString& id, QColor c)
{
    if (!r.elementExists(id))
        return;
    // Width 0 makes a cosmetic pen, which stays one pixel wide whatever the painter's scale.
    p.setPen(QPen(c, 0, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.boundsOnElement(id));
}

// An element painted alone into a transparent image (the renderer draws with its own
// composition mode, so masks are applied as images).
QImage alphaOf(QSvgRenderer& r, const QString& id, const QTransform& t, QSize size)
{
    QImage m(size, QImage::Format_ARGB32_Premultiplied);
    m.fill(Qt::transparent);
    QPainter q(&m);
    q.setRenderHint(QPainter::Antialiasing);
    // The caller passes its whole mapping from SVG units to pixels, so the result lines up pixel
    // for pixel with an image of the same size drawn under that mapping.
    q.setTransform(t);
    r.render(&q, id, r.boundsOnElement(id));
    return m;
}

// The moving highlight as the view shows it: slid by -x/2 and kept inside iRefMask.
Tile reflected(QSvgRenderer& r, double slide)
{
    const QStringList glass { "Device_1", "Device_2", "Device_3" };
    Tile t = compose(r, glass, QStringLiteral("iRef at x=%1").arg(slide * 2), false);
    // Same ids and margin as the compose() call above, so the highlight layer and the tile share
    // one pixel grid and can be overlaid at 0,0.
    QRectF b = unitedBounds(r, glass).adjusted(-4, -4, 4, 4);
    QImage ref(t.img.size(), QImage::Format_ARGB32_Premultiplied);
    ref.fill(Qt::transparent);
    {
        QPainter p(&ref);
        p.scale(gScale, gScale);
        p.translate(-b.topLeft());
        p.save();
        // The slide is inside save and restore so that it moves the highlight alone; the transform
        // read after the restore leaves the mask standing still over the glass.
        p.translate(-slide, 0);
        r.render(&p, "iRef", r.boundsOnElement("iRef"));
        p.restore();
        const QTransform t = p.worldTransform();
        // The mask is already rendered in pixels, so drawing it under the scaled transform would
        // scale it twice.
        p.resetTransform();
        // Keeps the highlight in proportion to the mask's alpha. The mask image covers the whole
        // layer, so where it is transparent the highlight is erased.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, alphaOf(r, "iRefMask", t, ref.size()));
    }
    QPainter p(&t.img);
    p.drawImage(0, 0, ref);
    return t;
}

QList<Tile> vesselTiles(QSvgRenderer& r, const QString& name)
{
    const QStringList order { "iShadow", "Device_1", "iSubInst", "Device_2", "Device_3" };
    QList<Tile> t;
    Tile all = compose(r, order, name + " composed", false);
    {
        // Hit areas and the contents slot as dashed outlines on top.
        QRectF b = unitedBounds(r, order).adjusted(-4, -4, 4, 4);
        // Painting in compose()'s box puts the outlines exactly over the parts in the finished
        // tile.
        QPainter p(&all.img);
        p.scale(gScale, gScale);
        p.translate(-b.topLeft());
        outline(p, r, "iHitObj", QColor(0, 0, 255));
        outline(p, r, "iHitObj2", QColor(0, 160, 0));
        outline(p, r, "iSubInst", QColor(255, 0, 255));
    }
    t << all;
    t << compose(r, { "iShadow", "Blurs" }, "Blurs", false);
    t << compose(
        r, { "iShadow", "Device_1", "Device_2", "Device_3", "iLid", "btnDelete" }, "iLid", false);
    t << compose(r, { "iShadow", "Device_1", "Device_2", "Device_3", "iCap" }, "iCap", false);
    t << compose(r, { "Device_1", "Device_2", "Device_3", "iRTP" }, "iRTP", false);
    t << compose(
        r, { "Device_1", "Device_2", "Device_3", "iPour", "btnPour", "movLeak" }, "pour", false);
    // The slide is half of the x in the caption: 256 draws the highlight 256 units to the left and
    // is labelled x=512.
    t << reflected(r, 256);
    t << reflected(r, 0);
    return t;
}

QList<Tile> frameTiles(QSvgRenderer& r, const QString& name)
{
    QList<Tile> t;
    int n = 0;
    // Counting stops at the first gap: a file with f1, f2 and f4 counts as two frames.
    while (r.elementExists(QStringLiteral("f%1").arg(n + 1)))
        ++n;
    // Frames share one box so that motion between them shows.
    QStringList all;
    for (int i = 1; i <= n; ++i)
        all << QStringLiteral("f%1").arg(i);
    QRectF b = unitedBounds(r, all).adjusted(-2, -2, 2, 2);
    // Rounds up so that at most 60 tiles come out: 60 frames give step 1, 61 give step 2 and 31
    // tiles, 150 give step 3 and 50 tiles.
    const int step = n > 60 ? (n + 59) / 60 : 1;
    for (int i = 1; i <= n; i += step) {
        const QString id = QStringLiteral("f%1").arg(i);
        QImage img(QSize(std::ceil(b.width() * gScale), std::ceil(b.height() * gScale)),
            QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(60, 64, 70));
        QPainter p(&img);
        p.scale(gScale, gScale);
        p.translate(-b.topLeft());
        r.render(&p, id, r.boundsOnElement(id));
        p.setPen(QPen(QColor(255, 80, 80), 0));
        p.drawLine(QPointF(-3, 0), QPointF(3, 0));
        p.drawLine(QPointF(0, -3), QPointF(0, 3));
        t << Tile { img, QStringLiteral("%1 %2").arg(name, id) };
    }
    return t;
}

// Draws one vessel part at the bench position the way the clip layer does.
void drawPart(QPainter& p, QSvgRenderer& r, const QString& id)
{
    if (r.elementExists(id))
        r.render(&p, id, r.boundsOnElement(id));
}

// A liquid filling `fill` (0..1) of the contents slot, kept inside the glass by iSubMask.
void drawContents(QPainter& p, QSvgRenderer& r, double fill, QColor c)
{
    const QRectF slot = r.boundsOnElement("iSubInst");
    const QRectF mb = r.boundsOnElement("iSubMask");
    const QTransform t = p.worldTransform();
    // The mask's box in device pixels, with a 2 pixel margin for soft edges, so the layer covers
    // just the vessel's inside and not the whole bench.
    const QRectF dev = t.mapRect(mb).adjusted(-2, -2, 2, 2);
    QImage layer(dev.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter q(&layer);
        q.setRenderHint(QPainter::Antialiasing);
        // Qt applies the left transform first: the painter's mapping, then a shift that brings the
        // box's corner to the layer's 0,0.
        q.setTransform(t * QTransform::fromTranslate(-dev.left(), -dev.top()));
        // The band grows up from the slot's bottom, since y runs downwards: a slot from 0 to 80
        // filled to 0.6 gives a band 48 high with its top at 32.
        QRectF band(
            slot.left(), slot.bottom() - slot.height() * fill, slot.width(), slot.height() * fill);
        q.fillRect(band, c);
        // A lighter strip 1.2 units high marks the liquid's surface.
        q.fillRect(QRectF(band.left(), band.top(), band.width(), 1.2), c.lighter(130));
        q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        q.resetTransform();
        q.drawImage(0, 0,
            alphaOf(r, "iSubMask", t * QTransform::fromTranslate(-dev.left(), -dev.top()),
                layer.size()));
    }
    p.save();
    // The layer already holds the scale and position, so it is placed in plain device pixels.
    p.resetTransform();
    p.drawImage(dev.topLeft(), layer);
    p.restore();
}

// The bench with every vessel standing on it, scaled by the depth look.
QImage scene(const QString& assets)
{
    QImage img(1024, 768, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer desk(assets + "/desk.svg");
    p.save();
    // Puts the desk's origin at the centre of the 1024 by 768 picture.
    p.translate(512, 384);
    drawPart(p, desk, "desk");
    p.restore();
    struct Place {
        const char* type;
        // x and y are the pixel where the vessel's origin lands; fill is the share of the contents
        // slot, and 0 draws no liquid.
        double x, y, fill;
        QColor c;
    };
    const Place places[] = {
        { "Beaker1", 110, 660, 0.6, QColor(90, 160, 230, 150) },
        { "Beaker2", 230, 690, 0.5, QColor(240, 240, 240, 60) },
        { "Awl", 350, 650, 0.45, QColor(230, 90, 140, 170) },
        { "Awl2", 455, 700, 0.7, QColor(250, 210, 60, 170) },
        { "Boiler", 570, 640, 0.5, QColor(70, 190, 110, 160) },
        { "Boiler2", 680, 700, 0.4, QColor(150, 90, 200, 150) },
        { "GasBottle", 790, 650, 0.0, QColor(0, 0, 0, 0) },
        { "TT", 880, 690, 0.5, QColor(240, 140, 40, 180) },
        { "Watch", 960, 720, 0.8, QColor(255, 255, 255, 200) },
        { "Bowl", 250, 450, 0.5, QColor(60, 120, 220, 150) },
        { "Funnel", 520, 430, 0.0, QColor(0, 0, 0, 0) },
        { "Beaker1", 760, 400, 0.3, QColor(200, 60, 40, 160) },
    };
    for (const Place& pl : places) {
        QSvgRenderer r(assets + "/vessels/" + pl.type + ".svg");
        // The scale runs linearly from 0.7 at y 274 to 1.1 at y 768; a vessel at y 660 gets about
        // 1.01, one at y 400 about 0.80. effectScene() repeats this formula and must stay in step.
        const double s = (pl.y - 274) / (768.0 - 274) * 0.4 + 0.7;
        p.save();
        p.translate(pl.x, pl.y);
        p.scale(s, s);
        drawPart(p, r, "iShadow");
        drawPart(p, r, "Device_1");
        // Contents go between Device_1 and Device_2, so the later parts are painted over the
        // liquid.
        if (pl.fill > 0)
            drawContents(p, r, pl.fill, pl.c);
        drawPart(p, r, "Device_2");
        drawPart(p, r, "Device_3");
        p.restore();
    }
    return img;
}

// Draws frame `frame` of an effect clip at the current origin, optionally tinted.
void drawFrame(QPainter& p, QSvgRenderer& r, int frame, QColor tint = QColor())
{
    const QString id = QStringLiteral("f%1").arg(frame);
    if (!r.elementExists(id))
        return;
    const QRectF b = r.boundsOnElement(id);
    if (b.isEmpty())
        return;
    if (!tint.isValid()) {
        r.render(&p, id, b);
        return;
    }
    const QTransform t = p.worldTransform();
    const QRectF dev = t.mapRect(b).adjusted(-2, -2, 2, 2);
    const QTransform local = t * QTransform::fromTranslate(-dev.left(), -dev.top());
    // toSize() rounds to nearest, so the extra pixel keeps the right and bottom edges from being
    // cut.
    const QSize size = dev.size().toSize() + QSize(1, 1);
    QImage img = alphaOf(r, id, local, size);
    {
        QPainter q(&img);
        // Multiply colours the frame, but it also fills transparent pixels with the tint. The
        // second pass with the untouched frame as mask restores the frame's own alpha.
        q.setCompositionMode(QPainter::CompositionMode_Multiply);
        q.fillRect(img.rect(), tint);
        q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        q.drawImage(0, 0, alphaOf(r, id, local, size));
    }
    p.save();
    p.resetTransform();
    p.drawImage(dev.topLeft(), img);
    p.restore();
}

// The bench with effects running, placed as assets/effects/README.md says.
QImage effectScene(const QString& assets)
{
    QImage img = scene(assets);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QString e = assets + "/effects/";
    QSvgRenderer glow(e + "VesselEffect.svg"), ele(e + "Elephant.svg"), exp(e + "explosion.svg"),
        prec(e + "PrecipitationBall.svg");
    // The height of the mouth's centre in the vessel's own units, so it must be used after at()
    // has set that vessel's scale.
    auto mouthY = [&](const char* type) {
        QSvgRenderer r(assets + "/vessels/" + type + ".svg");
        return r.boundsOnElement("iMouth").center().y();
    };
    // Starts from a clean transform, so offsets from the previous effect don't add up. The
    // coordinates passed in repeat those in scene()'s table; moving a vessel there means moving
    // its effect here.
    auto at = [&](double x, double y) {
        const double s = (y - 274) / (768.0 - 274) * 0.4 + 0.7;
        p.resetTransform();
        p.translate(x, y);
        p.scale(s, s);
    };
    at(110, 660);
    drawFrame(p, glow, 20, QColor(255, 150, 60));
    at(455, 700);
    p.translate(0, mouthY("Awl2") + 100);
    drawFrame(p, glow, 90);
    at(570, 640);
    p.translate(0, mouthY("Boiler") + 100);
    drawFrame(p, glow, 215);
    at(350, 650);
    p.translate(0, mouthY("Awl"));
    drawFrame(p, ele, 150);
    at(790, 650);
    drawFrame(p, exp, 14);
    at(760, 400);
    {
        QSvgRenderer b(assets + "/vessels/Beaker1.svg");
        const QRectF slot = b.boundsOnElement("iSubInst");
        p.translate(slot.center().x(), slot.bottom());
        // Stretches the effect to the slot separately in x and y: a slot of 94.55 by 85 units
        // leaves it unscaled.
        p.scale(slot.width() / 94.55, slot.height() / 85);
        drawFrame(p, prec, 120, QColor(250, 250, 250));
    }
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: svgpreview out.png [--scale S] [--ids a,b] file.svg...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QStringList ids;
    QList<Tile> tiles;
    // Arguments are handled strictly left to right, so --ids and --scale affect only the files
    // named after them.
    for (int i = 2; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == "--scale" && i + 1 < argc) {
            gScale = QString::fromLocal8Bit(argv[++i]).toDouble();
            continue;
        }
        if (a == "--effects" && i + 1 < argc) {
            tiles << Tile { effectScene(QString::fromLocal8Bit(argv[++i])), "bench with effects" };
            continue;
        }
        if (a == "--scene" && i + 1 < argc) {
            tiles << Tile { scene(QString::fromLocal8Bit(argv[++i])), "bench" };
            continue;
        }
        if (a == "--ids" && i + 1 < argc) {
            ids = QString::fromLocal8Bit(argv[++i]).split(',');
            continue;
        }
        QSvgRenderer r(a);
        if (!r.isValid()) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const QString name = QFileInfo(a).baseName();
        // Frame groups win over vessel parts, and --ids counts only for files that have neither.
        if (r.elementExists("f1"))
            tiles << frameTiles(r, name);
        else if (r.elementExists("Device_1"))
            tiles << vesselTiles(r, name);
        else if (!ids.isEmpty())
            tiles << compose(r, ids, name, false);
        else {
            const QRectF vb = r.viewBoxF();
            QImage img(QSize(std::ceil(vb.width() * gScale), std::ceil(vb.height() * gScale)),
                QImage::Format_ARGB32_Premultiplied);
            img.fill(QColor(236, 232, 222));
            QPainter p(&img);
            r.render(&p);
            tiles << Tile { img, name };
        }
    }
    // Shelf the tiles in rows no wider than 1600 px.
    const int maxW = 1600, cap = 16, pad = 6;
    int x = 0, y = 0, rowH = 0, sheetW = 0;
    QList<QPoint> pos;
    for (const Tile& t : tiles) {
        // Testing x > 0 lets a tile wider than the limit have a row of its own. With tiles 700
        // wide, the third would start at 1412 and end at 2112, so it wraps.
        if (x > 0 && x + t.img.width() > maxW) {
            x = 0;
            y += rowH + cap + pad;
            rowH = 0;
        }
        pos << QPoint(x, y);
        x += t.img.width() + pad;
        rowH = std::max(rowH, t.img.height());
        sheetW = std::max(sheetW, x);
    }
    // The height adds the last row and its caption strip, which the loop hasn't counted. With no
    // tiles the sheet is still a valid 1 by 22 picture.
    QImage sheet(QSize(std::max(sheetW, 1), y + rowH + cap + pad), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    for (int i = 0; i < tiles.size(); ++i) {
        // The picture sits below a 16 pixel strip that holds its caption, whose baseline is 12
        // pixels down.
        p.drawImage(pos[i] + QPoint(0, cap), tiles[i].img);
        p.setPen(Qt::black);
        p.drawText(pos[i] + QPoint(2, 12), tiles[i].caption);
    }
    p.end();
    return sheet.save(out) ? 0 : 1;
}
