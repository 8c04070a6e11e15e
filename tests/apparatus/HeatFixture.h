#pragma once
// The whole app with the test tables, and helpers that put stands, tripods and burners on the
// bench as the factory makes them, set vessels into their holders through the bench's own hit
// tests, and light burners through the lighting call the popup uses.

#include "apparatus/iHeater.h"
#include "apparatus/iSteelRing.h"
#include "apparatus/iStructure.h"
#include "apparatus/iTripod.h"
#include "core/cMatter.h"
#include "panel/PanelFixture.h"
#include "report/ActionType.h"

#include <string>

class HeatHarness : public PanelHarness {
public:
    /// A new apparatus of that view kind at rest at `at`, made as the tray makes it.
    iBase* make(const char* kind, QPointF at)
    {
        const cVesselType* row = apparatusKind(kind);
        iBase* b = row ? lab().factory().make(iFactory::numbered(*row, pan().num++)) : nullptr;
        if (!b)
            return nullptr;
        b->setPos(at);
        b->iSetDown();
        return b;
    }
    iStructure* stand(QPointF at) { return qobject_cast<iStructure*>(make("iStructure", at)); }
    iTripod* tripod(QPointF at) { return qobject_cast<iTripod*>(make("iTripod", at)); }
    /// 1 an alcohol lamp, 2 a Bunsen burner.
    iHeater* burner(int type, QPointF at)
    {
        return qobject_cast<iHeater*>(make(type == 1 ? "iHeater1" : "iHeater2", at));
    }
    /// A vessel standing at rest at `at`.
    iDevice* vessel(const char* type, QPointF at)
    {
        const cVesselType* row = apparatusType("iDevice", type);
        auto* v = row
            ? qobject_cast<iDevice*>(lab().factory().make(iFactory::numbered(*row, pan().num++)))
            : nullptr;
        if (v) {
            v->setPos(at);
            v->iSetDown();
            v->changeScale(at.y());
        }
        return v;
    }

    /// A burner set on a stand's base, as a drop there settles.
    void onBase(iHeater* b, iStructure* s)
    {
        b->setPos(s->pos() + QPointF(5, 10));
        b->iTestHit();
    }
    /// A vessel put into a stand's ring as a drop there settles.
    void inRing(iDevice* v, iStructure* s)
    {
        v->setPos(s->ring()->sceneBoundingRect().center() + QPointF(0, 10));
        v->iTestHit();
    }
    /// A vessel set on a tripod's top.
    void onTop(iDevice* v, iTripod* t)
    {
        v->setPos(t->iSr()->sceneBoundingRect().center() + QPointF(0, 10));
        v->iTestHit();
    }
    /// Water straight into a vessel's contents (the shelf's own path is the panel's to test).
    void water(iDevice* v, double grams, double temp = 25)
    {
        auto key = domain().cCreatMatter("H2O", grams, temp);
        v->group()->cAddSub(domain().matter(key), 1);
        tick();
    }
    /// Mean temperature of the vessel's liquid water, or not a number without any.
    static double waterTemp(iDevice* v)
    {
        for (const auto& p : v->group()->cStack)
            if (p->cLife && p->cName == "H2O" && p->cState == 2)
                return p->cTemp;
        return std::nan("");
    }
    static double waterMass(iDevice* v)
    {
        double m = 0;
        for (const auto& p : v->group()->cStack)
            if (p->cLife && p->cName == "H2O" && p->cState == 2)
                m += p->cMass;
        return m;
    }
    /// Where a finger takes an apparatus: a vessel by its body, a burner by its press area.
    static QPointF grip(iBase* b)
    {
        if (auto* v = qobject_cast<iDevice*>(b))
            return v->touchArea()->sceneBoundingRect().center();
        return b->iHitObj()->sceneBoundingRect().center();
    }
    /// A finger takes the apparatus and carries it `by` along the bench.
    void carry(iBase* b, QPointF by, int id = 1) { drag(grip(b), grip(b) + by, 8, false, id); }
};

class HeatFixture : public ::testing::Test, public HeatHarness { };
