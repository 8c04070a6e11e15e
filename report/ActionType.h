#pragma once
// The names of the recorded actions: the text an action carries, and its kind for rendering.

#include <string_view>

class ActionType {
public:
    static constexpr std::string_view ADDEQUIP = "Add equipment";
    static constexpr std::string_view ADDSUB = "Add substances";
    static constexpr std::string_view ADDLID = "Add lid";
    static constexpr std::string_view LINKTUBE = "Link tube";
    static constexpr std::string_view SETLAB = "Set lab";
    static constexpr std::string_view PUT = "Put";
    static constexpr std::string_view POUR = "Pour";
    static constexpr std::string_view DELETE = "Delete";
    static constexpr std::string_view CLEARSUB = "Clear sub";
    static constexpr std::string_view IGNITE = "Ignite";
    static constexpr std::string_view DISIGNITE = "Disignite";
    static constexpr std::string_view REACTION = "Reaction Start";
    static constexpr std::string_view STIR = "Stir";
    static constexpr std::string_view TESTPH = "TestPh";
    static constexpr std::string_view TESTDT = "TestDt";
    static constexpr std::string_view BURN = "Burn";
    static constexpr std::string_view FREEZE = "Freeze";
    static constexpr std::string_view EXPLODE = "Explode";
    static constexpr std::string_view CLEAN = "Clean";
    static constexpr std::string_view SUCK = "Suck";
    static constexpr std::string_view LEAK = "Leak";
    static constexpr std::string_view TRACE = "Trace";
    static constexpr std::string_view OPENLAB = "Open lab";
    static constexpr std::string_view LOGSTART = "Log start";
    static constexpr std::string_view LOGSTOP = "Log stop";

    /// The kinds, in the order of the texts above; Unknown for any other text.
    enum class Id {
        ADDEQUIP,
        ADDSUB,
        ADDLID,
        LINKTUBE,
        SETLAB,
        PUT,
        POUR,
        DELETE,
        CLEARSUB,
        IGNITE,
        DISIGNITE,
        REACTION,
        STIR,
        TESTPH,
        TESTDT,
        BURN,
        FREEZE,
        EXPLODE,
        CLEAN,
        SUCK,
        LEAK,
        TRACE,
        OPENLAB,
        LOGSTART,
        LOGSTOP,
        Unknown
    };
    static constexpr int kCount = static_cast<int>(Id::Unknown);

    /// The kind of an action text.
    static Id idOf(std::string_view text);
    /// The text of a kind ("" for Unknown).
    static std::string_view textOf(Id id);
    /// "Explode", "Reaction Start" and "Trace" lines carry no step number.
    static bool numbered(Id id);
};
