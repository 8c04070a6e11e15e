/*
 * Turns an order into a model, a count and a view, with the view makers looked up by kind. make
 * runs these steps in that order and reverses them when no view results, while makeView does the
 * last one alone.
 */
#include "bench/iFactory.h"

#include "bench/iLab.h"
#include "chemdb/cVesselType.h"
#include "core/cBuild.h"
#include "core/cDomain.h"
#include "core/cObject.h"

iFactory::iFactory(iLab& lab)
    : mLab(lab)
{
}

void iFactory::registerKind(const std::string& kind, ViewMaker make)
{
    // Assignment replaces an earlier maker, where an insert would keep it.
    mKinds[kind] = std::move(make);
}

bool iFactory::hasKind(std::string_view kind) const
{
    return mKinds.find(kind) != mKinds.end();
}

iFactory::Order iFactory::numbered(const cVesselType& type, int n)
{
    const std::string s = std::to_string(n);
    Order o;
    o.type = &type;
    o.name = "id" + s;
    o.modelName = "d" + s;
    o.groupName = "g" + s;
    return o;
}

iBase* iFactory::makeView(const std::string& name, const std::string& kind,
    const std::shared_ptr<cObject>& model, bool onBench)
{
    auto it = mKinds.find(kind);
    if (!model || it == mKinds.end())
        return nullptr;
    iBase* view = it->second(mLab, name, model);
    // enter also sets the parent, the stacking and the registry entry; a view kept off the bench
    // gets just its kind.
    if (view && onBench)
        mLab.enter(view, kind);
    else if (view)
        view->iKind = kind;
    return view;
}

iBase* iFactory::make(const Order& order, int* skipped)
{
    // Refused before anything is built, so there is nothing to undo yet.
    if (!order.type || !hasKind(order.type->kind))
        return nullptr;
    const cVesselType& t = *order.type;
    cDomain& dm = mLab.cDm;
    const cBuild built
        = cBuild::make(dm, t, order.modelName, order.groupName, order.contents, skipped);
    const std::string counter(t.counterKey());
    // Counted before the view is made, because the view names itself from the counters.
    if (!counter.empty())
        mLab.iRollingAdd(counter);
    iBase* view = built.model
        ? makeView(order.name, std::string(t.kind), built.model, order.onBench)
        : nullptr;
    if (!view) {
        // Nothing half-made stays behind, and the name is given back.
        built.undo(dm);
        auto& counters = mLab.iRolling();
        // A count that falls to 0 loses its key instead of staying as a zero entry; a count of 3
        // goes back to 2.
        if (!counter.empty() && --counters[counter] <= 0)
            counters.erase(counter);
        return nullptr;
    }
    return view;
}
