// The model tick of a full lab: 30 vessels of 8 to 12 portions each. The busy lab dissolves,
// runs two reactions per vessel, exchanges heat and has five vessels over a burner; the idle lab
// holds the same amount of matter at rest.

#include "support/Lab.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kVessels = 30;
constexpr int kBurners = 5;
/// Ticks after which the lab is built afresh, before the reactants run low.
constexpr int kFreshEvery = 300;

struct BusyLab {
    Lab lab;
    std::vector<std::shared_ptr<cDevice>> vessels;

    BusyLab()
    {
        lab.domain.setAtmosphere(3);  // O2, N2, CO2
        for (int i = 0; i < kVessels; ++i) {
            auto v = lab.makeVessel("Boiler");
            lab.add(*v, "H2O", 60, 25 + i);
            lab.add(*v, "NaCl", 30, 25);  // saturates; the rest stays solid
            lab.add(*v, "Zn", 20, 25);
            lab.addDissolved(*v, "HCl", 10, 25);
            lab.add(*v, "H2O2", 8, 25);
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

struct IdleLab {
    Lab lab;

    IdleLab()
    {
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

void BM_BusyLabTick(benchmark::State& state)
{
    auto lab = std::make_unique<BusyLab>();
    int ticks = 0;
    for (auto _ : state) {
        if (++ticks % kFreshEvery == 0) {
            state.PauseTiming();
            lab = std::make_unique<BusyLab>();
            state.ResumeTiming();
        }
        lab->tick();
    }
    state.counters["portions_per_vessel"] = static_cast<double>(portionsPerVessel(lab->lab));
}
BENCHMARK(BM_BusyLabTick)->Unit(benchmark::kMicrosecond);

void BM_IdleLabTick(benchmark::State& state)
{
    IdleLab lab;
    for (auto _ : state)
        lab.lab.simulate(1);
    state.counters["portions_per_vessel"] = static_cast<double>(portionsPerVessel(lab.lab));
}
BENCHMARK(BM_IdleLabTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
