#pragma once
// The pages of prepared labs over the bench: the confirmation before a lab file replaces the
// bench (a card like the reset page's, with an open and a cancel button), and the worksheet card
// that shows a lab's title and instructions when it opens (plain text, scrolled by a drag,
// dismissed with a tap). A shade behind either page keeps the bench still.

#include "platform/qt/Clip.h"

#include <QString>

#include <functional>

class PointerRouter;
class iBtnCo;
class iPanelPart;
struct PointerEvent;

class iLabPage : public Clip {
    Q_OBJECT
public:
    enum class Kind { None, Confirm, Sheet };
    static constexpr QRectF kConfirmCard { -220, -130, 440, 260 };
    static constexpr QRectF kSheetCard { -320, -270, 640, 540 };

    explicit iLabPage(PointerRouter& pointer, QGraphicsItem* parent = nullptr);
    ~iLabPage() override;

    /// The confirmation: "Replace the bench with “title”?"; `open` runs on the open button.
    void showConfirm(const QString& title, std::function<void()> open);
    /// The worksheet card with the lab's title and its text, both shown as plain text.
    void showSheet(const QString& title, const QString& text);
    /// Fades the page out (the cancel button, a tap on the worksheet).
    void close();
    Kind kind() const { return mKind; }
    /// The per-tick step: the fade and the buttons' pages.
    void iProg();

    iPanelPart* card = nullptr;
    iBtnCo* btnOpen = nullptr;
    iBtnCo* btnCancel = nullptr;
    /// How far the worksheet's text is scrolled, in units from its top.
    double scroll() const { return mScroll; }
    /// The height of the worksheet's text as laid out, in units.
    double textHeight() const { return mTextH; }

private:
    void drawCard(QPainter& p, const QRectF& r) const;
    void onCardPress(const PointerEvent& e);
    void onPointer(const PointerEvent& e);
    QRectF textRect(const QRectF& card) const;

    PointerRouter& mPointer;
    iPanelPart* mShade = nullptr;
    Kind mKind = Kind::None;
    QString mTitle, mText;
    std::function<void()> mOpen;
    bool mFading = false;
    double mScroll = 0;
    double mTextH = 0; ///< the worksheet text's height, laid out once when it is shown
    int mListen = 0;
    int mHolder = -1;
    QPointF mPressAt;
    double mPressScroll = 0;
    bool mMoved = false;
};
