/*
 * Runs a press from touch to tap and draws each stage of it from the clip's current page. onPress
 * takes the pointer and starts listening to the router, onPointer waits for that pointer's end and
 * decides whether it was a tap, and letGo drops the listener and starts the release pages. The
 * look is not cached: paint() works out colours, offsets and text size afresh from the page, the
 * style and the flags.
 */
#include "platform/qt/iBtnCo.h"

#include "platform/qt/PointerRouter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>

namespace {

/// Room round the plate for the glow of the release animation, in the button's units.
constexpr double kGlow = 7;

struct Plate {
    QColor top, bottom, edge, ink;
};

/// The plate at rest and held down, by style.
Plate plateOf(iBtnCo::Style style, bool pressed)
{
    switch (style) {
    case iBtnCo::Style::Accent:
        return pressed
            ? Plate { { 0x1f, 0x5f, 0xa5 }, { 0x17, 0x4e, 0x8c }, { 0x10, 0x3c, 0x6e }, Qt::white }
            : Plate { { 0x3d, 0x8f, 0xe0 }, { 0x21, 0x68, 0xb8 }, { 0x17, 0x4e, 0x8c }, Qt::white };
    case iBtnCo::Style::Danger:
        return pressed
            ? Plate { { 0xb8, 0x3a, 0x31 }, { 0x99, 0x2b, 0x24 }, { 0x7a, 0x20, 0x1b }, Qt::white }
            : Plate { { 0xe8, 0x5a, 0x4f }, { 0xc0, 0x3b, 0x32 }, { 0x9a, 0x2b, 0x24 }, Qt::white };
    case iBtnCo::Style::Plain:
        break;
    }
    return pressed ? Plate { { 0xd4, 0xe3, 0xf0 }, { 0xbc, 0xd0, 0xe2 }, { 0x7d, 0x98, 0xb0 },
        { 0x0a, 0x5e, 0xaf } }
                   : Plate { { 0xff, 0xff, 0xff }, { 0xe6, 0xed, 0xf3 }, { 0x9f, 0xb0, 0xbf },
                         { 0x22, 0x31, 0x40 } };
}

// t 0 gives a and 1 gives b, each channel rounded by itself: red 0xff toward 0xd4 at 6/7, the
// first release page of a plain plate, is 255 - 36.86, so 218.
QColor mix(const QColor& a, const QColor& b, double t)
{
    auto ch = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()),
        ch(a.alpha(), b.alpha()));
}

} // namespace

QFont iBtnCo::face(double pointSize, std::string_view lang, bool medium)
{
    // Looked up once per run, on the first call, so Noto Sans must be available by then to be
    // used.
    static const bool haveNoto = QFontDatabase::families().contains(QStringLiteral("Noto Sans"));
    QFont f(haveNoto ? QStringLiteral("Noto Sans") : QStringLiteral("Sans Serif"));
    QStringList families { f.family() };
    // A Chinese, Japanese or Korean face goes first because the first family that has a glyph
    // supplies it; Thai goes last, so Latin letters keep the base face.
    if (lang == "zh")
        families.prepend(QStringLiteral("Noto Sans CJK SC"));
    else if (lang == "tw")
        families.prepend(QStringLiteral("Noto Sans CJK TC"));
    else if (lang == "jp")
        families.prepend(QStringLiteral("Noto Sans CJK JP"));
    else if (lang == "ko")
        families.prepend(QStringLiteral("Noto Sans CJK KR"));
    else if (lang == "th")
        families << QStringLiteral("Noto Sans Thai");
    f.setFamilies(families);
    f.setPointSizeF(pointSize);
    f.setWeight(medium ? QFont::Medium : QFont::Normal);
    return f;
}

iBtnCo::iBtnCo(PointerRouter& pointer, const QRectF& rect, QGraphicsItem* parent)
    : Clip(parent)
    , mPointer(&pointer)
    , mRect(rect)
    , mFont(face(14, "en"))
{
    setFrameCount(Release + kReleasePages - 1);
    // Every page is drawn by paint(); a page change only has to ask for a repaint. Playing past
    // the last release page comes round to page 1, where the button rests.
    for (int f = 2; f <= totalFrames(); ++f)
        setScript(f, [](Clip& c) { c.update(); });
    // Without this stop the release would loop round to page 1 and run on into the pressed page.
    setScript(Rest, [](Clip& c) {
        c.stop();
        c.update();
    });
    gotoAndStop(Rest);
    pointer.onBegin(this, [this](const PointerEvent& e) { onPress(e); });
}

iBtnCo::~iBtnCo()
{
    if (mPointer && mListen)
        mPointer->unlisten(mListen);
}

void iBtnCo::setText(const QString& text)
{
    if (text == mText)
        return;
    mText = text;
    update();
}

void iBtnCo::setFont(const QFont& font)
{
    mFont = font;
    update();
}

void iBtnCo::setIcon(Icon icon)
{
    mIcon = std::move(icon);
    update();
}

void iBtnCo::setStyle(Style style)
{
    mStyle = style;
    update();
}

void iBtnCo::setChecked(bool checked)
{
    if (checked == mChecked)
        return;
    mChecked = checked;
    update();
}

void iBtnCo::setActive(bool active)
{
    if (active == mActive)
        return;
    mActive = active;
    // onPointer does not look at mActive, so a press still held here has to be dropped or its
    // release would count as a tap.
    if (!active)
        cancel();
    update();
}

void iBtnCo::setRect(const QRectF& rect)
{
    // Must come before mRect changes: the scene still needs the old bounds, and boundingRect()
    // derives them from mRect.
    prepareGeometryChange();
    mRect = rect;
}

void iBtnCo::cancel()
{
    if (mHolder >= 0)
        letGo();
}

// --- pressing ------------------------------------------------------------------------------------

void iBtnCo::onPress(const PointerEvent& e)
{
    // A second finger on a held button, or a press on a faded-out one, does nothing.
    if (!mActive || mHolder >= 0 || !isVisible() || !mPointer)
        return;
    mHolder = e.id;
    gotoAndStop(Pressed);
    mListen = mPointer->listen([this](const PointerEvent& ev) { onPointer(ev); });
}

void iBtnCo::onPointer(const PointerEvent& e)
{
    // Other phases of the holder are ignored, so sliding off and back before the release still
    // makes a tap.
    if (e.id != mHolder || e.phase != PointerEvent::End)
        return;
    const bool over = isVisible() && hitRect().contains(mapFromScene(e.pos));
    letGo();
    // The handler may close the page and delete the button: nothing of it is read after.
    if (over && mTap) {
        // The copy keeps the callable alive while it runs, even if it destroys the button and mTap
        // with it.
        const auto tap = mTap;
        tap();
    }
}

void iBtnCo::letGo()
{
    mHolder = -1;
    if (mPointer && mListen)
        mPointer->unlisten(mListen);
    mListen = 0;
    gotoAndPlay(Release);
}

// --- drawing -------------------------------------------------------------------------------------

double iBtnCo::pressAmount() const
{
    const int p = page();
    if (p == Pressed)
        return 1;
    if (p < Release)
        return 0;
    // Falls by sevenths: page 3 gives 6/7 and page 8 gives 1/7, so reaching 0 at rest is one more
    // equal step.
    return 1 - double(p - Release + 1) / (kReleasePages + 1);
}

QRectF iBtnCo::hitRect() const
{
    const double w = std::max(mRect.width(), PointerRouter::kMinTarget);
    const double h = std::max(mRect.height(), PointerRouter::kMinTarget);
    return QRectF(mRect.center().x() - w / 2, mRect.center().y() - h / 2, w, h);
}

QRectF iBtnCo::boundingRect() const
{
    // The release ring reaches kGlow on the last page; the 3 more below leave room for the shadow,
    // 2.5 down, and the sunken plate. hitRect() is joined in because shape() must lie within the
    // bounds.
    return mRect.adjusted(-kGlow, -kGlow, kGlow, kGlow + 3).united(hitRect());
}

QPainterPath iBtnCo::shape() const
{
    QPainterPath path;
    path.addRect(hitRect());
    return path;
}

QRectF iBtnCo::textArea() const
{
    // Keeps the text clear of the rounded ends: a plate 40 high has radius 14 and an inset of 12.4
    // on either side. With an icon the left edge moves to 44, past the square that paint() starts
    // 4 in.
    const double radius = std::min(mRect.height() / 2, 14.0);
    QRectF area = mRect.adjusted(radius * 0.6 + 4, 0, -(radius * 0.6 + 4), 0);
    if (mIcon && !mText.isEmpty())
        area.setLeft(std::max(area.left(), mRect.left() + 4 + mRect.height()));
    return area;
}

iBtnCo::Fit iBtnCo::fit(const QString& text, const QFont& font, const QRectF& area, int lines)
{
    // A long word in another language shrinks to fit before it is cut short.
    Fit out { font, Qt::AlignCenter, false };
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    if (width <= area.width() + 0.5) {
        out.fits = true;
        return out;
    }
    if (lines >= 2) {
        // Two lines at word breaks (or anywhere, for a script written without spaces), the face
        // shrinking step by step until both lines fit the plate.
        for (int wrap : { int(Qt::TextWordWrap), int(Qt::TextWrapAnywhere) }) {
            // Eleven sizes, from full down to 0.6; the 1e-9 keeps the last from being lost to
            // rounding. Word breaks are tried at all sizes before breaks anywhere start again at
            // full size.
            for (double share = 1; share >= 0.6 - 1e-9; share -= 0.04) {
                QFont f = font;
                f.setPointSizeF(font.pointSizeF() * share);
                const QFontMetricsF fm(f);
                const QRectF need = fm.boundingRect(area, Qt::AlignCenter | wrap, text);
                // The width test catches a single word wider than the area, the line spacing test
                // a third line on a tall plate.
                if (need.width() <= area.width() + 0.5 && need.height() <= area.height() + 0.5
                    && need.height() <= 2 * fm.lineSpacing() + 0.5) {
                    return { f, int(Qt::AlignCenter) | wrap, true };
                }
            }
        }
    }
    // An area of 100 gives a text 125 wide the factor 0.8; one 200 wide stops at 0.72, is still
    // about 144 wide and gets cut short by paint(). The width is measured again because it need
    // not scale exactly with the point size.
    out.font.setPointSizeF(font.pointSizeF() * std::max(0.72, area.width() / width));
    out.fits = QFontMetricsF(out.font).horizontalAdvance(text) <= area.width() + 0.5;
    return out;
}

void iBtnCo::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainter& p = *painter;
    p.save();
    if (!mActive)
        p.setOpacity(p.opacity() * 0.45);
    const double down = pressAmount();
    const Plate rest = plateOf(mStyle, false);
    const Plate held = plateOf(mStyle, true);
    const double radius = std::min(mRect.height() / 2, 14.0);
    // The plate sinks a little into its shadow while held.
    const QRectF plate = mRect.translated(0, 1.5 * down);

    p.setPen(Qt::NoPen);
    // Shadow, glow and ring are drawn before the plate, which then covers all but their rims. The
    // shadow fades as the plate sinks: alpha 50 at rest, 7 on page 3, 0 while held.
    p.setBrush(QColor(0x10, 0x20, 0x30, static_cast<int>(50 * (1 - down))));
    p.drawRoundedRect(mRect.translated(0, 2.5), radius, radius);

    if (page() >= Release) {
        // The release: a light ring that widens and fades as the plate settles.
        const double t = double(page() - Release + 1) / kReleasePages;
        // Page 3 has t = 1/6, a ring 2 wide and alpha 0.375; page 8 has the full 7 and alpha 0, so
        // no ring is left to vanish at rest.
        const double grow = 1 + t * (kGlow - 1);
        QColor glow = mStyle == Style::Plain ? QColor(0x3d, 0x8f, 0xe0) : rest.top.lighter(130);
        glow.setAlphaF(0.45 * (1 - t));
        p.setBrush(glow);
        p.drawRoundedRect(plate.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
    }
    if (mChecked) {
        p.setBrush(QColor(0x3d, 0x8f, 0xe0));
        p.drawRoundedRect(plate.adjusted(-3, -3, 3, 3), radius + 3, radius + 3);
    }

    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    Plate face = { mix(rest.top, held.top, down), mix(rest.bottom, held.bottom, down),
        mix(rest.edge, held.edge, down), mix(rest.ink, held.ink, down) };
    if (mChecked && mStyle == Style::Plain) {
        face.top = mix(face.top, QColor(0xe3, 0xf0, 0xfc), 0.8);
        face.bottom = mix(face.bottom, QColor(0xcf, 0xe4, 0xf8), 0.8);
        face.ink = mix(face.ink, QColor(0x0a, 0x5e, 0xaf), 0.8);
    }
    g.setColorAt(0, face.top);
    g.setColorAt(1, face.bottom);
    p.setBrush(g);
    p.setPen(QPen(face.edge, 1.5));
    p.drawRoundedRect(plate, radius, radius);

    QRectF area = textArea().translated(0, 1.5 * down);
    if (mIcon) {
        const double side = std::min(plate.height(), plate.width());
        const QRectF icon = mText.isEmpty()
            ? QRectF(plate.center().x() - side / 2, plate.top(), side, side)
            : QRectF(plate.left() + 4, plate.top(), plate.height(), plate.height());
        mIcon(p, icon.adjusted(4, 4, -4, -4), face.ink);
    }
    if (!mText.isEmpty()) {
        const Fit f = fit(mText, mFont, area, mLines);
        p.setFont(f.font);
        p.setPen(face.ink);
        p.drawText(area, f.flags,
            f.fits ? mText
                   : QFontMetricsF(f.font).elidedText(mText, Qt::ElideRight, area.width() + 0.5));
    }
    p.restore();
}
