/*
 * Shows one card at a time over the bench: a question with two buttons, or a text that scrolls.
 * showConfirm and showSheet set the kind, fill the shared title and text and make the page
 * visible, and drawCard paints whichever kind is set. close only marks the page as fading; iProg
 * has to run each tick for the fade to end and the kind to return to None. A press on the
 * worksheet starts a hold in onCardPress, which onPointer turns into a scroll or a closing tap.
 */
#include "panel/iLabPage.h"

#include "panel/LabTexts.h"
#include "panel/PanelArt.h"
#include "panel/iPanelPart.h"
#include "platform/qt/PointerRouter.h"
#include "platform/qt/iBtnCo.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Shared by the measuring in showSheet and the drawing in drawCard: with different flags the lines
// would wrap differently and the scroll range would not match the text.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
/// A press that moves further than this is a scroll, not a tap.
constexpr double kTapSlop = 8;

} // namespace

iLabPage::iLabPage(PointerRouter& pointer, QGraphicsItem* parent)
    : Clip(parent)
    , mPointer(pointer)
{
    setFlag(ItemHasNoContents, true);
    setVisible(false);
    mShade = new iPanelPart(QRectF(0, 0, 1024, 768), PanelArt::menuShade, this);
    addPart(QStringLiteral("shade"), mShade);
    card = new iPanelPart(
        kConfirmCard, [this](QPainter& p, const QRectF& r, const iPanelPart&) { drawCard(p, r); },
        this);
    card->setPos(512, 384);
    addPart(QStringLiteral("card"), card);
    btnOpen = new iBtnCo(pointer, QRectF(-90, -24, 180, 48), card);
    btnOpen->setStyle(iBtnCo::Style::Accent);
    btnCancel = new iBtnCo(pointer, QRectF(-90, -24, 180, 48), card);
    btnOpen->setPos(100, 80);
    btnCancel->setPos(-100, 80);
    // The kind stays Confirm while the page fades, so the fading test is what turns away a second
    // tap.
    btnOpen->setOnTap([this] {
        if (mKind != Kind::Confirm || mFading)
            return;
        // The callback runs last, from a local: it may show the next page, and a close() after it
        // would fade that page out.
        auto open = std::move(mOpen);
        mOpen = nullptr;
        close();
        if (open)
            open();
    });
    btnCancel->setOnTap([this] { close(); });
    // The shade swallows presses so the bench under the page stays still; on the worksheet a
    // tap anywhere closes it.
    pointer.onBegin(mShade, [this](const PointerEvent& e) {
        if (mKind == Kind::Sheet)
            onCardPress(e);
    });
    pointer.onBegin(card, [this](const PointerEvent& e) {
        if (mKind == Kind::Sheet)
            onCardPress(e);
    });
    // The handlers above see only the start of a press; this listener follows its moves and its
    // end. It captures this, so the destructor has to unlisten it.
    mListen = pointer.listen([this](const PointerEvent& e) { onPointer(e); });
}

iLabPage::~iLabPage()
{
    mPointer.unlisten(mListen);
}

void iLabPage::showConfirm(const QString& title, std::function<void()> open)
{
    mKind = Kind::Confirm;
    mTitle = title;
    mText.clear();
    mOpen = std::move(open);
    mFading = false;
    card->setRect(kConfirmCard);
    btnOpen->setFont(PanelArt::font(15));
    btnCancel->setFont(PanelArt::font(15));
    btnOpen->setText(LabTexts::text(LabText::ConfirmButton));
    btnCancel->setText(LabTexts::text(LabText::Cancel));
    btnOpen->setVisible(true);
    btnCancel->setVisible(true);
    card->update();
    setOpacity(1);
    setVisible(true);
}

void iLabPage::showSheet(const QString& title, const QString& text)
{
    mKind = Kind::Sheet;
    mTitle = title;
    mText = text;
    mOpen = nullptr;
    mFading = false;
    mScroll = 0;
    const QRectF box = textRect(kSheetCard);
    // The height of 1e7 leaves the wrapped text unbounded below, so its full height is measured.
    // The box is 640 - 72 = 568 wide and 540 - 132 = 408 high.
    mTextH = QFontMetricsF(PanelArt::font(14, false))
                 .boundingRect(QRectF(0, 0, box.width(), 1e7), kTextFlags, mText)
                 .height();
    card->setRect(kSheetCard);
    btnOpen->setVisible(false);
    btnCancel->setVisible(false);
    card->update();
    setOpacity(1);
    setVisible(true);
}

void iLabPage::close()
{
    if (mKind == Kind::None)
        return;
    btnOpen->cancel();
    btnCancel->cancel();
    mFading = true;
}

void iLabPage::iProg()
{
    if (!isVisible())
        return;
    if (mFading) {
        // A tenth per tick, so the page is gone after about ten ticks.
        setOpacity(std::max(0.0, opacity() - 0.1));
        if (opacity() <= 0) {
            mFading = false;
            mKind = Kind::None;
            mOpen = nullptr;
            setVisible(false);
            setOpacity(1);
        }
    }
    advanceTree();
}

QRectF iLabPage::textRect(const QRectF& r) const
{
    return QRectF(r.left() + 36, r.top() + 78, r.width() - 72, r.height() - 78 - 54);
}

void iLabPage::drawCard(QPainter& p, const QRectF& r) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xfb, 0xfd, 0xfe));
    p.setPen(QPen(QColor(0x8a, 0x9b, 0xab), 1.5));
    p.drawRoundedRect(r, 18, 18);
    p.setPen(QColor(0x22, 0x31, 0x40));
    p.setFont(PanelArt::font(20));
    const QRectF head(r.left() + 30, r.top() + 20, r.width() - 60, 44);
    if (mKind == Kind::Confirm) {
        p.drawText(head, Qt::AlignCenter, LabTexts::text(LabText::ConfirmTitle));
        p.setFont(PanelArt::font(13, false));
        p.setPen(QColor(0x44, 0x55, 0x66));
        const QString shown = QFontMetricsF(p.font()).elidedText(mTitle, Qt::ElideMiddle, 600);
        p.drawText(QRectF(r.left() + 30, r.top() + 70, r.width() - 60, 100),
            Qt::AlignCenter | Qt::TextWordWrap, LabTexts::text(LabText::ConfirmText).arg(shown));
        return;
    }
    // The worksheet: its title over the text, the text scrolled within its box.
    p.drawText(head, Qt::AlignCenter | Qt::TextSingleLine,
        QFontMetricsF(p.font()).elidedText(mTitle, Qt::ElideRight, head.width()));
    p.setPen(QPen(QColor(0xd5, 0xdf, 0xe8), 1));
    p.drawLine(QPointF(r.left() + 30, r.top() + 70), QPointF(r.right() - 30, r.top() + 70));
    const QRectF box = textRect(r);
    p.save();
    p.setClipRect(box);
    p.setFont(PanelArt::font(14, false));
    p.setPen(QColor(0x22, 0x31, 0x40));
    p.drawText(QRectF(box.left(), box.top() - mScroll, box.width(), 1e7), kTextFlags, mText);
    p.restore();
    const double h = textHeight();
    if (h > box.height()) {
        // A thin bar shows where in a long text the card is.
        const double share = box.height() / h;
        // For a text 816 high in the 408 box the share is 0.5 and the bar 204 high; scrolled by
        // 204, it starts 102 below the box's top.
        const double at = mScroll / h;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x22, 0x31, 0x40, 90));
        p.drawRoundedRect(QRectF(box.right() + 14, box.top() + at * box.height(), 5,
                              std::max(20.0, share * box.height())),
            2.5, 2.5);
    }
    p.setFont(PanelArt::font(12, false));
    p.setPen(QColor(0x6a, 0x7b, 0x8c));
    p.drawText(QRectF(r.left(), r.bottom() - 44, r.width(), 30), Qt::AlignCenter,
        LabTexts::text(LabText::TapToClose));
}

void iLabPage::onCardPress(const PointerEvent& e)
{
    // One touch at a time: while mHolder names a touch, a second finger neither moves the origin
    // nor scrolls.
    if (mFading || mHolder >= 0)
        return;
    mHolder = e.id;
    mPressAt = e.pos;
    mPressScroll = mScroll;
    mMoved = false;
}

void iLabPage::onPointer(const PointerEvent& e)
{
    if (e.id != mHolder || mKind != Kind::Sheet)
        return;
    const double dy = e.pos.y() - mPressAt.y();
    // Once set, mMoved lasts until the next press, so a drag that comes back to its start does not
    // count as a tap.
    if (std::abs(dy) > kTapSlop || std::abs(e.pos.x() - mPressAt.x()) > kTapSlop)
        mMoved = true;
    if (e.phase == PointerEvent::Move && mMoved) {
        // Counted from the press, not from the last move: pressed at y 400 with scroll 100, a move
        // to 350 gives 150. A text shorter than the box has a range of 0 and stays put.
        const double most = std::max(0.0, textHeight() - textRect(kSheetCard).height());
        mScroll = std::clamp(mPressScroll - dy, 0.0, most);
        card->update();
    } else if (e.phase == PointerEvent::End) {
        mHolder = -1;
        if (!mMoved)
            close();
    }
}
