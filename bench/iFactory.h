#pragma once
// The one way to make an apparatus: its model objects in the domain, a count on its name
// counter, its view entered on the bench; when any step fails, everything made is taken back and
// the count given back. The equipment tray, the save-code reader, the dropper, the tubes and the
// test fixtures all make apparatus here. Which view kinds exist is registered by the app, once,
// at start-up (iDevice::registerKind, registerApparatus): nothing registers itself.

#include "core/cLabCode.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct cVesselType;
class cObject;
class iBase;
class iLab;

class iFactory {
public:
    /// Makes the view of one kind for its model (the view names itself from the counters).
    using ViewMaker
        = std::function<iBase*(iLab& lab, const std::string& name, std::shared_ptr<cObject> model)>;

    explicit iFactory(iLab& lab);

    /// Adds a view kind ("iDevice", "iHeater1", ...); a later call for the same kind replaces it.
    void registerKind(const std::string& kind, ViewMaker make);
    /// Whether that kind can be made (the tray shows a button only for those).
    bool hasKind(std::string_view kind) const;

    /// What to make and under which names.
    struct Order {
        const cVesselType* type = nullptr; ///< the catalogue row
        std::string name; ///< the view's registry name ("id3")
        std::string modelName; ///< the model's ("d3")
        std::string groupName; ///< a vessel's contents group ("g3")
        std::vector<cLabCode::Portion> contents; ///< a restored vessel's contents
        /// Entered on the bench; the dropper is not (the panel holds it, nothing saves it).
        bool onBench = true;
    };
    /// The names the panel gives the n-th object: "id"+n, "d"+n, "g"+n.
    static Order numbered(const cVesselType& type, int n);
    /// Makes the apparatus; null when it cannot be made (an unknown or unregistered kind, a model
    /// or view that fails), and then nothing of it is left. Chemicals of `contents` the tables
    /// lack are left out and counted in `skipped`.
    iBase* make(const Order& order, int* skipped = nullptr);

    /// Makes the view of `kind` for an existing model and enters it on the bench (unless
    /// `onBench` is false); null for an unknown kind or no model. Lower level than make: no
    /// counter, no rollback.
    iBase* makeView(const std::string& name, const std::string& kind,
        const std::shared_ptr<cObject>& model, bool onBench = true);

private:
    iLab& mLab;
    std::map<std::string, ViewMaker, std::less<>> mKinds;
};
