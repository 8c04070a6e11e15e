#pragma once
// The data logger: records chosen vessels over lab time. Every `every` ticks of lab time (lab
// time runs at cSpeed, so a paused lab records nothing) each logged vessel gives a sample: its
// mean temperature, its pH while it holds liquid water (absent otherwise), the mass of each of
// its portions by chemical and state, and the volume of all its gas. A series keeps at most
// `maxSamples` samples: when full, every other one is dropped (the first and the last stay), so
// any length of lab time fits in bounded memory at a coarser grain. A vessel that leaves the lab
// (deleted, exploded) ends its series, which stays readable. The domain owns the logger and steps
// it after every tick; the save code keeps which vessels are logged, never their series.

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class cDevice;

class cLogger {
public:
    static constexpr int kEvery = 6; ///< ticks of lab time between two samples (0.1 s)
    static constexpr std::size_t kMaxSamples = 100000; ///< samples a series holds at most
    static constexpr double kTicksPerSecond = 60;

    /// One reading of a vessel.
    struct cSample {
        double time = 0; ///< lab seconds
        double temp = 0; ///< mean °C
        double pH = std::numeric_limits<double>::quiet_NaN(); ///< NaN: no liquid water
        double gas = 0; ///< mL of all gas portions
        /// Mass in g by chemical and state (1 solid, 2 liquid, 3 gas, 4 dissolved).
        struct cMass {
            std::string name;
            int state = 0;
            double mass = 0;
        };
        std::vector<cMass> masses;
    };

    /// A portion's mass over the series: one chemical in one state.
    struct cColumn {
        std::string name; ///< chemical identifier
        int state = 0;
        std::vector<float> mass; ///< g per sample; 0 where it was not in the vessel
    };

    /// The recording of one vessel, stored by column.
    class cSeries {
    public:
        std::string vessel; ///< model name of the vessel
        std::string display; ///< its display name, as last seen
        bool logging = true; ///< samples are being taken
        bool ended = false; ///< the vessel left the lab; nothing more comes
        double endTime = 0; ///< lab seconds at which it ended
        std::vector<double> time; ///< lab seconds
        std::vector<float> temp; ///< °C
        std::vector<float> pH; ///< NaN where absent
        std::vector<float> gas; ///< mL
        std::vector<cColumn> columns; ///< in order of first appearance

        std::size_t size() const { return time.size(); }
        bool empty() const { return time.empty(); }
        /// Appends a sample, first halving a full series.
        void append(const cSample& s, std::size_t maxSamples = kMaxSamples);
        /// Drops every other sample, keeping the first and the last.
        void thin();
        /// The sample at index `i` (its masses in column order, absent ones left out).
        cSample at(std::size_t i) const;
    };

    /// Starts logging the vessel (again): it gets a sample at once, or at the next tick while
    /// contents are still waiting to join it. A vessel whose earlier series ended starts a new
    /// one. False for a null or dead vessel.
    bool start(const std::shared_ptr<cDevice>& vessel);
    /// Stops logging the vessel of that model name; its series stays.
    void stop(const std::string& vessel);
    /// Whether the vessel of that model name is being logged.
    bool logging(const std::string& vessel) const;
    /// The domain's step, once per tick after every object stepped.
    void step(double speed);
    /// Lab seconds since the lab began (the logger's clock).
    double labTime() const { return mTicks / kTicksPerSecond; }
    /// Every series in the order logging began, ended ones included.
    const std::vector<std::unique_ptr<cSeries>>& series() const { return mSeries; }
    /// The latest series of the vessel of that model name, or null.
    const cSeries* find(const std::string& vessel) const;
    /// Model names of the vessels being logged, in the order logging began.
    std::vector<std::string> loggedNames() const;
    /// Forgets every series (a new lab).
    void clear();

    /// A vessel's reading now (time: the logger's clock).
    cSample read(const cDevice& vessel) const;

    int every = kEvery;
    std::size_t maxSamples = kMaxSamples;

private:
    struct cEntry {
        std::weak_ptr<cDevice> vessel;
        cSeries* series = nullptr;
        double due = 0; ///< ticks of lab time since the last sample
        bool waiting = false; ///< the first sample waits for the next tick
    };
    void sample(cEntry& e);
    cSeries* latest(const std::string& vessel) const;

    double mTicks = 0; ///< ticks of lab time since the lab began
    std::vector<std::unique_ptr<cSeries>> mSeries;
    std::vector<cEntry> mLogged; ///< the vessels being logged
};
