/*
 * Turns a viewport's touch and mouse events into begin, move and end steps in scene coordinates
 * and hands them out. eventFilter translates each Qt event and calls feed, which keeps in mDown
 * the ids that are pressed with their latest positions. Moves and ends first shift the following
 * items, begins and ends then go to the item topTarget finds, and tell passes the step on to the
 * listeners. Handlers run synchronously inside feed and may call back into the router, so feed and
 * tell call copies of the stored handlers.
 */
#include "platform/qt/PointerRouter.h"

#include <algorithm>
#include <memory>

#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTouchEvent>

PointerRouter::PointerRouter(QObject* parent)
    : QObject(parent)
{
}

PointerRouter::~PointerRouter()
{
    if (mViewport)
        mViewport->removeEventFilter(this);
}

void PointerRouter::attach(QGraphicsView* view)
{
    // A second attach moves the filter, so input of the former view no longer reaches feed.
    if (mViewport)
        mViewport->removeEventFilter(this);
    mView = view;
    mViewport = view ? view->viewport() : nullptr;
    if (!view)
        return;
    // The scene is read once here, so the view needs its scene before attach. Attaching null
    // returns earlier and keeps the scene already set.
    mScene = view->scene();
    // Without this attribute Qt sends a widget no touch events, only mouse events made from them.
    view->viewport()->setAttribute(Qt::WA_AcceptTouchEvents, true);
    view->viewport()->installEventFilter(this);
}

void PointerRouter::onBegin(QGraphicsObject* item, Handler h)
{
    if (!item)
        return;
    // operator[] makes an empty entry for a new item. Its null item pointer marks it as new, so
    // destroyed is connected once even when the item registers both a begin and a release.
    Target& t = mTargets[item];
    if (!t.item) {
        t.item = item;
        // The captured pointer serves only as a hash key and is not dereferenced. The entry must
        // go with the item, since a later item could get the same address.
        connect(item, &QObject::destroyed, this, [this, item] { mTargets.remove(item); });
    }
    t.begin = std::move(h);
}

void PointerRouter::onRelease(QGraphicsObject* item, Handler h)
{
    if (!item)
        return;
    Target& t = mTargets[item];
    if (!t.item) {
        t.item = item;
        connect(item, &QObject::destroyed, this, [this, item] { mTargets.remove(item); });
    }
    t.release = std::move(h);
}

// Begin, release and listener share one list of pressed ids through the shared pointer, which
// outlives this call. It works because feed calls the release handler before the listeners: on an
// end over the item the id is still listed when the release looks for it.
void PointerRouter::onTap(QGraphicsObject* item, Handler h)
{
    // The ids that began on the item and have not ended yet.
    auto pressed = std::make_shared<std::vector<int>>();
    onBegin(item, [pressed](const PointerEvent& e) { pressed->push_back(e.id); });
    onRelease(item, [pressed, h = std::move(h)](const PointerEvent& e) {
        const auto it = std::find(pressed->begin(), pressed->end(), e.id);
        if (it == pressed->end())
            return;
        pressed->erase(it);
        h(e);
    });
    // An end elsewhere forgets the press: the next release over the item must begin there.
    const int token = listen([pressed](const PointerEvent& e) {
        if (e.phase == PointerEvent::End)
            std::erase(*pressed, e.id);
    });
    connect(item, &QObject::destroyed, this, [this, token] { unlisten(token); });
}

void PointerRouter::forget(QGraphicsObject* item)
{
    if (!item)
        return;
    disconnect(item, &QObject::destroyed, this, nullptr);
    mTargets.remove(item);
    unfollow(item);
}

std::vector<QGraphicsObject*> PointerRouter::targets() const
{
    std::vector<QGraphicsObject*> out;
    for (const Target& t : mTargets)
        if (t.item)
            out.push_back(t.item);
    return out;
}

int PointerRouter::listen(Handler h)
{
    const int token = mNextToken++;
    mListeners.emplace(token, std::move(h));
    return token;
}

void PointerRouter::unlisten(int token)
{
    mListeners.erase(token);
}

void PointerRouter::follow(int id, QGraphicsObject* item)
{
    // An item follows one pointer at a time, the latest to claim it, while one pointer may carry
    // several items.
    unfollow(item);
    mFollowers.emplace_back(id, item);
}

void PointerRouter::unfollow(QGraphicsObject* item)
{
    // Entries whose item has been destroyed are swept out along the way.
    std::erase_if(mFollowers, [item](const auto& f) { return !f.second || f.second == item; });
}

QPointF PointerRouter::position(int id) const
{
    auto it = mDown.find(id);
    return it == mDown.end() ? mLast : it->second;
}

QGraphicsObject* PointerRouter::topTarget(QPointF pos, bool release) const
{
    if (!mScene)
        return nullptr;
    // Items come topmost first. One that is not registered, or has no handler for this phase, does
    // not block the point: the search goes on to the items below it.
    for (QGraphicsItem* it : mScene->items(pos, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        QGraphicsObject* o = it->toGraphicsObject();
        if (!o || !o->isVisible() || !o->isEnabled())
            continue;
        auto t = mTargets.constFind(o);
        if (t == mTargets.constEnd())
            continue;
        if (release ? bool(t->release) : bool(t->begin))
            return o;
    }
    return nullptr;
}

void PointerRouter::moveFollowers(int id, QPointF delta)
{
    for (auto& [fid, item] : mFollowers) {
        if (fid != id || !item)
            continue;
        // The delta is a vector, so the parent's mapped origin is subtracted to cancel its
        // translation. With a parent at (100, 50) scaled by 2, a delta of (10, 0) maps to (-45,
        // -25), the origin to (-50, -25), and the item moves by (5, 0).
        const QPointF d = item->parentItem() ? item->parentItem()->mapFromScene(delta)
                - item->parentItem()->mapFromScene(QPointF(0, 0))
                                             : delta;
        item->setPos(item->pos() + d);
    }
}

void PointerRouter::tell(const PointerEvent& e)
{
    // Handlers may listen or unlisten while being told: walk the tokens present at the start.
    std::vector<int> tokens;
    tokens.reserve(mListeners.size());
    for (const auto& [t, h] : mListeners)
        tokens.push_back(t);
    for (int t : tokens) {
        // Looked up again because an earlier handler may have removed this listener. Tokens are
        // not reused, so a token found here still means the same listener.
        auto it = mListeners.find(t);
        if (it == mListeners.end())
            continue;
        // The copy keeps the function alive if the handler unlistens itself while it runs.
        Handler h = it->second;
        h(e);
    }
}

void PointerRouter::feed(const PointerEvent& e)
{
    if (qEnvironmentVariableIsSet("KOLBRIN_DEBUG_POINTER"))
        qDebug("pointer %d id %d at %.1f,%.1f", int(e.phase), e.id, e.pos.x(), e.pos.y());
    mLast = e.pos;
    switch (e.phase) {
    case PointerEvent::Begin: {
        // A begin for an id already down (a lost end) first ends the old stroke.
        if (mDown.count(e.id)) {
            PointerEvent end = e;
            end.phase = PointerEvent::End;
            end.pos = mDown[e.id];
            // The nested call erases the id from mDown, so it goes no deeper than one level.
            feed(end);
        }
        // Stored before any handler runs, so isDown and position already answer for this pointer.
        mDown[e.id] = e.pos;
        if (QGraphicsObject* o = topTarget(e.pos, false)) {
            Handler h = mTargets.value(o).begin;
            h(e);
        }
        tell(e);
        break;
    }
    case PointerEvent::Move: {
        auto it = mDown.find(e.id);
        if (it == mDown.end())
            return;
        // The step since the last event, not since the begin: from (10, 10) to (13, 10) the
        // followers move by (3, 0).
        const QPointF delta = e.pos - it->second;
        it->second = e.pos;
        moveFollowers(e.id, delta);
        tell(e);
        break;
    }
    case PointerEvent::End: {
        auto it = mDown.find(e.id);
        if (it == mDown.end())
            return;
        moveFollowers(e.id, e.pos - it->second);
        // Erased before the handlers run, so isDown is already false for them and position falls
        // back to the last position seen.
        mDown.erase(it);
        if (QGraphicsObject* o = topTarget(e.pos, true)) {
            Handler h = mTargets.value(o).release;
            h(e);
        }
        tell(e);
        // Followers are let go last, after they have moved to the end point and the listeners have
        // been told.
        std::erase_if(mFollowers, [&e](const auto& f) { return !f.second || f.first == e.id; });
        break;
    }
    }
}

void PointerRouter::cancelAll()
{
    // Works on a copy because feed erases each ended id from mDown.
    std::vector<std::pair<int, QPointF>> down(mDown.begin(), mDown.end());
    for (const auto& [id, pos] : down)
        feed({ PointerEvent::End, id, pos, id == kMouseId });
}

bool PointerRouter::eventFilter(QObject* watched, QEvent* event)
{
    // The view may be half destroyed when its viewport's last events arrive: compare the
    // viewport, and reach the view only for input, which never comes then.
    if (!mViewport || watched != mViewport.data())
        return QObject::eventFilter(watched, event);
    const QEvent::Type t = event->type();
    if (t == QEvent::Hide || t == QEvent::WindowDeactivate) {
        cancelAll();
        return QObject::eventFilter(watched, event);
    }
    const bool input = t == QEvent::TouchBegin || t == QEvent::TouchUpdate || t == QEvent::TouchEnd
        || t == QEvent::TouchCancel || t == QEvent::MouseButtonPress
        || t == QEvent::MouseButtonDblClick || t == QEvent::MouseMove
        || t == QEvent::MouseButtonRelease;
    if (!input || !mView)
        return QObject::eventFilter(watched, event);
    // Event positions are in viewport pixels; the inverse undoes the view's scrolling and scaling.
    const QTransform toScene = mView->viewportTransform().inverted();
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* te = static_cast<QTouchEvent*>(event);
        for (const QEventPoint& p : te->points()) {
            PointerEvent e;
            // Shifted by one because Qt may number a touch point 0, which is the mouse's id here.
            e.id = p.id() + 1;
            e.mouse = false;
            e.pos = toScene.map(p.position());
            switch (p.state()) {
            case QEventPoint::Pressed:
                e.phase = PointerEvent::Begin;
                break;
            case QEventPoint::Updated:
                e.phase = PointerEvent::Move;
                break;
            case QEventPoint::Released:
                e.phase = PointerEvent::End;
                break;
            default:
                // Points that did not move are reported along with the others and give no step.
                continue;
            }
            feed(e);
        }
        // Qt sends the updates and the end of a touch only to a widget that accepted its begin.
        event->accept();
        return true;
    }
    case QEvent::TouchCancel: {
        // The ids are gathered first, since feed changes mDown while it ends them. A pressed mouse
        // stays down.
        std::vector<int> touches;
        for (const auto& [id, pos] : mDown)
            if (id != kMouseId)
                touches.push_back(id);
        for (int id : touches)
            feed({ PointerEvent::End, id, mDown[id], false });
        event->accept();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        // Touches arrive as touch events; the mouse copies Qt may make of them are not new input.
        if (me->source() != Qt::MouseEventNotSynthesized)
            return true;
        const QPointF pos = toScene.map(me->position());
        if (event->type() == QEvent::MouseMove) {
            // Moves without the left button are left to the view, so hovering still works there.
            if (!(me->buttons() & Qt::LeftButton))
                return false;
            feed({ PointerEvent::Move, kMouseId, pos, true });
        } else if (me->button() == Qt::LeftButton) {
            // Qt reports the second press of a double click as a double click instead of a press,
            // so both count as a begin.
            const bool press = event->type() != QEvent::MouseButtonRelease;
            feed({ press ? PointerEvent::Begin : PointerEvent::End, kMouseId, pos, true });
        } else {
            return false;
        }
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
