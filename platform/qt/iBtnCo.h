#pragma once
// The pressable button of the popup and the menu pages: a rounded plate with a text and, if its
// owner gives one, an icon. At rest it shows page 1; a press shows page 2 and the button follows
// that pointer's next release wherever it happens; the release plays the release animation from
// page 3 (the plate lights up and settles back) and comes to rest on page 1. A release over the
// button is a tap and calls its handler; one that slid off only lets the button go.
//
// The frames advance with the clip tree of its owner (advanceTree once per tick), like every
// other clip: a host that never advances its tree leaves the button on page 3, which looks at
// rest.

#include "platform/qt/Clip.h"

#include <QFont>
#include <QPointer>
#include <QString>

#include <algorithm>
#include <functional>
#include <string_view>

class PointerRouter;
struct PointerEvent;

class iBtnCo : public Clip {
    Q_OBJECT
public:
    /// Pages: at rest, held down, first page of the release animation.
    enum { Rest = 1, Pressed = 2, Release = 3 };
    /// Pages the release animation takes (3 ... 8), one per tick.
    static constexpr int kReleasePages = 6;
    /// The plate's colours: the ordinary white plate, the blue of a main action, the red of one
    /// that takes something away.
    enum class Style { Plain, Accent, Danger };
    /// Draws the icon inside `icon` (the plate's left square when it has a text, else the plate);
    /// `ink` is the colour of the text on the page shown.
    using Icon = std::function<void(QPainter& p, const QRectF& icon, QColor ink)>;

    /// `rect` is the plate in the button's own units; its touch area is never smaller than
    /// PointerRouter::kMinTarget on either side.
    iBtnCo(PointerRouter& pointer, const QRectF& rect, QGraphicsItem* parent = nullptr);
    ~iBtnCo() override;

    /// A tap: pressed on the button and released over it. Not while the button is disabled.
    void setOnTap(std::function<void()> tap) { mTap = std::move(tap); }
    void setText(const QString& text);
    QString text() const { return mText; }
    /// The text's face (the owner's, for the current language's script).
    void setFont(const QFont& font);
    /// The panel's face at that size for the script of language `lang` (an iLoc code): a CJK
    /// language leads with its own face, so that Chinese never takes the Japanese forms.
    static QFont face(double pointSize, std::string_view lang, bool medium = true);
    /// Lines a text too wide for the plate may wrap to before it shrinks (1: it only shrinks).
    void setLines(int lines) { mLines = std::max(1, lines); }
    /// How a text is drawn in its area: the face, the drawText flags, and whether it fits whole
    /// (when not, it is cut short with "…").
    struct Fit {
        QFont font;
        int flags = 0;
        bool fits = false;
    };
    /// The owner's face shrunk to 0.72 on one line; with `lines` 2 a text that does not fit on
    /// one line at full size wraps to two, shrinking to 0.6 of the face if it must.
    static Fit fit(const QString& text, const QFont& font, const QRectF& area, int lines);
    /// The text's area beside the icon on the plate at rest.
    QRectF textArea() const;
    void setIcon(Icon icon);
    void setStyle(Style style);
    Style style() const { return mStyle; }
    /// A chosen option (a preset, a language): a ring of the accent colour round the plate.
    void setChecked(bool checked);
    bool checked() const { return mChecked; }
    /// A disabled button is drawn faded and takes no press.
    void setActive(bool active);
    bool active() const { return mActive; }
    QRectF rect() const { return mRect; }
    void setRect(const QRectF& rect);
    int page() const { return currentFrame(); }
    /// The pointer holding it down, -1 when none.
    int holder() const { return mHolder; }
    /// Lets a press go without a tap (the page it sits on is closing).
    void cancel();

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
        QWidget* widget = nullptr) override;

private:
    void onPress(const PointerEvent& e);
    void onPointer(const PointerEvent& e);
    void letGo();
    /// 0 at rest ... 1 held down: how far the plate's look is toward the pressed one.
    double pressAmount() const;
    QRectF hitRect() const;

    QPointer<PointerRouter> mPointer;
    QRectF mRect;
    QString mText;
    QFont mFont;
    Icon mIcon;
    Style mStyle = Style::Plain;
    int mLines = 1;
    bool mChecked = false;
    bool mActive = true;
    std::function<void()> mTap;
    int mHolder = -1;
    int mListen = 0;
};
