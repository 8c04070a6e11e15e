#pragma once
// Saved mixtures: a vessel's contents kept under a name in the store "Tubrax_mdbt11", key "MDb",
// a map from a mixture's id to its record: `nm` (the name typed), `nm2` (the name proposed for
// the contents), `id`, `mix` (one [chemical, mass g, temperature °C, state] list per portion, in
// the vessel's order) and `ctn` (the container's type key). Written at every change.

#include <string>
#include <vector>

class iKeyStore;
class iStoreService;

struct cMixture {
    struct Portion {
        std::string name; ///< chemical identifier (SDb key)
        double mass = 0; ///< g
        double temp = 25; ///< °C
        int state = 0; ///< 1 solid, 2 liquid, 3 gas, 4 dissolved
        bool operator==(const Portion&) const = default;
    };
    std::string id; ///< "m1", "m2", ...: unique in the store, never changed
    std::string nm; ///< the name the user gave it
    std::string nm2; ///< the name proposed for its contents
    std::string ctn; ///< the container's type key ("Beaker1")
    std::vector<Portion> mix;

    double totalMass() const;
};

class cMixtureStore {
public:
    static constexpr const char* kStore = "Tubrax_mdbt11";
    static constexpr const char* kKey = "MDb";

    explicit cMixtureStore(iKeyStore& store);
    explicit cMixtureStore(iStoreService& stores);

    /// Every readable mixture, by id in the order they were made. A record without a name, an
    /// id or any portion with a chemical and a mass above 0 is passed over (and left as it is).
    std::vector<cMixture> list() const;
    /// Stores the mixture under a new id (given back) and writes the store. "" when it holds
    /// no portion or no name.
    std::string add(cMixture mixture);
    /// Takes the mixture out and writes the store; false when there was none under that id.
    bool remove(const std::string& id);

private:
    iKeyStore& mStore;
};
