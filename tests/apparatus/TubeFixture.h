#pragma once
// The whole app with the test tables, and what a person does with connecting tubes: drop the
// tray's tube on a vessel, start one from the vessel's popup, take the free end and let it go
// over another vessel or anywhere else. Also the check that stoppers and model links always
// agree with the tubes on the bench.

#include "apparatus/iTube.h"
#include "core/cDevice.h"
#include "panel/PanelFixture.h"
#include "report/ActionType.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

class TubeHarness : public PanelHarness {
public:
    using PanelHarness::PanelHarness;
    TubeHarness() = default;

    /// A vessel standing at rest at `pos`, named by the panel's running number as the tray
    /// names it, so that the tubes the panel makes never take its names.
    iDevice* placeVessel(const std::string& type, QPointF pos)
    {
        const cVesselType* row = apparatusType("iDevice", type);
        auto* v
            = qobject_cast<iDevice*>(lab().factory().make(iFactory::numbered(*row, pan().num++)));
        v->setPos(pos);
        v->iSetDown();
        v->changeScale(pos.y());
        return v;
    }

    /// The tube the bench is linking now (the one made last).
    iTube* current() { return qobject_cast<iTube*>(lab().iTheLink.data()); }

    /// Every live tube on the bench, in registry order.
    std::vector<iTube*> tubes()
    {
        std::vector<iTube*> out;
        for (const auto& e : lab().entries())
            if (auto* t = qobject_cast<iTube*>(e.data()); t && t->iLife)
                out.push_back(t);
        return out;
    }

    /// Pulls the tube image out of the tray and lets it go over the vessel's body.
    iTube* trayTube(iDevice* v)
    {
        if (pan().iPhase != 2)
            openDrawer(2);
        const QPointF b = buttonAt("btnTube");
        if (b.isNull())
            return nullptr;
        touchPress(1, b + QPointF(0, 30));
        tick();
        touchMove(1, b + QPointF(0, 20));
        touchMove(1, b);
        tick();
        const QPointF over = bodyOf(v);
        for (int i = 1; i <= 5; ++i) {
            touchMove(1, b + (over - b) * (i / 5.0));
            tick();
        }
        touchRelease(1, over);
        tick();
        return current();
    }

    /// What the popup's tube button does: the tube, the vessel as its first end, no selection.
    iTube* popupTube(iDevice* v)
    {
        auto* t = qobject_cast<iTube*>(pan().cCreateTubeSuper());
        lab().iDoLink1 = v;
        lab().iInitLink();
        lab().cancelAll();
        tick();
        return t;
    }

    static QPointF bodyOf(const iDevice* v) { return v->touchArea()->sceneBoundingRect().center(); }

    /// Takes the waiting tube's free end (at its hint, 120 below it) and lets go at `to`.
    void dragFreeEnd(iTube* t, QPointF to, int id = 2)
    {
        const QPointF from = t->freeEnd() + QPointF(0, iTube::kReach);
        touchPress(id, from);
        tick();
        for (int i = 1; i <= 6; ++i) {
            touchMove(id, from + (to - from) * (i / 6.0));
            tick();
        }
        touchRelease(id, to);
        tick();
    }

    int linkLines() { return countAction(ActionType::LINKTUBE); }

    /// Stoppers and model links are exactly those of the tubes on the bench: each vessel has a
    /// stopper per tube end in its mouth, and its model is linked once to each vessel a complete
    /// tube joins it to.
    ::testing::AssertionResult consistent()
    {
        const auto ts = tubes();
        for (const auto& e : lab().entries()) {
            auto* v = qobject_cast<iDevice*>(e.data());
            if (!v || !v->iLife)
                continue;
            unsigned ends = 0;
            std::multiset<const cDevice*> joined;
            for (iTube* t : ts) {
                if (t->iDv1 == v)
                    ++ends;
                if (t->complete() && t->iDv2 == v)
                    ++ends;
                if (t->complete() && t->iDv1 == v)
                    joined.insert(t->iDv2->device().get());
                if (t->complete() && t->iDv2 == v)
                    joined.insert(t->iDv1->device().get());
            }
            if (v->iLidNum != ends || v->iIsTube != (ends > 0))
                return ::testing::AssertionFailure() << v->iName << " has " << v->iLidNum
                                                     << " stoppers for " << ends << " tube ends";
            std::multiset<const cDevice*> links;
            for (const auto& w : v->device()->cLinkTo)
                links.insert(w.lock().get());
            if (links != joined)
                return ::testing::AssertionFailure()
                    << v->iName << " is linked " << links.size() << " times for " << joined.size()
                    << " complete tubes";
        }
        return ::testing::AssertionSuccess();
    }
};

class TubeFixture : public ::testing::Test, public TubeHarness { };
