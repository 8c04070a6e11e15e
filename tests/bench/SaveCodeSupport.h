#pragma once
// The whole app restarted on one store: each run builds AppMain on the same in-memory stores and
// the small test tables, so a test can save a lab, start again and look at what came back. Also
// stand-ins for the tube and the burner views, which the save code writes and reads through
// iCodeApparatus.

#include "support/AppFixture.h"
#include "support/Lab.h"

#include "bench/iCodeApparatus.h"
#include "bench/iFactory.h"
#include "chemdb/cVesselType.h"
#include "core/cLabCode.h"
#include "core/cTransfer.h"
#include "panel/iPan.h"
#include "report/ActionType.h"

#include <map>
#include <memory>
#include <string>

void registerStubKinds(iFactory& factory);

class LabRun {
public:
    /// `tables`: deliver the four tables at once (the database then asks for the restore).
    /// `stubs`: the bench also makes tubes and burners, as stand-ins (registerStubKinds).
    explicit LabRun(
        cMemoryStore& stores, bool tables = true, std::uint64_t seed = 12345, bool stubs = false)
        : random(seed)
        , platform { stores, files, random, clock }
    {
        testApp();
        files.add("/CSV/cdb.csv", labdata::chemicals());
        files.add("/CSV/odb.csv", labdata::kChemHeader);
        files.add("/CSV/rdb.csv", std::string(labdata::kRctHeader) + labdata::kReactions);
        files.add("/CSV/ordb.csv", labdata::kRctHeader);
        // Not a first run: the welcome would lie over the bench until a tap.
        stores.open("KolbrinWelcome3").set("pass", cValue(1));
        app = std::make_unique<AppMain>(platform, "en_US");
        app->art().setRoot(QStringLiteral(KOLBRIN_SOURCE_DIR "/assets"));
        app->Sounder = &sound;
        app->start();
        if (stubs)
            registerStubKinds(app->myLab->factory());
        if (tables)
            files.deliverAll();
    }
    ~LabRun()
    {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    iLab& lab() { return *app->myLab; }
    cDomain& domain() { return *app->myDomain; }
    iPan& pan() { return *app->pPan; }

    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            app->tick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// A vessel as the factory makes it, set down at rest at `pos`.
    iDevice* place(const std::string& type, QPointF pos)
    {
        const cVesselType* row = apparatusType("iDevice", type);
        auto* v
            = qobject_cast<iDevice*>(lab().factory().make(iFactory::numbered(*row, pan().num++)));
        v->setPos(pos);
        v->iSetDown();
        v->changeScale(pos.y());
        return v;
    }
    /// A chemical from the shelf, queued at position 1.
    void add(iDevice* v, const std::string& id, double mass, double temp = 25)
    {
        cTransfer::add(*v->device(), id, mass, temp);
    }

    cMemoryFileReader files;
    cSeededRandom random;
    cFixedClock clock;
    cPlatform platform;
    cSoundRecorder sound;
    std::unique_ptr<AppMain> app;
};

/// Connecting-tube stand-in: keeps the vessel names it is given and reports them back.
class StubTube final : public iBase, public iCodeApparatus {
public:
    StubTube(iLab& lab, const std::string& name, std::shared_ptr<cObject> model)
        : iBase(lab, name, std::move(model))
    {
        iType = cDv->cType;
        iUID = "Tube" + std::to_string(lab.iRolling()["Tube"]);
    }
    std::string iCodeEnd(int end) const override { return end == 1 ? mEnd1 : mEnd2; }
    void iSetCodeEnds(const std::string& a, const std::string& b) override
    {
        mEnd1 = a;
        mEnd2 = b;
    }
    void iLinkUp() override { ++linkUps; }
    void iDelete(bool) override { iLabs->iRemove(this); }
    int linkUps = 0;

private:
    std::string mEnd1, mEnd2;
};

/// Burner stand-in: lit quietly by the reader.
class StubBurner final : public iBase, public iCodeApparatus {
public:
    StubBurner(iLab& lab, const std::string& name, std::shared_ptr<cObject> model)
        : iBase(lab, name, std::move(model))
    {
        iType = "Heater";
        iGenr = "Heater";
        iUID = "Alcohol lamp" + std::to_string(lab.iRolling()["Heater"]);
    }
    void iDoIgn2() override { iIsIgn = true; }
    void iDelete(bool) override { iLabs->iRemove(this); }
};

/// Registers the stand-ins for the kinds whose views are not on the bench yet, into one bench's
/// factory.
inline void registerStubKinds(iFactory& factory)
{
    factory.registerKind(
        "iTube", [](iLab& lab, const std::string& name, std::shared_ptr<cObject> model) -> iBase* {
            return new StubTube(lab, name, std::move(model));
        });
    factory.registerKind("iHeater1",
        [](iLab& lab, const std::string& name, std::shared_ptr<cObject> model) -> iBase* {
            return new StubBurner(lab, name, std::move(model));
        });
}

/// Total mass in g of each chemical in a parsed vessel record.
inline std::map<std::string, double> massByChemical(const cLabCode::Record& r)
{
    std::map<std::string, double> m;
    for (const auto& p : r.contents)
        m[p.name] += p.mass;
    return m;
}
