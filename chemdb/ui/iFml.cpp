/*
 * Keeps a sliding panel of reaction equations: markup is collected in strings, laid out in one
 * text item behind a clipping mask, and moved by ticks and by touch. iShowFml, iPeek, iLoad and
 * iClear change the text and set flags; iProg then carries out the movement those flags ask for,
 * one step per call. onPointer takes over while a finger holds the panel and leaves a fling and a
 * wait behind for iProg. placeParts derives positions, board size and arrow direction from the
 * text, mTextY and the panel's y, so a change to any of these shows only once it has run.
 */
#include "chemdb/ui/iFml.h"

#include "chemdb/CGN.h"
#include "chemdb/cDb.h"
#include "chemdb/ui/cRichText.h"
#include "platform/qt/PointerRouter.h"
#include "report/ActionType.h"
#include "report/iReport.h"

#include <QFont>
#include <QGraphicsPolygonItem>
#include <QGraphicsTextItem>
#include <QPen>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kWidth = 680; ///< board width in units
constexpr double kBoardReach = 2000; ///< the board reaches this far above the text's bottom
constexpr double kTextPt = 16; ///< equation text size in points
constexpr double kGlyphScale = 0.3; ///< ring drawings (sized 60 × factor) at this share
constexpr double kBarW = 120, kBarH = 16;
constexpr int kArrowFrames = 40; ///< frames of the hint; it loops from 2

/// Moves `v` toward `goal` by `share` of the distance, snapping within `snap`; true on arrival.
bool approach(double& v, double goal, double share, double snap)
{
    // The distance is tested after the step, because a fixed share alone would never quite arrive.
    // From 48 units away with share 0.5 and snap 0.1, eight steps leave 0.1875 and the ninth
    // leaves 0.094, which snaps.
    v += (goal - v) * share;
    if (std::abs(goal - v) < snap) {
        v = goal;
        return true;
    }
    return false;
}

} // namespace

iFml::iFml(const cDb& db, iReport& report, PointerRouter& pointer, QGraphicsItem* parent)
    : Clip(parent)
    , mDb(db)
    , mReport(report)
    , mPointer(pointer)
{
    setFlag(ItemHasNoContents, true);
    mPanel = new Clip(this);
    mPanel->setFlag(ItemHasNoContents, true);
    addPart(QStringLiteral("panel"), mPanel);

    mMask = new Clip(mPanel);
    mMask->setFlag(ItemClipsChildrenToShape, true);
    mPanel->addPart(QStringLiteral("FmlMask"), mMask);

    // Board and text are both children of the mask, so it clips them together and placeParts moves
    // both by moving the mask alone.
    mBoard = new Clip(mMask);
    mPanel->addPart(QStringLiteral("FmlBoard"), mBoard);

    mText = new QGraphicsTextItem(mMask);
    mText->setTextWidth(kWidth - 40);
    mText->document()->setDocumentMargin(4);
    QTextOption centred = mText->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    mText->document()->setDefaultTextOption(centred);
    QFont f(QStringLiteral("Noto Sans"));
    f.setPointSizeF(kTextPt);
    mText->document()->setDefaultFont(f);
    mText->setDefaultTextColor(Qt::white);
    // Half the 640-unit text width to the left, so that centred lines sit around the panel's own x
    // = 0.
    mText->setPos(-(kWidth - 40) / 2, mTextY);
    // Laid out and drawn once per equation, then copied while the panel slides and waits.
    mText->setCacheMode(QGraphicsItem::DeviceCoordinateCache);

    mBar = new Clip(mPanel);
    mBar->setFallback(
        QRectF(-kBarW / 2, 0, kBarW, kBarH), QColor(20, 32, 40, 215), QColor(120, 170, 190, 160));
    mBar->setVisible(false);
    mPanel->addPart(QStringLiteral("movBar"), mBar);
    mArrow = new Clip(mBar);
    mArrow->setFlag(ItemHasNoContents, true);
    mArrow->setPos(0, kBarH / 2);
    mArrow->setFrameCount(kArrowFrames);
    mBar->addPart(QStringLiteral("Arrow"), mArrow);
    auto* tri = new QGraphicsPolygonItem(
        QPolygonF({ QPointF(-7, -3), QPointF(7, -3), QPointF(0, 4) }), mArrow);
    tri->setBrush(QColor(200, 230, 240));
    tri->setPen(Qt::NoPen);
    // The hint: the arrow bobs down twice a second and back, looping until the panel is touched.
    mArrow->setScript(1, [tri](Clip&) { tri->setY(0); });
    for (int fr = 2; fr <= kArrowFrames; ++fr) {
        // One sine wave is divided into 39 steps with phase 0 at frame 2, so jumping back to frame
        // 2 continues the wave where it would have closed.
        const double phase = (fr - 2) / double(kArrowFrames - 1);
        mArrow->setScript(
            fr, [tri, phase](Clip&) { tri->setY(2.5 * std::sin(phase * 2 * std::numbers::pi)); });
    }
    mArrow->setScript(kArrowFrames, [](Clip& c) { c.gotoAndPlay(2); });

    mPointer.onBegin(mBoard, [this](const PointerEvent& e) { onPointer(e); });
    mPointer.onBegin(mBar, [this](const PointerEvent& e) { onPointer(e); });
    setPanelY(kRest);
    placeParts();
}

iFml::~iFml()
{
    // The listener captures this, so a drag still running must not leave it registered.
    if (mListen)
        mPointer.unlisten(mListen);
}

// --- operations -------------------------------------------------------------------------------

void iFml::iShowFml(const std::string& id, const std::string& uid)
{
    // A reaction the tables cannot write out still gets its line, named by its reactants, in the
    // panel and in the report alike.
    const std::string t = mDb.iFmlText(id, false);
    if (t.empty())
        return;
    mReport.NewAction(ActionType::REACTION, cReportArg::Markup(t), cReportArg(uid));
    // A reaction that starts ends any look-up: the list is shown again, with it.
    mPeek.clear();
    ++iFmlN;
    barRule(false);
    mSliding = true;
    mHiding = false;
    mFling = 0;
    iTime = 0;
    // While a finger holds the panel the wait does not start; the release in onPointer starts it.
    mCounting = mTouch < 0;
    if (!iText.empty())
        iText += '\n';
    iText += t;
    iList.push_back(id);
    showText();
}

void iFml::iPeek(const std::string& id)
{
    const std::string t = mDb.iFmlText(id, false);
    if (t.empty())
        return;
    mPeek = t;
    mSliding = true;
    mHiding = false;
    mFling = 0;
    iTime = 0;
    mCounting = mTouch < 0;
    showText();
}

std::string iFml::iGetFml() const
{
    std::string out;
    for (const std::string& id : iList) {
        if (!out.empty())
            out += ',';
        out += id;
    }
    return out;
}

std::string iFml::iGetFmlN() const
{
    return std::to_string(iFmlN);
}

void iFml::iLoad(const std::string& ids, double count)
{
    mPeek.clear();
    iList.clear();
    iText.clear();
    std::size_t from = 0;
    // A trailing or doubled comma yields an empty id, which is skipped; an empty string passes
    // through once and adds nothing.
    while (from <= ids.size()) {
        std::size_t cut = ids.find(',', from);
        if (cut == std::string::npos)
            cut = ids.size();
        const std::string id = ids.substr(from, cut - from);
        from = cut + 1;
        if (id.empty())
            continue;
        const std::string t = mDb.iGetFml(id, false);
        iList.push_back(id);
        // The id stays in iList although it adds no line, so iGetFml still writes it out at the
        // next save.
        if (t.empty())
            continue;
        if (!iText.empty())
            iText += '\n';
        iText += t;
    }
    // A damaged save code may carry any count: keep it a small whole number.
    iFmlN = std::isfinite(count) && count > 0 ? static_cast<int>(std::min(count, 1e6)) : 0;
    barRule(true);
    mSliding = mHiding = mCounting = false;
    mFling = 0;
    showText();
    mTextY = lastLineY();
    setPanelY(kRest);
    placeParts();
}

void iFml::iClear()
{
    mPeek.clear();
    iHide = false;
    iText.clear();
    iFmlN = 0;
    iList.clear();
    mArrow->gotoAndStop(1);
    mBar->setVisible(false);
    showText();
    mCounting = false;
    mSliding = false;
    mFling = 0;
    mHiding = true;
}

// --- the per-tick step --------------------------------------------------------------------------

void iFml::iProg()
{
    double p = panelY();
    if (mSliding) {
        // Both steps are taken before the results are combined; calling them inside the && would
        // hold the text still until the panel had arrived.
        const bool panelThere = approach(p, shownY(), 0.5, 0.1);
        const bool textThere = approach(mTextY, lastLineY(), 0.7, 0.1);
        if (panelThere && textThere) {
            mSliding = false;
            iHide = true;
            barRule(false);
        }
    }
    // The count also runs during the slide, and hiding begins on the 361st counted tick.
    if (mCounting && ++iTime > kHideAfter) {
        mCounting = false;
        mHiding = true;
    }
    if (mHiding && approach(p, kRest, 0.5, 0.3)) {
        mHiding = false;
        // Back at rest after a look-up: the list again, its last line where it rests.
        if (!mPeek.empty()) {
            mPeek.clear();
            showText();
            mTextY = lastLineY();
        }
    }
    if (mFling != 0 && mTouch < 0) {
        p += mFling;
        // Each tick multiplies speed + 1 by 0.9, so the fling ends sooner than by plain decay: 10
        // becomes 8.9, then 7.91, and stops after 21 ticks and about 77 units.
        mFling -= mFling > 0 ? (mFling + 1) / 10 : (mFling - 1) / 10;
        if (std::abs(mFling) <= 0.3)
            mFling = 0;
        if (p <= kRest || p >= lowest()) {
            p = std::clamp(p, kRest, lowest());
            mFling = 0;
        }
    }
    setPanelY(p);
    placeParts();
    advanceTree();
}

// --- touch ---------------------------------------------------------------------------------------

void iFml::onPointer(const PointerEvent& e)
{
    if (e.phase == PointerEvent::Begin) {
        // The first finger keeps the panel; further ones are ignored until it lifts.
        if (mTouch >= 0 || !isVisible())
            return;
        mTouch = e.id;
        mLastY = e.pos.y();
        mSpeed = 0;
        iTime = 0;
        mFling = 0;
        mSliding = mHiding = mCounting = false;
        // A slide cut short by the touch may have left the text partway, and the drag limits
        // assume it is in its final place.
        mTextY = lastLineY();
        mArrow->gotoAndStop(1);
        if (!mListen)
            mListen = mPointer.listen([this](const PointerEvent& m) { onPointer(m); });
        return;
    }
    if (e.id != mTouch)
        return;
    const double dy = e.pos.y() - mLastY;
    mLastY = e.pos.y();
    if (e.phase == PointerEvent::Move) {
        mSpeed = dy;
        setPanelY(std::clamp(panelY() + dy, kRest, lowest()));
        placeParts();
        return;
    }
    // Any phase other than Begin and Move ends the drag. mSpeed keeps the value of the last move,
    // so the final event's own distance does not affect the fling.
    mTouch = -1;
    if (mListen)
        mPointer.unlisten(mListen);
    mListen = 0;
    if (std::abs(mSpeed) > 2)
        mFling = std::clamp(mSpeed, -10.0, 10.0);
    iTime = 0;
    mCounting = true;
}

// --- layout --------------------------------------------------------------------------------------

void iFml::showText()
{
    cRichText::Options o;
    o.basePt = kTextPt;
    o.glyphScale = kGlyphScale;
    o.colour = Qt::white;
    cRichText::setMarkup(*mText->document(), shown(), o);
    placeParts();
}

void iFml::barRule(bool many)
{
    // This only ever shows the bar; iClear hides it. A first equation gets it once a slide has
    // arrived, a second at once, and later ones leave the hint as it is.
    const bool show = many ? iFmlN >= 2 : (iFmlN == 2 || (iFmlN == 1 && iHide));
    if (!show)
        return;
    mBar->setVisible(true);
    mArrow->gotoAndPlay(2);
}

double iFml::textHeight() const
{
    // An empty document still has the height of a line and its margins, so emptiness is tested on
    // the markup.
    return shown().empty() ? 0 : mText->boundingRect().height() + 5;
}

double iFml::lastLineY() const
{
    // Puts the text's bottom edge at 64 in panel units whatever its height: a height of 100 gives
    // a top of -36.
    return -textHeight() + 64;
}

double iFml::lowest() const
{
    // At this limit the text's top lies at kRest + 58, so the oldest line can be read however long
    // the list is. For an empty panel the limit equals kRest, which keeps the clamps valid and
    // allows no pull.
    return kRest + std::max(0.0, textHeight() - 6);
}

// Up to a height of 111.85 the result is kShown. A height of 200 gives -34, which puts the text's
// top exactly at kClearTop, and from 271.85 on the growth limit holds.
double iFml::shownY() const
{
    // The text's top sits at panelY + lastLineY(); keep it below kClearTop while the list fits.
    return std::clamp(kClearTop - lastLineY(), kShown, kShown + kMaxGrow);
}

double iFml::panelY() const
{
    return mPanel->y();
}

double iFml::textY() const
{
    return mTextY;
}

bool iFml::barVisible() const
{
    return mBar->isVisible();
}

bool iFml::arrowFlipped() const
{
    return mArrow->transform().m22() < 0;
}

void iFml::setPanelY(double y)
{
    mPanel->setY(std::isfinite(y) ? y : kRest);
}

void iFml::placeParts()
{
    const double h = textHeight();
    const double bottom = mTextY + std::max(h, 8.0);
    // The board fits the widest line; an empty panel shows no board at all.
    const double w = std::clamp(mText->document()->idealWidth() + 60, 280.0, kWidth);
    mMask->setVisible(!shown().empty());
    // Runs each tick, so the shapes are rebuilt only when a size changed; the initial -1 values
    // force the first layout.
    if (h != mPlacedH || w != mPlacedW) {
        mMask->setArea(QRectF(-w / 2, -kBoardReach, w, kBoardReach + std::max(h, 8.0) + 2));
        mBoard->setFallback(QRectF(-w / 2, -kBoardReach, w, kBoardReach + std::max(h, 8.0)),
            QColor(20, 32, 40, 215), QColor(120, 170, 190, 160));
        mPlacedH = h;
        mPlacedW = w;
    }
    mMask->setY(mTextY);
    mBoard->setY(0);
    mText->setY(0);
    mBar->setY(bottom);
    // Without the height test an empty panel at rest would count as fully pulled down, since
    // lowest() is then kRest.
    const bool atBottom = h > 6 && panelY() >= lowest() - 1e-9;
    const bool flipped = mArrow->transform().m22() < 0;
    if (atBottom != flipped)
        mArrow->setTransform(atBottom ? QTransform::fromScale(1, -1) : QTransform());
}
