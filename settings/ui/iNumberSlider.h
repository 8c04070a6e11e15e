#pragma once
// The number slider of the settings screen (the room temperature): a value between Min and Max
// shown as txtN between an up and a down button. A tap on a button steps the value; a press on
// either that moves drags it, 300 units of height over the whole range.

#include "platform/qt/Clip.h"

#include <QPointer>

#include <functional>
#include <vector>

class PointerRouter;
struct PointerEvent;
class iDrawn;
class iText;

class iNumberSlider : public Clip {
    Q_OBJECT
public:
    /// Height in units of a drag over the whole range.
    static constexpr double kDragSpan = 300;

    explicit iNumberSlider(PointerRouter& pointer, QGraphicsItem* parent = nullptr);
    ~iNumberSlider() override;

    double Max = 100;
    double Min = 0;
    double N = 0; ///< the value
    double Step = 1;

    /// Puts the value (limited to Min ... Max) and shows it; listeners hear nothing of it.
    void Set(double n);
    void SetScale(double min, double max, double step);
    /// Called whenever a tap or a drag changes the value.
    void onChange(std::function<void(double)> listener)
    {
        mListeners.push_back(std::move(listener));
    }
    /// The value as shown: rounded to the step's decimals.
    QString shownText() const;

    iDrawn* btnUp = nullptr;
    iDrawn* btnDown = nullptr;
    iText* txtN = nullptr;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
        QWidget* widget = nullptr) override;

private:
    void onPress(const PointerEvent& e, bool up);
    void onPointer(const PointerEvent& e);
    void show();
    void changeTo(double n);

    QPointer<PointerRouter> mPointer;
    std::vector<std::function<void(double)>> mListeners;
    int mHolder = -1;
    int mListen = 0;
    bool mUp = false;
    bool mMoved = false;
    double mPressY = 0; ///< pointer height at the press, scene units
    double mPressN = 0;
};
