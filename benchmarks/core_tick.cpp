// The model tick of a full lab: 30 vessels of 8 to 12 portions each. The busy lab dissolves,
// runs two reactions per vessel, exchanges heat and has five vessels over a burner; the idle lab
// holds the same amount of matter at rest. The busy lab with ten of its vessels logged measures
// what the data logger adds to a tick.

#include "support/Lab.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kVessels = 30;
constexpr int kBurners = 5;
/// Ticks after which the lab is built afresh, before the reactants run low.
constexpr int kFreshEvery = 1000;

/// Pads the small test tables to the size of the shipped ones (about 400 chemicals and 900
/// reactions), so lookups cost what they cost in the app; the filler never reacts here.
void padTables(Lab& lab)
{
    std::string chems = labdata::kChemHeader;
    for (int i = 0; i < 380; ++i)
        chems += labdata::row(labdata::Chem("Fl" + std::to_string(i), "Solid", 50)
                                  .dens(2, 1.5, 0.002)
                                  .phys(10, 300, 900, 800));
    lab.addChemicals(chems);
    std::string rcts;
    for (int i = 0; i < 700; ++i)
        rcts += "Fl" + std::to_string(i % 380) + "_Fl" + std::to_string((i * 7 + 3) % 380)
            + ",1,A-B,C,1-1-1,0-100,1-1,,0,,\r\n";
    for (const char* id : { "H2O", "NaCl", "Zn", "HCl", "H2O2", "MnO2", "O2", "N2", "CO2", "H2" })
        for (int k = 0; k < 20; ++k)
            rcts += std::string(id) + "_Fl" + std::to_string(k * 13)
                + ",1,A-B,C,1-1-1,5000-6000,1-1,,0,,\r\n";
    lab.addReactions(rcts);
}

struct BusyLab {
    Lab lab;
    std::vector<std::shared_ptr<cDevice>> vessels;

    BusyLab()
    {
        padTables(lab);
        lab.domain.setAtmosphere(3); // O2, N2, CO2
        for (int i = 0; i < kVessels; ++i) {
            auto v = lab.makeVessel("Boiler");
            lab.add(*v, "H2O", 60, 25 + i);
            lab.add(*v, "NaCl", 30, 25); // saturates; the rest stays solid
            lab.add(*v, "Zn", 20, 25);
            lab.addDissolved(*v, "HCl", 40, 25);
            lab.add(*v, "H2O2", 30, 25);
            lab.add(*v, "MnO2", 1, 25);
            vessels.push_back(v);
        }
        lab.simulate(5);
    }

    void tick()
    {
        for (int i = 0; i < kBurners; ++i)
            vessels[static_cast<std::size_t>(i)]->cHeat(400);
        lab.simulate(1);
    }
};

/// The busy lab with its first `logged` vessels logged every 6 ticks.
std::unique_ptr<BusyLab> busyLab(int logged)
{
    auto lab = std::make_unique<BusyLab>();
    for (int i = 0; i < logged; ++i)
        lab->lab.domain.cLog.start(lab->vessels[static_cast<std::size_t>(i)]);
    return lab;
}

struct IdleLab {
    Lab lab;

    IdleLab()
    {
        padTables(lab);
        lab.domain.setAtmosphere(3);
        for (int i = 0; i < kVessels; ++i) {
            auto v = lab.makeVessel("Boiler");
            lab.add(*v, "C8H18", 20, 25);
            lab.add(*v, "H2O", 60, 25);
            lab.add(*v, "NaCl", 30, 25);
            lab.add(*v, "Zn", 20, 25);
            lab.add(*v, "CaCO3", 10, 25);
            lab.add(*v, "MnO2", 1, 25);
        }
        lab.simulate(600);
    }
};

std::size_t portionsPerVessel(const Lab& lab)
{
    return lab.domain.cCore.size() / kVessels;
}

void busyTicks(benchmark::State& state, int logged)
{
    auto lab = busyLab(logged);
    int ticks = 0;
    for (auto _ : state) {
        if (++ticks % kFreshEvery == 0) {
            state.PauseTiming();
            lab = busyLab(logged);
            state.ResumeTiming();
        }
        lab->tick();
    }
    state.counters["portions_per_vessel"] = static_cast<double>(portionsPerVessel(lab->lab));
}

void BM_BusyLabTick(benchmark::State& state)
{
    busyTicks(state, 0);
}
BENCHMARK(BM_BusyLabTick)->Unit(benchmark::kMicrosecond);

void BM_BusyLabTickLoggingTen(benchmark::State& state)
{
    busyTicks(state, 10);
}
BENCHMARK(BM_BusyLabTickLoggingTen)->Unit(benchmark::kMicrosecond);

void BM_IdleLabTick(benchmark::State& state)
{
    IdleLab lab;
    for (auto _ : state)
        lab.lab.simulate(1);
    state.counters["portions_per_vessel"] = static_cast<double>(portionsPerVessel(lab.lab));
}
BENCHMARK(BM_IdleLabTick)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
