/*
 * Draws the cards, plates and icons of the settings screens with plain QPainter calls, picks their
 * fonts, and wraps both in two scene items. iDrawn hands its painter and rectangle to a stored
 * function, which may call the SettingsArt drawings. iText keeps the text as given apart from the
 * text and font it shows: its setters mark the fit as stale where it matters, and the next paint
 * works it out again. The drawing helpers leave pen and brush changed, except icon(), so their
 * callers need to save the painter around them.
 */
#include "settings/ui/SettingsArt.h"

#include "settings/iLoc.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

// kSlate and kInk hold the same value but are separate constants, so changing one leaves the other
// as it is.
const QColor SettingsArt::kSlate(0x22, 0x31, 0x40);
const QColor SettingsArt::kInk(0x22, 0x31, 0x40);
const QColor SettingsArt::kMuted(0x5a, 0x6b, 0x7b);
const QColor SettingsArt::kAccent(0x21, 0x68, 0xb8);
const QColor SettingsArt::kEdge(0x9f, 0xb0, 0xbf);

// The family list is an order of preference. With Noto Sans installed, "jp" gives Noto Sans CJK JP
// then Noto Sans, "th" gives Noto Sans then Noto Sans Thai, and "ru" gives Noto Sans alone.
QFont SettingsArt::font(double pointSize, bool medium, std::string_view lang)
{
    // Asked once, on the first call, so a Noto Sans registered after that is not noticed.
    static const bool haveNoto = QFontDatabase::families().contains(QStringLiteral("Noto Sans"));
    const std::string_view lg = lang.empty() ? std::string_view(iLoc::LG) : lang;
    QFont f(haveNoto ? QStringLiteral("Noto Sans") : QStringLiteral("Sans Serif"));
    QStringList families { f.family() };
    // A CJK face must lead: as a second family Qt would serve the first CJK face the process
    // used, and Chinese would take the Japanese forms of its characters.
    if (lg == "zh")
        families.prepend(QStringLiteral("Noto Sans CJK SC"));
    else if (lg == "tw")
        families.prepend(QStringLiteral("Noto Sans CJK TC"));
    else if (lg == "jp")
        families.prepend(QStringLiteral("Noto Sans CJK JP"));
    else if (lg == "ko")
        families.prepend(QStringLiteral("Noto Sans CJK KR"));
    else if (lg == "th")
        families << QStringLiteral("Noto Sans Thai");
    f.setFamilies(families);
    f.setPointSizeF(pointSize);
    f.setWeight(medium ? QFont::Medium : QFont::Normal);
    return f;
}

void SettingsArt::card(QPainter& p, const QRectF& r)
{
    p.setPen(Qt::NoPen);
    // The shadow is three faint plates, largest first, which add up to a darker tone near the
    // card. At i = 3 the plate reaches 6 units past the sides, 2 above and 10 below, with a corner
    // radius of 26.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 16));
        p.drawRoundedRect(r.adjusted(-i * 2, -i * 2 + 4, i * 2, i * 2 + 4), 20 + i * 2, 20 + i * 2);
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xfb, 0xfd, 0xfe));
    g.setColorAt(1, QColor(0xe6, 0xed, 0xf3));
    // The card's fill is opaque and drawn last, so only the rim of the shadow stays visible.
    p.setBrush(g);
    p.setPen(QPen(QColor(0x6f, 0x93, 0xb0), 1.5));
    p.drawRoundedRect(r, 20, 20);
}

void SettingsArt::rowPlate(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(0xc9, 0xd5, 0xdf), 1));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(r, 14, 14);
}

// Shapes are given on a grid of 24 units centred on the origin and scaled by the shorter side, so
// they never stretch: a 48 x 36 box gives a scale of 1.5 and a pen 3.3 wide. An unknown name draws
// nothing.
void SettingsArt::icon(QPainter& p, const QRectF& r, QColor ink, std::string_view name)
{
    p.save();
    const QPointF c = r.center();
    const double s = std::min(r.width(), r.height()) / 24;
    p.translate(c);
    p.scale(s, s);
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (name == "report") {
        p.drawRoundedRect(QRectF(-7, -10, 14, 20), 2, 2);
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(-3.5, -5 + i * 5), QPointF(3.5, -5 + i * 5));
    } else if (name == "table") {
        // Nine cells 5 wide at a pitch of 6.5 span -9 to 9; the middle cell of the top row is left
        // out.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (!(i == 0 && j == 1))
                    p.drawRect(QRectF(-9 + j * 6.5, -9 + i * 6.5, 5, 5));
    } else if (name == "guide") {
        QPainterPath book;
        book.moveTo(0, -6);
        book.cubicTo(-3, -9, -7, -9, -10, -8);
        book.lineTo(-10, 8);
        book.cubicTo(-7, 7, -3, 7, 0, 9);
        book.cubicTo(3, 7, 7, 7, 10, 8);
        book.lineTo(10, -8);
        book.cubicTo(7, -9, 3, -9, 0, -6);
        p.drawPath(book);
        p.drawLine(QPointF(0, -6), QPointF(0, 9));
    } else if (name == "about") {
        p.drawEllipse(QPointF(0, 0), 10, 10);
        p.drawLine(QPointF(0, -1), QPointF(0, 5.5));
        // The dot is filled without an outline, as the thick pen would swell it.
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(0, -5), 1.6, 1.6);
    } else if (name == "save") {
        // A lab going down into a file.
        p.drawRoundedRect(QRectF(-8, -10, 16, 20), 2, 2);
        p.drawLine(QPointF(0, -6), QPointF(0, 4));
        p.drawLine(QPointF(-4, 0), QPointF(0, 4));
        p.drawLine(QPointF(4, 0), QPointF(0, 4));
        p.drawLine(QPointF(-4, 7), QPointF(4, 7));
    } else if (name == "open") {
        QPainterPath folder;
        folder.moveTo(-10, 8);
        folder.lineTo(-10, -7);
        folder.lineTo(-4, -7);
        folder.lineTo(-2, -4);
        folder.lineTo(8, -4);
        folder.lineTo(8, -1);
        p.drawPath(folder);
        QPainterPath front;
        front.moveTo(-10, 8);
        front.lineTo(-6, -1);
        front.lineTo(11, -1);
        front.lineTo(7, 8);
        front.closeSubpath();
        p.drawPath(front);
    } else if (name == "copy") {
        p.drawRoundedRect(QRectF(-9, -10, 12, 15), 2, 2);
        p.drawRoundedRect(QRectF(-3, -4, 12, 15), 2, 2);
    } else if (name == "paste") {
        p.drawRoundedRect(QRectF(-8, -8, 16, 18), 2, 2);
        p.drawRoundedRect(QRectF(-4, -11, 8, 5), 1.5, 1.5);
        p.drawLine(QPointF(-4, 0), QPointF(4, 0));
        p.drawLine(QPointF(-4, 5), QPointF(2, 5));
    } else if (name == "sheet") {
        p.drawRoundedRect(QRectF(-8, -10, 16, 20), 2, 2);
        p.drawLine(QPointF(-4, -5), QPointF(4, -5));
        p.drawLine(QPointF(-4, -1), QPointF(4, -1));
        p.drawLine(QPointF(-4, 3), QPointF(-1, 6));
        p.drawLine(QPointF(-1, 6), QPointF(5, 1));
    } else if (name == "back") {
        p.drawLine(QPointF(4, -8), QPointF(-4, 0));
        p.drawLine(QPointF(-4, 0), QPointF(4, 8));
    } else if (name == "reset") {
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The
        // arc runs from 60 to 350 degrees, and the arrowhead sits on its 60 degree end.
        p.drawArc(QRectF(-9, -9, 18, 18), 60 * 16, 290 * 16);
        QPainterPath head;
        head.moveTo(5, -11);
        head.lineTo(10, -4);
        head.lineTo(1.5, -3.5);
        head.closeSubpath();
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        p.drawPath(head);
    }
    p.restore();
}

// --- iDrawn
// ---------------------------------------------------------------------------------------

iDrawn::iDrawn(const QRectF& rect, Painter painter, QGraphicsItem* parent)
    : Clip(parent)
    , mRect(rect)
    , mPainter(std::move(painter))
{
}

void iDrawn::setRect(const QRectF& rect)
{
    // Must come before mRect changes, because the scene still has the item filed under its old
    // bounds.
    prepareGeometryChange();
    mRect = rect;
}

QRectF iDrawn::boundingRect() const
{
    // Room for the card's shadow.
    return mRect.adjusted(-8, -8, 8, 12);
}

// Only the card itself counts as the item's shape; the shadow margin of boundingRect() stays out
// of it.
QPainterPath iDrawn::shape() const
{
    QPainterPath path;
    path.addRect(mRect);
    return path;
}

void iDrawn::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Calling an empty std::function would throw, so an item without one draws nothing.
    if (!mPainter)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    mPainter(*painter, mRect);
    painter->restore();
}

// --- iText
// ----------------------------------------------------------------------------------------

iText::iText(const QRectF& rect, QGraphicsItem* parent)
    : Clip(parent)
    , mRect(rect)
    , mColor(SettingsArt::kInk)
    , mFont(SettingsArt::font(14))
{
}

void iText::setText(const QString& text)
{
    if (text == mText)
        return;
    mText = text;
    mFitted = false;
    update();
}

// Colour does not affect the measurements, so the fit is kept and only a repaint is asked for.
void iText::setColor(QColor color)
{
    if (color == mColor)
        return;
    mColor = color;
    update();
}

void iText::setFont(const QFont& font)
{
    if (font == mFont)
        return;
    mFont = font;
    mFitted = false;
    update();
}

void iText::setAlignment(Qt::Alignment a)
{
    mAlign = a;
    mFitted = false;
    update();
}

void iText::setWrap(bool wrap)
{
    mWrap = wrap;
    mFitted = false;
    update();
}

// Works from mFont each time, never from the last mShownFont, so a shorter text can grow back to
// full size.
void iText::fit()
{
    mFitted = true;
    QFont f = mFont;
    if (mWrap) {
        // Wrapped text shrinks until it fits its box.
        for (int i = 0; i < 8; ++i) {
            const QRectF need = QFontMetricsF(f).boundingRect(
                mRect, static_cast<int>(mAlign) | Qt::TextWordWrap, mText);
            // Stops at the first size that fits or once below 8 points, so 14 points can fall to
            // about 7.4. Wrapped text is not elided, even if it is still too tall.
            if (need.height() <= mRect.height() || f.pointSizeF() < 8)
                break;
            f.setPointSizeF(f.pointSizeF() * 0.9);
        }
        mShownFont = f;
        mShown = mText;
        return;
    }
    const double w = QFontMetricsF(f).horizontalAdvance(mText);
    if (w > mRect.width() && w > 0)
        f.setPointSizeF(f.pointSizeF() * std::max(0.6, mRect.width() / w));
    mShownFont = f;
    // The extra half unit keeps rounding from eliding a line that was just scaled to the exact
    // width.
    mShown = QFontMetricsF(f).elidedText(mText, Qt::ElideRight, mRect.width() + 0.5);
}

void iText::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (mText.isEmpty())
        return;
    if (!mFitted)
        fit();
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(mColor);
    p.setFont(mShownFont);
    // The flags match those fit() measured with, so the lines break in the same places.
    p.drawText(mRect, static_cast<int>(mAlign) | (mWrap ? Qt::TextWordWrap : 0), mShown);
    p.restore();
}
