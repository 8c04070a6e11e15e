#pragma once
// What stands, tripods and burners share: their artwork, a sharp and a blurred body that take
// the depth look of their place on the bench (scale, darkening, blur, sound volume and pan),
// sounds played from where they stand, and being carried by one pointer from the point where it
// took them.

#include "bench/iBase.h"
#include "bench/iCodeApparatus.h"
#include "platform/qt/PointerEvent.h"

#include <QRectF>
#include <QString>

#include <memory>
#include <string>

struct cVesselType;

class iApparatus : public iBase, public iCodeApparatus {
    Q_OBJECT
public:
    /// `kind` is the view kind of the catalogue ("iHeater2"): it gives the artwork and the
    /// display name, counted under the type's key.
    iApparatus(
        iLab& lab, const std::string& name, std::shared_ptr<cObject> model, std::string_view kind);
    ~iApparatus() override;

    /// The depth look of a place at height y: both bodies scaled and darkened, the blurred copy
    /// faded in far back; the sounds' volume and pan.
    void changeScale(double y) override;
    /// Scale of the depth look (1 at y 644.5).
    double depthScale() const { return mScale; }
    /// Opacity of the blurred body.
    double blurAmount() const { return mBlurAmount; }
    double iValue = 1; ///< sound volume from the place on the bench
    double iValueX = 0; ///< sound pan from the place on the bench

    /// The pointer carrying the apparatus, -1 while none does.
    int carrier() const { return mCarrier; }
    /// The artwork file, relative to the art root ("apparatus/Tripod.svg").
    const QString& artFile() const { return mFile; }
    /// The catalogue row of the kind.
    const cVesselType* typeRow() const { return mRow; }

protected:
    /// Element `id` of the artwork as a child clip of `parent`.
    Clip* makePart(Clip* parent, const QString& id, double z = 0);
    /// Frames prefix1, prefix2, ... of the artwork as one child clip, stopped on its first.
    Clip* makeFrames(Clip* parent, const QString& prefix, double z = 0);
    /// An invisible area: the artwork's rectangle `id`, or `fallback` where the art lacks it.
    Clip* makeArea(Clip* parent, const QString& id, const QRectF& fallback);
    /// What the depth look works on: `scaled` takes its scale (it holds the other two and what
    /// moves with them), `sharp` and `blurred` its darkening and cross-fade; any may be null.
    void setBodies(Clip* scaled, Clip* sharp, Clip* blurred);
    /// Plays a sound of the bench's table from where the apparatus stands.
    void play(const std::string& key, double volume = 1);

    /// Starts a carry by that pointer (the apparatus then follows it, keeping its offset); false
    /// when one is already carrying it or the pointer is not down. Moves count only once the
    /// pointer has gone further than a finger's jitter, unless `moving` (a first placement,
    /// carried from the tray).
    bool beginCarry(int pointerId, bool moving = false);
    /// Distance in units a press must travel before it is a drag (as for the vessels).
    static constexpr double kDragThreshold = 10;
    /// Ends the carry without telling the view (deleted, a lost pointer).
    void dropCarry();
    /// A move of the carrying pointer; the apparatus has followed it already.
    virtual void carryMove(const PointerEvent& e) = 0;
    /// The carrying pointer has ended; the carry is over already (no follow, no listening).
    virtual void carryEnd(const PointerEvent& e) = 0;
    /// Closes the panel's open tray or shelf, as any drag of something placed earlier does.
    void closeDrawers();
    /// Takes the apparatus off the bench for good: an unfinished carry ends (a first placement
    /// gives its picture back to the tray), its model leaves the domain, the report records
    /// "Delete", the count goes down and the bench marks it dead.
    void removeFromBench();

private:
    void onPointer(const PointerEvent& e);

    const cVesselType* mRow = nullptr;
    QString mFile;
    Clip* mScaled = nullptr;
    Clip* mSharp = nullptr;
    Clip* mBlurred = nullptr;
    double mScale = 1;
    double mBlurAmount = 0;
    int mCarrier = -1;
    int mListen = 0;
    QPointF mPressAt; ///< scene point where the carry began
    bool mMoving = false; ///< the carry has gone beyond the jitter
};
