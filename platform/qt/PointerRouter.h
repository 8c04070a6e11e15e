#pragma once
// Touch points and the mouse as one stream of begin, move and end, delivered to the views.
//
// A begin goes to the topmost item registered with onBegin under the point, then to every
// listener; moves and ends go to every listener (each view filters by the id it adopted) and
// move the items that follow that pointer. A release also goes to the topmost item registered
// with onRelease under the point. Ends of ids that never began are dropped.

#include "platform/qt/PointerEvent.h"

#include <QGraphicsObject>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

class QGraphicsScene;
class QGraphicsView;

class PointerRouter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const PointerEvent&)>;
    static constexpr int kMouseId = 0;
    /// Side in units of the smallest area a finger is asked to hit (about 7 mm on a 10-inch
    /// tablet); every touch target is at least this wide and high.
    static constexpr double kMinTarget = 40;

    explicit PointerRouter(QObject* parent = nullptr);
    ~PointerRouter() override;

    /// Takes the view's touch and mouse input (its viewport accepts touch from then on).
    void attach(QGraphicsView* view);
    /// The scene whose items are hit by begins and releases (set by attach, or directly).
    void setScene(QGraphicsScene* scene) { mScene = scene; }

    /// A begin on the item's shape calls the handler; the item then takes the pointer.
    void onBegin(QGraphicsObject* item, Handler h);
    /// An end over the item's shape calls the handler (tool drops).
    void onRelease(QGraphicsObject* item, Handler h);
    /// A tap on the item calls the handler: a pointer that began on it ends over it (a press
    /// that slides off before it lets go does nothing). Uses both registrations of the item.
    void onTap(QGraphicsObject* item, Handler h);
    /// Drops both registrations of the item (also done when it is destroyed).
    void forget(QGraphicsObject* item);

    /// Every item that takes a begin or an end (for checks of the touch targets).
    std::vector<QGraphicsObject*> targets() const;
    /// Every event of every pointer; returns a token for unlisten.
    int listen(Handler h);
    void unlisten(int token);

    /// The item moves with that pointer, keeping its offset, until the pointer ends.
    void follow(int id, QGraphicsObject* item);
    void unfollow(QGraphicsObject* item);

    bool isDown(int id) const { return mDown.count(id) > 0; }
    /// Position of a pointer that is down, else the last position seen.
    QPointF position(int id) const;
    /// The last position of any pointer.
    QPointF lastPosition() const { return mLast; }
    int downCount() const { return static_cast<int>(mDown.size()); }

    /// Delivers one event (the view's filter calls this; so may a headless driver).
    void feed(const PointerEvent& e);
    /// Ends every pointer that is down where it was (touch cancelled, window lost).
    void cancelAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Target {
        QPointer<QGraphicsObject> item;
        Handler begin;
        Handler release;
    };
    QGraphicsObject* topTarget(QPointF pos, bool release) const;
    void moveFollowers(int id, QPointF delta);
    void tell(const PointerEvent& e);

    QPointer<QGraphicsView> mView;
    QPointer<QWidget> mViewport;
    QGraphicsScene* mScene = nullptr;
    QHash<QGraphicsObject*, Target> mTargets;
    std::map<int, Handler> mListeners;
    int mNextToken = 1;
    std::map<int, QPointF> mDown;
    std::vector<std::pair<int, QPointer<QGraphicsObject>>> mFollowers;
    QPointF mLast;
};
