#include "panel/iElement.h"

#include "chemdb/ui/cRichText.h"
#include "panel/PanelArt.h"
#include "platform/qt/ArtCache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNameScale = 0.8; ///< the formula texts are sized for a larger shelf
constexpr double kHeadingPt = 12; ///< heading text size
constexpr double kHeadingLeastPt = 8.5; ///< a heading short of room shrinks to this, then elides
constexpr double kBarLeft = -20; ///< the group bar's left end, item units

/// The pattern tile file of a look: grains for solids, streaks for liquids, none for gases.
QString patternFile(const iElement::Look& look)
{
    const int n = std::clamp(look.pattern, 1, 6);
    if (look.state == 1)
        return QStringLiteral("patterns/p%1.svg").arg(n);
    if (look.state == 2 && look.variant == 4)
        return QStringLiteral("patterns/pl%1.svg").arg(std::clamp(n, 1, 4));
    return {};
}

/// The swatch of a bottle in a colour with its pattern: the white swatch coloured, the tile laid
/// over it, kept with the swatch's piece by colour and pattern; null without a swatch.
QPixmap tinted(
    ArtCache& art, const QString& file, const iElement::Look& look, double scale, QPoint& offset)
{
    const ArtCache::PieceRef piece = art.piece(file, QStringLiteral("swatch"), scale);
    if (!piece)
        return {};
    offset = piece->offset;
    const QString pattern = patternFile(look);
    const QString key = QStringLiteral("bottle|%1|%2").arg(look.colour.rgb()).arg(pattern);
    return art.look(piece, key, [&] {
        QPixmap pm = piece->pixmap;
        QPainter p(&pm);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(pm.rect(), look.colour);
        if (!pattern.isEmpty())
            if (const ArtCache::PieceRef tile = art.piece(pattern, QStringLiteral("tile"), scale)) {
                p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
                p.fillRect(pm.rect(), QBrush(tile->pixmap));
            }
        p.end();
        return pm;
    });
}

} // namespace

iElement::iElement(std::string name, double molarMass, std::string key, bool available, Look l,
    QGraphicsItem* parent)
    : Clip(parent)
    , iRNm(std::move(name))
    , iNm(std::move(key))
    , iSt(l.state)
    , iPt(l.pattern)
    , iEnable(available)
    , iMm(molarMass)
    , look(std::move(l))
{
}

iElement::~iElement() = default;

QString iElement::artFile(const Look& look)
{
    switch (look.variant) {
    case 2:
        return QStringLiteral("shelf/liquid.svg");
    case 3:
        return QStringLiteral("shelf/gas.svg");
    case 4:
        // An organic shows the bottle of its state; without one, the plain flask.
        return look.state >= 1 && look.state <= 3
            ? QStringLiteral("shelf/organic%1.svg").arg(look.state)
            : QStringLiteral("shelf/organic.svg");
    default:
        return QStringLiteral("shelf/powder.svg");
    }
}

void iElement::setHeading(const QString& first, const QString& second)
{
    prepareGeometryChange();
    alphabet = first;
    alphabet2 = second;
    resizeBar();
    update();
}

void iElement::setHeadingRoom(double room)
{
    prepareGeometryChange();
    mRoom = std::max(0.0, room);
    update();
}

void iElement::setNameRaise(double units)
{
    prepareGeometryChange();
    mNameRaise = std::clamp(units, 0.0, 30.0);
    update();
}

void iElement::showHeading(bool on)
{
    mHeadingShown = on;
    update();
}

void iElement::resizeBar()
{
    QFontMetricsF fm(PanelArt::font(kHeadingPt));
    mBarW = std::max(fm.horizontalAdvance(alphabet), fm.horizontalAdvance(alphabet2)) + 20;
}

double iElement::barWidth() const
{
    return mRoom > 0 ? std::min(mBarW, mRoom) : mBarW;
}

QRectF iElement::headingBar() const
{
    if (!hasHeading() || look.variant != 4)
        return {};
    return QRectF(kBarLeft, -114, barWidth(), 19);
}

namespace {

/// Margin of the heading's text in its bar: narrower where the bar is short of room.
double textMargin(const iElement& e)
{
    return e.barWidth() < e.wantedBarWidth() ? 5 : 10;
}

/// Room for the heading's text: the bar less its ends, or the letter's place.
double textRoom(const iElement& e)
{
    return e.iVariant() == 4 ? e.barWidth() - 2 * textMargin(e) : 60;
}

} // namespace

QFont iElement::headingFont() const
{
    QFont f = PanelArt::font(kHeadingPt);
    const QString& text = alphabet.isEmpty() ? alphabet2 : alphabet;
    const double room = textRoom(*this);
    const double w = QFontMetricsF(f).horizontalAdvance(text);
    if (w > room + 0.01 && w > 0)
        f.setPointSizeF(std::max(kHeadingLeastPt, kHeadingPt * room / w));
    return f;
}

QString iElement::headingText() const
{
    const QString& text = alphabet.isEmpty() ? alphabet2 : alphabet;
    return QFontMetricsF(headingFont()).elidedText(text, Qt::ElideRight, textRoom(*this) + 0.01);
}

QRectF iElement::boundingRect() const
{
    const QRectF body(-34, -118, 68, 156);
    const QRectF bar = headingBar();
    return bar.isEmpty() ? body : body.united(bar.adjusted(-1, -1, 1, 1));
}

QTextDocument& iElement::nameText()
{
    if (!mText) {
        mText = std::make_unique<QTextDocument>();
        mText->setDocumentMargin(0);
        cRichText::Options o;
        o.colour = Qt::white;
        o.basePt = 12;
        cRichText::setMarkup(*mText, "<font color='#FFFFFF'>" + iRNm + "</font>", o);
    }
    return *mText;
}

QRectF iElement::nameRect()
{
    // Shrunk to fit the box under the bottle: a ring structure is tall, and must neither hang
    // over the tab strip nor sit low under the other names.
    // A ring name is raised into the bottle's foot, the larger rings (with substituents) more.
    const QRectF box = kNameBox.adjusted(0, -mNameRaise, 0, 0);
    const QSizeF size = nameText().size();
    const double k = std::min({ kNameScale, box.width() / std::max(1.0, size.width()),
        box.height() / std::max(1.0, size.height()) });
    return QRectF(-size.width() * k / 2, box.top(), size.width() * k, size.height() * k);
}

void iElement::paintBottle(
    QPainter& p, ArtCache& art, const Look& look, double scale, const Open* open)
{
    const QString file = artFile(look);
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1;
    const double s = scale * dpr;
    // Closed, the bottle is one picture; opened, its top is drawn on its own, lifted off.
    const ArtCache::PieceRef item
        = art.piece(file, open ? QStringLiteral("body") : QStringLiteral("item"), s);
    if (!item) {
        p.setPen(QPen(QColor(0x48, 0x60, 0x6d), 1.3));
        p.setBrush(QColor(230, 240, 244, 120));
        p.drawRoundedRect(QRectF(-22, -74, 44, 74), 8, 8);
        return;
    }
    p.save();
    p.scale(1 / s, 1 / s);
    p.drawPixmap(item->offset, item->pixmap);
    // A state-0 chemical has no look of its own: the bottle stays plain.
    if (look.state != 0) {
        QPoint off;
        if (const QPixmap sw = tinted(art, file, look, s, off); !sw.isNull()) {
            p.save();
            p.setOpacity(std::clamp(look.alpha, 0.15, 1.0));
            p.setCompositionMode(QPainter::CompositionMode_Multiply);
            p.drawPixmap(off, sw);
            p.restore();
        }
    }
    if (open && open->opacity > 0)
        if (const ArtCache::PieceRef top = art.piece(file, QStringLiteral("top"), s)) {
            p.setOpacity(open->opacity);
            p.drawPixmap(top->offset - QPoint(0, static_cast<int>(std::lround(open->lift * s))),
                top->pixmap);
        }
    p.restore();
}

QPointF iElement::mouth(ArtCache& art, const Look& look)
{
    const QRectF top = art.bounds(artFile(look), QStringLiteral("top"));
    return top.isEmpty() ? QPointF(0, -74) : QPointF(0, top.bottom());
}

void iElement::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    paintBottle(p, art(), look, sceneTransform().m11());

    const QRectF name = nameRect();
    const double k = name.width() / std::max(1.0, nameText().size().width());
    p.save();
    p.translate(name.topLeft());
    p.scale(k, k);
    nameText().drawContents(&p);
    p.restore();

    if (mHeadingShown && hasHeading()) {
        p.setFont(headingFont());
        const QString text = headingText();
        if (look.variant == 4) {
            // The group bar starts at the item and runs as wide as its text, up to the next
            // group's.
            const QRectF bar = headingBar();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x4f, 0x9f, 0xd8, 220));
            p.drawRoundedRect(bar, 9, 9);
            p.setPen(Qt::white);
            p.drawText(
                bar.adjusted(textMargin(*this), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
        } else {
            p.setPen(QColor(0x9c, 0xd3, 0xf5));
            p.drawText(QRectF(-30, -114, 60, 19), Qt::AlignCenter, text);
        }
    }
}
