#pragma once
// The catalogue of the lab's vessels and apparatus, the one place that lists them: each row is
// a type key with its capacity and temperature limit, the kind of view and model made for it,
// how the save code writes it, its display names, its traits, its artwork and its button on the
// equipment tray. The model, the factory, the tray, the save code and the views all read it.
// Both burners share the type key "Heater" (and so one name counter); they differ by kind.
// Beside it, the heat capacity of each vessel's glass.

#include <array>
#include <string>
#include <string_view>

/// How the save code writes an apparatus (and whether it writes it at all).
enum class cGenre { None, Vessel, Tube, Burner, Structure };

/// Traits of a type, for the places that treat some vessels differently.
enum cVesselTrait : unsigned {
    kSmall = 1u << 0, ///< a small vessel: its shadow stays under it in a holder
    kNarrowMouth = 1u << 1, ///< foam rises from it as a column (test tube, flasks)
    kOpenDish = 1u << 2, ///< a dish: air above its brim, and it burns in the open
    kRests = 1u << 3, ///< carried without being lifted (funnel, test tube)
    kNoTripod = 1u << 4, ///< does not sit on a tripod's top
    kDrains = 1u << 5, ///< drains through its filter into the vessel below (funnel)
    kFixedDose = 1u << 6, ///< the carrier always gives it the same small amount (watch glass)
    kTrayImage = 1u << 7, ///< its tray button drags a picture; what it does happens on release
    kShowsVolume = 1u << 8, ///< the readout shows its volume while the dropper fills or empties it
};

struct cVesselType {
    std::string_view key; ///< type key ("Beaker1", "Heater")
    double Vol; ///< capacity in mL; 0 for apparatus that hold nothing
    double MaxTemp; ///< °C above which the contents explode
    std::string_view kind; ///< view kind on the bench ("iDevice"); "" for a table-only type
    std::string_view create; ///< the equipment factory's creation kind ("cDevice", "cHeater1")
    std::string_view model; ///< model kind of the domain ("cDevice", "cHeater", "cTripod")
    cGenre genre; ///< how the save code writes it
    std::string_view en; ///< English display-name stem ("Beaker")
    std::string_view zh; ///< Chinese display-name stem ("烧杯")
    bool withVolume; ///< the stem states the capacity ("Beaker(250mL)")
    unsigned traits; ///< cVesselTrait bits
    double w, h; ///< size in units of the drawing shown while the artwork is missing
    std::string_view art; ///< artwork file, relative to the art root; "" for none
    std::string_view button; ///< equipment tray button ("btnBeaker"); "" not on the tray
    std::string_view tag; ///< icon tag of the tray picture ("Beaker")

    constexpr bool has(unsigned trait) const { return (traits & trait) != 0; }
    /// The key the report's name counters count it under: tubes count as "Tube"; what the
    /// report never names (the dropper) is not counted ("").
    constexpr std::string_view counterKey() const
    {
        if (genre == cGenre::None)
            return {};
        return genre == cGenre::Tube ? std::string_view("Tube") : key;
    }
};

namespace vesseltypes {
constexpr cGenre V = cGenre::Vessel;
constexpr unsigned kTT = kSmall | kNarrowMouth | kRests | kNoTripod;
} // namespace vesseltypes

/// Tray order first (the tray shows its buttons in this order), then the types the tray does not
/// offer.
inline constexpr std::array<cVesselType, 22> kVesselTypes { {
    // clang-format off
    { "Beaker1", 250, 900, "iDevice", "cDevice", "cDevice", vesseltypes::V, "Beaker", "烧杯", true, kShowsVolume, 74, 98, "vessels/Beaker1.svg", "btnBeaker", "Beaker" },
    { "Beaker2", 100, 900, "iDevice", "cDevice", "cDevice", vesseltypes::V, "Beaker", "烧杯", true, kShowsVolume, 56, 75, "vessels/Beaker2.svg", "btnBeaker2", "Beaker2" },
    { "Awl", 250, 900, "iDevice", "cDevice", "cDevice", vesseltypes::V, "Erlenmeyer flask", "锥形瓶", true, kNarrowMouth | kShowsVolume, 84, 125, "vessels/Awl.svg", "btnCF", "Awl" },
    { "Awl2", 100, 900, "iDevice", "cDevice", "cDevice", vesseltypes::V, "Erlenmeyer flask", "锥形瓶", true, kNarrowMouth | kShowsVolume, 64, 97, "vessels/Awl2.svg", "btnCF2", "Awl2" },
    { "GasBottle", 250, 900, "iDevice", "cDevice", "cDevice", vesseltypes::V, "Gas bottle", "集气瓶", false, 0, 68, 125, "vessels/GasBottle.svg", "btnGC", "GB" },
    { "Boiler", 250, 1600, "iDevice", "cDevice", "cDevice", vesseltypes::V, "Flask", "烧瓶", true, kNarrowMouth | kShowsVolume, 84, 139, "vessels/Boiler.svg", "btnFlask", "Boiler" },
    { "Boiler2", 100, 1600, "iDevice", "cDevice", "cDevice", vesseltypes::V, "Flask", "烧瓶", true, kNarrowMouth | kShowsVolume, 63, 107, "vessels/Boiler2.svg", "btnFlask2", "Boiler2" },
    { "TT", 50, 900, "iDevice", "cDevice", "cDevice", vesseltypes::V, "Test tube", "试管", false, vesseltypes::kTT, 28, 153, "vessels/TT.svg", "btnTesttube", "TT" },
    { "Watch", 12, 900, "iDevice", "cDevice", "cDevice", vesseltypes::V, "Watch glass", "观察皿", false, kSmall | kOpenDish | kFixedDose, 100, 21, "vessels/Watch.svg", "btnWatch", "Watch" },
    { "Bowl", 50, 199900, "iDevice", "cDevice", "cDevice", vesseltypes::V, "Evaporating dish", "蒸发皿", false, kSmall | kOpenDish, 92, 37, "vessels/Bowl.svg", "btnBowl", "Bowl" },
    { "Funnel", 100, 400, "iDevice", "cDevice", "cDevice", vesseltypes::V, "Funnel", "漏斗", false, kRests | kNoTripod | kDrains, 84, 121, "vessels/Funnel.svg", "btnFunnel", "Funnel" },
    { "Heater", 0, 0, "iHeater1", "cHeater1", "cHeater", cGenre::Burner, "Alcohol lamp", "酒精灯", false, 0, 0, 0, "apparatus/Heater1.svg", "btnAl", "Heater" },
    { "Heater", 0, 0, "iHeater2", "cHeater2", "cHeater", cGenre::Burner, "Bunsen burner", "酒精喷灯", false, 0, 0, 0, "apparatus/Heater2.svg", "btnAb", "Ab" },
    { "SteelStand", 0, 0, "iStructure", "cStructure", "cStructure", cGenre::Structure, "Steel stand", "铁架台", false, 0, 0, 0, "apparatus/SteelStand.svg", "btnSs", "Ss" },
    { "Tripod", 0, 0, "iTripod", "cTripod", "cTripod", cGenre::Structure, "Tripod", "三脚架", false, 0, 0, 0, "apparatus/Tripod.svg", "btnTripod", "Tripod" },
    { "Tube", 0, 0, "iTube", "cTube", "cTube", cGenre::Tube, "Tube", "Tube", false, kTrayImage, 0, 0, "apparatus/Tube.svg", "btnTube", "Tube" },
    // The lid is not apparatus: its tray image puts a lid on the vessel it is released over.
    { "Lid", 0, 0, "", "", "", cGenre::None, "", "", false, kTrayImage, 0, 0, "", "btnLid", "Lid" },
    { "Dropper", 5, 999990, "iDropper", "cDevice", "cDevice", cGenre::None, "", "", false, 0, 0, 0, "apparatus/Dropper.svg", "", "" },
    { "Mc", 100, 400, "", "", "cDevice", cGenre::None, "", "", false, 0, 0, 0, "", "", "" },
    { "Saver", 200, 900, "", "", "cDevice", cGenre::None, "", "", false, 0, 0, 0, "", "", "" },
    { "WSaver", 200, 900, "", "", "cDevice", cGenre::None, "", "", false, 0, 0, 0, "", "", "" },
    { "Spoon", 5, 900, "", "", "cDevice", cGenre::None, "", "", false, 0, 0, 0, "", "", "" },
    // clang-format on
} };

/// The first row of a type key (a burner's capacity and limit are the same in both), or null.
constexpr const cVesselType* vesselType(std::string_view key)
{
    for (const cVesselType& t : kVesselTypes)
        if (t.key == key)
            return &t;
    return nullptr;
}

/// The row of a view kind and type key ("iDevice", "Beaker1"), or null.
constexpr const cVesselType* apparatusType(std::string_view kind, std::string_view key)
{
    if (kind.empty())
        return nullptr;
    for (const cVesselType& t : kVesselTypes)
        if (t.kind == kind && t.key == key)
            return &t;
    return nullptr;
}

/// The first row of a view kind ("iHeater2"), or null: what that kind is made as and written as.
constexpr const cVesselType* apparatusKind(std::string_view kind)
{
    if (kind.empty())
        return nullptr;
    for (const cVesselType& t : kVesselTypes)
        if (t.kind == kind)
            return &t;
    return nullptr;
}

/// The row the equipment factory makes for a creation kind and type key ("cHeater1", "Heater").
constexpr const cVesselType* factoryType(std::string_view create, std::string_view key)
{
    if (create.empty())
        return nullptr;
    for (const cVesselType& t : kVesselTypes)
        if (t.create == create && t.key == key)
            return &t;
    return nullptr;
}

/// The display name of an apparatus: the English or Chinese stem ("zh"), with the capacity from
/// the table where the stem states one, so that a name can never state another size. A type the
/// table lacks is named by its key.
std::string displayStem(const cVesselType* type, std::string_view key, std::string_view lang);

/// The heat capacity of a vessel's own body in J/°C: the mass of a typical school piece times the
/// specific heat of its material (borosilicate glass 0.83 J/(g °C), soda-lime glass 0.84,
/// porcelain 0.85, steel 0.5). Heat that a reaction sets free in the vessel's gas is shared with
/// it.
struct cGlassHeat {
    std::string_view key;
    double HeatCap; ///< J/°C (a 250 mL beaker of about 90 g: 75)
};

inline constexpr std::array<cGlassHeat, 16> kGlassHeat { {
    { "Beaker1", 75 }, // 250 mL low-form beaker, 90 g
    { "TT", 25 }, // boiling tube, 30 g
    { "Beaker2", 37 }, // 100 mL beaker, 45 g
    { "Awl", 91 }, // 250 mL conical flask, 110 g
    { "Awl2", 50 }, // 100 mL conical flask, 60 g
    { "Boiler", 83 }, // 250 mL round-bottomed flask, 100 g
    { "Boiler2", 46 }, // 100 mL round-bottomed flask, 55 g
    { "GasBottle", 210 }, // gas jar of thick soda-lime glass, 250 g
    { "Watch", 17 }, // watch glass, 20 g
    { "Bowl", 60 }, // porcelain evaporating dish, 70 g
    { "Mc", 66 }, // 100 mL measuring cylinder, 80 g
    { "Funnel", 50 }, // filter funnel, 60 g
    { "Dropper", 7 }, // glass dropper, 8 g
    { "Saver", 66 }, // 80 g
    { "WSaver", 66 }, // 80 g
    { "Spoon", 15 }, // steel deflagrating spoon, 30 g
} };

/// The heat capacity of the body of a vessel type in J/°C, 0 for a key outside the table.
constexpr double glassHeat(std::string_view key)
{
    for (const cGlassHeat& g : kGlassHeat)
        if (g.key == key)
            return g.HeatCap;
    return 0;
}
