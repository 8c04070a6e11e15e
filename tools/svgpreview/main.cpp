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

double gScale = 2.0;

struct Tile {
    QImage img;
    QString caption;
};

QRectF unitedBounds(QSvgRenderer &r, const QStringList &ids) {
    QRectF u;
    for (const QString &id : ids)
        if (r.elementExists(id)) u = u.united(r.boundsOnElement(id));
    return u;
}

// Draws the named parts into one picture, each at its own bounds, the way the clip layer does.
Tile compose(QSvgRenderer &r, const QStringList &ids, const QString &caption, bool checker) {
    QRectF b = unitedBounds(r, ids).adjusted(-4, -4, 4, 4);
    QImage img(QSize(std::ceil(b.width() * gScale), std::ceil(b.height() * gScale)),
               QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(236, 232, 222));
    QPainter p(&img);
    if (checker) {
        for (int y = 0; y < img.height(); y += 16)
            for (int x = 0; x < img.width(); x += 16)
                if (((x + y) / 16) % 2) p.fillRect(x, y, 16, 16, QColor(214, 210, 200));
    }
    p.scale(gScale, gScale);
    p.translate(-b.topLeft());
    for (const QString &id : ids) {
        if (!r.elementExists(id)) continue;
        r.render(&p, id, r.boundsOnElement(id));
    }
    // Registration point.
    p.setPen(QPen(QColor(220, 0, 0), 0));
    p.drawLine(QPointF(-3, 0), QPointF(3, 0));
    p.drawLine(QPointF(0, -3), QPointF(0, 3));
    return {img, caption};
}

void outline(QPainter &p, QSvgRenderer &r, const QString &id, QColor c) {
    if (!r.elementExists(id)) return;
    p.setPen(QPen(c, 0, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.boundsOnElement(id));
}

// The moving highlight as the view shows it: slid by -x/2 and kept inside iRefMask.
Tile reflected(QSvgRenderer &r, double slide) {
    const QStringList glass{"Device_1", "Device_2", "Device_3"};
    Tile t = compose(r, glass, QStringLiteral("iRef at x=%1").arg(slide * 2), false);
    QRectF b = unitedBounds(r, glass).adjusted(-4, -4, 4, 4);
    QImage ref(t.img.size(), QImage::Format_ARGB32_Premultiplied);
    ref.fill(Qt::transparent);
    {
        QPainter p(&ref);
        p.scale(gScale, gScale);
        p.translate(-b.topLeft());
        p.save();
        p.translate(-slide, 0);
        r.render(&p, "iRef", r.boundsOnElement("iRef"));
        p.restore();
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        r.render(&p, "iRefMask", r.boundsOnElement("iRefMask"));
    }
    QPainter p(&t.img);
    p.drawImage(0, 0, ref);
    return t;
}

QList<Tile> vesselTiles(QSvgRenderer &r, const QString &name) {
    const QStringList order{"iShadow", "Device_1", "iSubInst", "Device_2", "Device_3"};
    QList<Tile> t;
    Tile all = compose(r, order, name + " composed", false);
    {
        // Hit areas and the contents slot as dashed outlines on top.
        QRectF b = unitedBounds(r, order).adjusted(-4, -4, 4, 4);
        QPainter p(&all.img);
        p.scale(gScale, gScale);
        p.translate(-b.topLeft());
        outline(p, r, "iHitObj", QColor(0, 0, 255));
        outline(p, r, "iHitObj2", QColor(0, 160, 0));
        outline(p, r, "iSubInst", QColor(255, 0, 255));
    }
    t << all;
    t << compose(r, {"iShadow", "Blurs"}, "Blurs", false);
    t << compose(r, {"iShadow", "Device_1", "Device_2", "Device_3", "iLid", "btnDelete"}, "iLid",
                 false);
    t << compose(r, {"iShadow", "Device_1", "Device_2", "Device_3", "iCap"}, "iCap", false);
    t << compose(r, {"Device_1", "Device_2", "Device_3", "iRTP"}, "iRTP", false);
    t << compose(r, {"Device_1", "Device_2", "Device_3", "iPour", "btnPour", "movLeak"},
                 "pour", false);
    t << reflected(r, 256);
    t << reflected(r, 0);
    return t;
}

QList<Tile> frameTiles(QSvgRenderer &r, const QString &name) {
    QList<Tile> t;
    int n = 0;
    while (r.elementExists(QStringLiteral("f%1").arg(n + 1))) ++n;
    // Frames share one box so that motion between them shows.
    QStringList all;
    for (int i = 1; i <= n; ++i) all << QStringLiteral("f%1").arg(i);
    QRectF b = unitedBounds(r, all).adjusted(-2, -2, 2, 2);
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
        t << Tile{img, QStringLiteral("%1 %2").arg(name, id)};
    }
    return t;
}

}  // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: svgpreview out.png [--scale S] [--ids a,b] file.svg...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QStringList ids;
    QList<Tile> tiles;
    for (int i = 2; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == "--scale" && i + 1 < argc) {
            gScale = QString::fromLocal8Bit(argv[++i]).toDouble();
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
            tiles << Tile{img, name};
        }
    }
    // Shelf the tiles in rows no wider than 1600 px.
    const int maxW = 1600, cap = 16, pad = 6;
    int x = 0, y = 0, rowH = 0, sheetW = 0;
    QList<QPoint> pos;
    for (const Tile &t : tiles) {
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
    QImage sheet(QSize(std::max(sheetW, 1), y + rowH + cap + pad), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    for (int i = 0; i < tiles.size(); ++i) {
        p.drawImage(pos[i] + QPoint(0, cap), tiles[i].img);
        p.setPen(Qt::black);
        p.drawText(pos[i] + QPoint(2, 12), tiles[i].caption);
    }
    p.end();
    return sheet.save(out) ? 0 : 1;
}
