#pragma once
// The drawings of the settings screen, the label chooser and the reset page: cards, rows, icons
// and plain texts, in the panel's slate and white, sized for the 1024 x 768 layout.

#include "platform/qt/Clip.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <functional>
#include <string_view>

class SettingsArt {
public:
    static const QColor kSlate, kInk, kMuted, kAccent, kEdge;
    /// The face for texts in language `lang` (the current one when empty): Noto Sans, led by
    /// the CJK face of a CJK language and followed by the Thai face.
    static QFont font(double pointSize, bool medium = true, std::string_view lang = {});
    /// A card of the menu: rounded, light, with a soft shadow.
    static void card(QPainter& p, const QRectF& r);
    /// The plate of a settings row that is not itself a button.
    static void rowPlate(QPainter& p, const QRectF& r);
    /// The menu's icons, drawn in `ink` inside `r`.
    static void icon(QPainter& p, const QRectF& r, QColor ink, std::string_view name);
};

/// A picture drawn by a function over a fixed rectangle (a card, a marker, a gauge).
class iDrawn : public Clip {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;
    iDrawn(const QRectF& rect, Painter painter, QGraphicsItem* parent = nullptr);
    void setRect(const QRectF& rect);
    QRectF rect() const { return mRect; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
        QWidget* widget = nullptr) override;

private:
    QRectF mRect;
    Painter mPainter;
};

/// A text in a rectangle: one line that shrinks to fit, or wrapped lines. Takes no pointer.
class iText : public Clip {
    Q_OBJECT
public:
    iText(const QRectF& rect, QGraphicsItem* parent = nullptr);
    void setText(const QString& text);
    QString text() const { return mText; }
    void setColor(QColor color);
    QColor color() const { return mColor; }
    void setFont(const QFont& font);
    void setAlignment(Qt::Alignment a);
    void setWrap(bool wrap);
    QRectF rect() const { return mRect; }
    QRectF boundingRect() const override { return mRect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
        QWidget* widget = nullptr) override;

private:
    /// The face and the line fitted to the box, worked out once per text, face and box.
    void fit();

    QRectF mRect;
    QString mText;
    QColor mColor;
    QFont mFont;
    Qt::Alignment mAlign = Qt::AlignLeft | Qt::AlignVCenter;
    bool mWrap = false;
    bool mFitted = false;
    QFont mShownFont;
    QString mShown;
};
