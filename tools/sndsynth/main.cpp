// sndsynth: writes the lab's sound effects as 16-bit mono 44.1 kHz WAV files.
//
//   sndsynth <out-dir> <name>...
//
// Every sound is made here from oscillators, noise and envelopes, so no recording is shipped.
// The names on the command line must be exactly the sounds this program knows (the build lists
// them), so a sound added on one side only fails the build instead of going missing at run time.
// Output is deterministic: the noise comes from a fixed-seed generator per sound.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

using Buffer = std::vector<double>;

/// Small deterministic noise source (xorshift64*), seeded per sound.
class Noise {
public:
    explicit Noise(uint64_t seed)
        : mState(seed * 2654435761ULL + 0x9E3779B97F4A7C15ULL)
    {
    }
    /// Uniform in [0, 1).
    double uni()
    {
        mState ^= mState >> 12;
        mState ^= mState << 25;
        mState ^= mState >> 27;
        return static_cast<double>((mState * 2685821657736338717ULL) >> 11) / 9007199254740992.0;
    }
    /// Uniform in [-1, 1).
    double white() { return uni() * 2 - 1; }
    double range(double a, double b) { return a + (b - a) * uni(); }

private:
    uint64_t mState;
};

int samples(double seconds)
{
    return static_cast<int>(std::lround(seconds * kRate));
}

/// One-pole low-pass; `hz` is the corner frequency.
struct LowPass {
    double y = 0;
    double step(double x, double hz)
    {
        const double a = 1 - std::exp(-kTwoPi * hz / kRate);
        y += a * (x - y);
        return y;
    }
};

/// One-pole high-pass built on the low-pass.
struct HighPass {
    LowPass lp;
    double step(double x, double hz) { return x - lp.step(x, hz); }
};

/// Resonant band-pass (biquad, constant peak gain); coefficients recomputed when asked.
struct BandPass {
    double b0 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void tune(double hz, double q)
    {
        const double w = kTwoPi * hz / kRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double step(double x)
    {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

/// Attack-then-exponential-decay envelope at time t (seconds).
double ad(double t, double attack, double decay)
{
    if (t < 0)
        return 0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / decay);
}

/// Adds a struck resonator (a decaying sine) starting at `at` seconds.
void strike(Buffer& b, double at, double hz, double amp, double decay, double attack = 0.0015)
{
    const int s0 = samples(at);
    const int n = samples(decay * 7 + attack);
    for (int i = 0; i < n && s0 + i < static_cast<int>(b.size()); ++i) {
        if (s0 + i < 0)
            continue;
        const double t = static_cast<double>(i) / kRate;
        b[s0 + i] += amp * ad(t, attack, decay) * std::sin(kTwoPi * hz * t);
    }
}

/// A glass "tink": inharmonic partials of a small glass body, the higher ones dying first.
void glassTink(Buffer& b, double at, double base, double amp, double decay)
{
    const double ratios[] = { 1.0, 2.32, 4.25, 6.63 };
    const double amps[] = { 1.0, 0.6, 0.35, 0.18 };
    for (int k = 0; k < 4; ++k)
        strike(b, at, base * ratios[k], amp * amps[k], decay / (1 + k * 0.8));
}

/// A water-drop bubble: a sine whose pitch rises quickly as the bubble closes.
void bubble(Buffer& b, double at, double hz, double amp, double len)
{
    const int s0 = samples(at);
    const int n = samples(len);
    double phase = 0;
    for (int i = 0; i < n && s0 + i < static_cast<int>(b.size()); ++i) {
        if (s0 + i < 0)
            continue;
        const double t = static_cast<double>(i) / n;
        const double f = hz * (1 + 1.6 * t * t);
        phase += kTwoPi * f / kRate;
        const double env = std::sin(kPi * std::min(1.0, t * 6)) * std::exp(-t * 4);
        b[s0 + i] += amp * env * std::sin(phase);
    }
}

/// Low thump: a sine sliding down in pitch (knocks, booms).
void thump(Buffer& b, double at, double hzFrom, double hzTo, double amp, double decay)
{
    const int s0 = samples(at);
    const int n = samples(decay * 6);
    double phase = 0;
    for (int i = 0; i < n && s0 + i < static_cast<int>(b.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = hzTo + (hzFrom - hzTo) * std::exp(-t / (decay * 0.6));
        phase += kTwoPi * f / kRate;
        b[s0 + i] += amp * ad(t, 0.002, decay) * std::sin(phase);
    }
}

/// Filtered noise burst shaped by an envelope function of time.
void noiseBurst(Buffer& b, Noise& rng, double at, double len, double lowHz, double highHz,
    double amp, const std::function<double(double)>& env)
{
    const int s0 = samples(at);
    const int n = samples(len);
    LowPass lp;
    HighPass hp;
    for (int i = 0; i < n && s0 + i < static_cast<int>(b.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = hp.step(lp.step(rng.white(), highHz), lowHz);
        b[s0 + i] += amp * env(t) * x;
    }
}

/// A short click (sparks, grains, ticks).
void click(Buffer& b, Noise& rng, double at, double amp, double len = 0.0015)
{
    const int s0 = samples(at);
    const int n = std::max(2, samples(len));
    for (int i = 0; i < n && s0 + i < static_cast<int>(b.size()); ++i) {
        const double t = static_cast<double>(i) / n;
        b[s0 + i] += amp * (1 - t) * (1 - t) * rng.white();
    }
}

/// Bell-like tone by two-operator FM: a soft chime.
void chime(Buffer& b, double at, double hz, double amp, double decay)
{
    const int s0 = samples(at);
    const int n = samples(decay * 6);
    for (int i = 0; i < n && s0 + i < static_cast<int>(b.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = ad(t, 0.004, decay);
        const double mod = 1.2 * std::exp(-t / (decay * 0.5)) * std::sin(kTwoPi * hz * 3.5 * t);
        b[s0 + i] += amp * env
            * (std::sin(kTwoPi * hz * t + mod)
                + 0.25 * std::sin(kTwoPi * hz * 2.0 * t) * std::exp(-t * 3));
    }
}

/// Makes a buffer loop without a seam by folding its tail over its head.
Buffer loopify(const Buffer& b, double fadeSeconds)
{
    const int x = samples(fadeSeconds);
    const int n = static_cast<int>(b.size()) - x;
    Buffer out(b.begin(), b.begin() + n);
    for (int i = 0; i < x; ++i) {
        const double w = static_cast<double>(i) / x;
        const double a = std::sin(w * kPi / 2);
        const double c = std::cos(w * kPi / 2);
        out[i] = b[i] * a + b[n + i] * c;
    }
    return out;
}

/// Short fades at both ends so a one-shot never starts or stops with a click.
void edges(Buffer& b, double in = 0.0008, double out = 0.01)
{
    const int ni = std::min<int>(samples(in), static_cast<int>(b.size()));
    const int no = std::min<int>(samples(out), static_cast<int>(b.size()));
    for (int i = 0; i < ni; ++i)
        b[i] *= static_cast<double>(i) / ni;
    for (int i = 0; i < no; ++i)
        b[b.size() - 1 - i] *= static_cast<double>(i) / no;
}

/// Scales the buffer so its peak sits at `peak` (0..1 of full scale).
void normalise(Buffer& b, double peak)
{
    double m = 0;
    for (double v : b)
        m = std::max(m, std::fabs(v));
    if (m <= 0)
        return;
    for (double& v : b)
        v *= peak / m;
}

bool writeWav(const std::string& path, const Buffer& b)
{
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return false;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    const uint32_t data = static_cast<uint32_t>(b.size() * 2);
    out.write("RIFF", 4);
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data);
    for (double v : b) {
        const double c = std::clamp(v, -1.0, 1.0);
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767))));
    }
    return static_cast<bool>(out);
}

// ---- The sounds ------------------------------------------------------------------------------

/// A glass vessel set down on the bench: a soft knock on the top and the glass ringing briefly.
Buffer setDown(Noise& rng)
{
    Buffer b(samples(0.5));
    thump(b, 0, 190, 110, 0.5, 0.035);
    noiseBurst(b, rng, 0, 0.03, 300, 2500, 0.25, [](double t) { return ad(t, 0.001, 0.006); });
    glassTink(b, 0.004, 1850, 0.35, 0.11);
    normalise(b, 0.7);
    edges(b);
    return b;
}

/// Two glasses touching: the clear clink.
Buffer clink(Noise& rng)
{
    Buffer b(samples(0.7));
    click(b, rng, 0, 0.3, 0.0008);
    glassTink(b, 0, 2480, 0.5, 0.22);
    glassTink(b, 0.002, 3120, 0.25, 0.16);
    normalise(b, 0.65);
    edges(b);
    return b;
}

/// Liquid pouring from a lip into a vessel (looped): a steady splash with bubbles in it.
Buffer pourLiquid(Noise& rng)
{
    const double len = 2.2;
    Buffer b(samples(len));
    LowPass lp;
    HighPass hp;
    LowPass slow;
    for (size_t i = 0; i < b.size(); ++i) {
        const double flutter = 0.7 + 0.3 * slow.step(rng.white() * 3, 6);
        b[i] += 0.35 * flutter * hp.step(lp.step(rng.white(), 3200), 500);
    }
    for (double t = 0; t < len - 0.05; t += rng.range(0.012, 0.05))
        bubble(b, t, rng.range(350, 1100), rng.range(0.15, 0.45), rng.range(0.02, 0.05));
    Buffer out = loopify(b, 0.2);
    normalise(out, 0.45);
    return out;
}

/// A powder or granules sliding out of a vessel (looped): a dense dry rustle of grains.
Buffer pourSolid(Noise& rng)
{
    const double len = 2.2;
    Buffer b(samples(len));
    LowPass lp;
    HighPass hp;
    for (size_t i = 0; i < b.size(); ++i)
        b[i] += 0.15 * hp.step(lp.step(rng.white(), 7000), 1800);
    for (double t = 0; t < len; t += rng.range(0.0008, 0.006))
        click(b, rng, t, rng.range(0.1, 0.6), rng.range(0.0004, 0.0016));
    Buffer out = loopify(b, 0.2);
    normalise(out, 0.4);
    return out;
}

/// One drop from the dropper: the familiar rising "plink".
Buffer drip(Noise&)
{
    Buffer b(samples(0.3));
    bubble(b, 0.0, 700, 0.9, 0.09);
    strike(b, 0.012, 1480, 0.12, 0.05);
    normalise(b, 0.6);
    edges(b);
    return b;
}

/// A strip, a thermometer or the glass rod dipped into a liquid: a small wet "plip".
Buffer dip(Noise& rng)
{
    Buffer b(samples(0.25));
    noiseBurst(b, rng, 0, 0.04, 900, 5200, 0.18, [](double t) { return ad(t, 0.001, 0.008); });
    bubble(b, 0.004, 520, 0.6, 0.05);
    bubble(b, 0.03, 860, 0.25, 0.03);
    normalise(b, 0.4);
    edges(b);
    return b;
}

/// The glass rod stirring (looped): liquid swirled round a glass, and now and then the rod
/// ticking on the wall.
Buffer stir(Noise& rng)
{
    const double len = 2.4;
    Buffer b(samples(len));
    LowPass lp;
    HighPass hp;
    LowPass slow;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A swirl each 0.6 s: the wash rises and falls as the rod goes round.
        const double swirl = 0.55 + 0.45 * std::sin(kTwoPi * t / 0.6);
        const double flutter = 0.8 + 0.2 * slow.step(rng.white() * 3, 5);
        b[i] += 0.18 * swirl * flutter * hp.step(lp.step(rng.white(), 1400), 180);
    }
    for (double t = 0.1; t < len - 0.1; t += rng.range(0.25, 0.55))
        glassTink(b, t, rng.range(2300, 3100), rng.range(0.05, 0.12), 0.05);
    for (double t = 0; t < len - 0.05; t += rng.range(0.08, 0.2))
        bubble(b, t, rng.range(300, 700), rng.range(0.04, 0.1), rng.range(0.02, 0.04));
    Buffer out = loopify(b, 0.3);
    normalise(out, 0.38);
    return out;
}

/// A burner or tripod put down: a dull metal clunk.
Buffer metalDown(Noise& rng)
{
    Buffer b(samples(0.6));
    thump(b, 0, 140, 80, 0.7, 0.05);
    noiseBurst(b, rng, 0, 0.04, 200, 3000, 0.3, [](double t) { return ad(t, 0.001, 0.01); });
    const double partials[] = { 412, 1003, 1641, 2390 };
    for (int k = 0; k < 4; ++k)
        strike(b, 0.002, partials[k], 0.16 / (1 + k), 0.08 / (1 + 0.5 * k));
    normalise(b, 0.7);
    edges(b);
    return b;
}

/// Something clamped in a ring, set on a tripod or a tube pushed home: a bright metal clank.
Buffer clank(Noise& rng)
{
    Buffer b(samples(0.6));
    click(b, rng, 0, 0.5, 0.002);
    const double partials[] = { 1210, 2745, 4130, 5570 };
    for (int k = 0; k < 4; ++k)
        strike(b, 0.0, partials[k], 0.3 / (1 + 0.6 * k), 0.12 / (1 + 0.4 * k));
    strike(b, 0.045, 1195, 0.12, 0.06);
    strike(b, 0.045, 2710, 0.08, 0.05);
    normalise(b, 0.6);
    edges(b);
    return b;
}

/// A burner lit or put out: the soft "whumpf" of gas catching.
Buffer whoosh(Noise& rng)
{
    Buffer b(samples(0.8));
    LowPass lp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = (t < 0.06 ? t / 0.06 : std::exp(-(t - 0.06) / 0.18));
        const double corner = 300 + 2200 * std::exp(-t / 0.12);
        b[i] += env * lp.step(rng.white(), corner);
    }
    thump(b, 0.01, 120, 60, 0.35, 0.08);
    normalise(b, 0.7);
    edges(b);
    return b;
}

/// The igniter's piezo: a sharp snap with a few sparks after it.
Buffer ignitionClick(Noise& rng)
{
    Buffer b(samples(0.25));
    click(b, rng, 0, 1.0, 0.002);
    strike(b, 0, 3400, 0.25, 0.01);
    for (int k = 0; k < 5; ++k)
        click(b, rng, 0.01 + rng.range(0, 0.09), rng.range(0.2, 0.5), 0.0006);
    normalise(b, 0.75);
    edges(b, 0.0002);
    return b;
}

/// The freezer spray opening: a short "pssht" with the valve's click.
Buffer sprayStart(Noise& rng)
{
    Buffer b(samples(0.45));
    click(b, rng, 0, 0.6, 0.0015);
    noiseBurst(b, rng, 0.004, 0.44, 2500, 12000, 0.9,
        [](double t) { return (t < 0.02 ? t / 0.02 : 1) * std::exp(-t / 0.15); });
    normalise(b, 0.6);
    edges(b);
    return b;
}

/// The freezer spraying (looped): an even cold hiss with a slight flutter.
Buffer sprayRun(Noise& rng)
{
    Buffer b(samples(2.2));
    LowPass lp;
    HighPass hp;
    LowPass slow;
    for (size_t i = 0; i < b.size(); ++i) {
        const double flutter = 0.85 + 0.15 * slow.step(rng.white() * 4, 9);
        b[i] = flutter * hp.step(lp.step(rng.white(), 11000), 3000);
    }
    Buffer out = loopify(b, 0.2);
    normalise(out, 0.35);
    return out;
}

/// A gas flame (looped): a soft roar that breathes.
Buffer flameSoft(Noise& rng)
{
    Buffer b(samples(2.4));
    LowPass lp, lp2;
    LowPass slow;
    for (size_t i = 0; i < b.size(); ++i) {
        const double breathe = 0.75 + 0.25 * slow.step(rng.white() * 5, 3);
        b[i] = breathe * lp2.step(lp.step(rng.white(), 900), 600);
    }
    Buffer out = loopify(b, 0.25);
    normalise(out, 0.4);
    return out;
}

/// Contents burning in the vessel (looped): a fuller roar with crackles.
Buffer flameStrong(Noise& rng)
{
    Buffer b(samples(2.4));
    LowPass lp;
    LowPass slow;
    for (size_t i = 0; i < b.size(); ++i) {
        const double breathe = 0.7 + 0.3 * slow.step(rng.white() * 5, 4);
        b[i] = 0.8 * breathe * lp.step(rng.white(), 1400);
    }
    for (double t = 0.01; t < 2.35; t += rng.range(0.02, 0.12))
        click(b, rng, t, rng.range(0.08, 0.3), rng.range(0.0005, 0.003));
    Buffer out = loopify(b, 0.25);
    normalise(out, 0.5);
    return out;
}

/// Debris swept off the bench: a brush stroke and a trickle of glass crumbs.
Buffer sweep(Noise& rng)
{
    Buffer b(samples(0.9));
    BandPass bp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        bp.tune(900 + 3000 * t, 1.2);
        const double env = std::sin(kPi * std::min(1.0, t / 0.6)) * (t < 0.6 ? 1 : 0);
        b[i] += 0.6 * env * bp.step(rng.white());
    }
    for (int k = 0; k < 9; ++k)
        glassTink(b, 0.25 + rng.range(0, 0.55), rng.range(2600, 4200), rng.range(0.05, 0.15), 0.04);
    normalise(b, 0.55);
    edges(b);
    return b;
}

/// The bench reset: an airy swoosh that settles into a bright rising arpeggio.
Buffer reset(Noise& rng)
{
    Buffer b(samples(1.4));
    BandPass bp;
    for (int i = 0; i < samples(0.6); ++i) {
        const double t = static_cast<double>(i) / kRate;
        bp.tune(500 + 4000 * t / 0.6, 2.0);
        const double env = std::sin(kPi * t / 0.6);
        b[i] += 0.5 * env * bp.step(rng.white());
    }
    const double notes[] = { 523.25, 659.25, 783.99, 1046.5 }; // C5 E5 G5 C6
    for (int k = 0; k < 4; ++k)
        chime(b, 0.28 + 0.08 * k, notes[k], 0.28, 0.35);
    normalise(b, 0.6);
    edges(b);
    return b;
}

/// Apparatus taken away without a report line: a soft falling "bloop".
Buffer removeSound(Noise& rng)
{
    Buffer b(samples(0.3));
    double phase = 0;
    for (int i = 0; i < samples(0.22); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = 720 * std::exp(-t * 7) + 160;
        phase += kTwoPi * f / kRate;
        b[i] += std::sin(kPi * std::min(1.0, t / 0.22)) * std::sin(phase);
    }
    noiseBurst(b, rng, 0, 0.12, 800, 5000, 0.08, [](double t) { return ad(t, 0.005, 0.03); });
    normalise(b, 0.35);
    edges(b);
    return b;
}

/// A new reaction's formula appears: a short two-note chime.
Buffer note(Noise&)
{
    Buffer b(samples(1.1));
    chime(b, 0, 880.0, 0.5, 0.3); // A5
    chime(b, 0.11, 1318.5, 0.45, 0.4); // E6
    normalise(b, 0.55);
    edges(b);
    return b;
}

/// Boiling contents (looped): a low simmer with bubbles breaking the surface.
Buffer boil(Noise& rng)
{
    const double len = 2.4;
    Buffer b(samples(len));
    LowPass lp;
    for (size_t i = 0; i < b.size(); ++i)
        b[i] += 0.25 * lp.step(rng.white(), 250);
    for (double t = 0; t < len - 0.08; t += rng.range(0.01, 0.07))
        bubble(b, t, rng.range(180, 650), rng.range(0.2, 0.6), rng.range(0.03, 0.08));
    Buffer out = loopify(b, 0.25);
    normalise(out, 0.5);
    return out;
}

/// A vessel bursting: the boom, the crack of the glass, then shards raining down.
Buffer explosion(Noise& rng)
{
    Buffer b(samples(2.0));
    thump(b, 0, 110, 32, 1.0, 0.35);
    LowPass lp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = ad(t, 0.004, 0.28);
        b[i] += 0.9 * env * lp.step(rng.white(), 200 + 3500 * std::exp(-t / 0.08));
    }
    click(b, rng, 0, 1.0, 0.004);
    for (int k = 0; k < 26; ++k) {
        const double at = 0.08 + rng.range(0, 1.1) * rng.range(0.3, 1);
        glassTink(b, at, rng.range(2200, 5200), rng.range(0.04, 0.14), rng.range(0.03, 0.08));
    }
    normalise(b, 0.9);
    edges(b, 0.0002, 0.05);
    return b;
}

/// A gas mixture detonating: a sharper, brighter bang with a short whoosh of flame.
Buffer gasExplosion(Noise& rng)
{
    Buffer b(samples(1.8));
    thump(b, 0, 160, 45, 1.0, 0.25);
    noiseBurst(b, rng, 0, 0.6, 120, 6000, 1.0, [](double t) { return ad(t, 0.002, 0.09); });
    noiseBurst(b, rng, 0.02, 0.9, 200, 1500, 0.5,
        [](double t) { return std::sin(kPi * std::min(1.0, t / 0.9)) * std::exp(-t * 2); });
    for (int k = 0; k < 18; ++k)
        glassTink(b, 0.06 + rng.range(0, 0.9), rng.range(2400, 5400), rng.range(0.04, 0.12), 0.05);
    normalise(b, 0.9);
    edges(b, 0.0002, 0.05);
    return b;
}

/// Hydrogen meeting the flame: the squeaky "pop" of the school test.
Buffer pop(Noise& rng)
{
    Buffer b(samples(0.3));
    noiseBurst(b, rng, 0, 0.12, 400, 6000, 0.8, [](double t) { return ad(t, 0.0008, 0.018); });
    double phase = 0;
    for (int i = 0; i < samples(0.12); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += kTwoPi * (1250 - 2500 * t) / kRate;
        b[i] += 0.6 * ad(t, 0.001, 0.03) * std::sin(phase);
    }
    thump(b, 0, 200, 90, 0.5, 0.04);
    normalise(b, 0.75);
    edges(b, 0.0002);
    return b;
}

/// A solid shaken out of the shelf's jar into a vessel.
Buffer addSolid(Noise& rng)
{
    Buffer b(samples(0.55));
    for (double t = 0; t < 0.42; t += rng.range(0.0015, 0.009)) {
        const double env = std::sin(kPi * t / 0.42);
        click(b, rng, t, env * rng.range(0.2, 0.8), rng.range(0.0004, 0.002));
    }
    noiseBurst(b, rng, 0, 0.45, 1500, 7000, 0.12,
        [](double t) { return std::sin(kPi * std::min(1.0, t / 0.45)); });
    normalise(b, 0.55);
    edges(b);
    return b;
}

/// A liquid poured from the shelf's bottle into a vessel: a short splash and glug.
Buffer addLiquid(Noise& rng)
{
    Buffer b(samples(0.6));
    noiseBurst(b, rng, 0, 0.35, 400, 3500, 0.35, [](double t) { return ad(t, 0.01, 0.12); });
    for (int k = 0; k < 6; ++k)
        bubble(b, 0.02 + 0.06 * k + rng.range(0, 0.02), rng.range(300, 650), 0.5, 0.06);
    normalise(b, 0.55);
    edges(b);
    return b;
}

/// A light tap: buttons and small confirmations.
Buffer tap(Noise& rng)
{
    Buffer b(samples(0.12));
    click(b, rng, 0, 0.4, 0.001);
    strike(b, 0, 1600, 0.5, 0.018);
    strike(b, 0, 2450, 0.2, 0.012);
    normalise(b, 0.45);
    edges(b, 0.0002);
    return b;
}

/// Something taken up (an apparatus from the drawer, an item from the shelf): a soft rising
/// "blip" with a breath of air, lighter than the tap and rising where removal falls.
Buffer pickUp(Noise& rng)
{
    Buffer b(samples(0.2));
    double phase = 0;
    const int n = samples(0.11);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = 420 + 520 * (1 - std::exp(-t * 30));
        phase += kTwoPi * f / kRate;
        b[i] += std::sin(kPi * static_cast<double>(i) / n) * std::sin(phase);
    }
    noiseBurst(b, rng, 0, 0.08, 1200, 6000, 0.12, [](double t) { return ad(t, 0.01, 0.025); });
    normalise(b, 0.4);
    edges(b);
    return b;
}

/// A drawer or a tray of the panel opening: a short slide of felt on wood and a soft stop.
Buffer slideOpen(Noise& rng)
{
    Buffer b(samples(0.34));
    BandPass bp;
    const int n = samples(0.22);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        bp.tune(500 + 1800 * t / 0.22, 1.5);
        b[i] += 0.7 * std::sin(kPi * t / 0.22) * bp.step(rng.white());
    }
    thump(b, 0.2, 260, 150, 0.35, 0.03);
    strike(b, 0.2, 820, 0.08, 0.025);
    normalise(b, 0.4);
    edges(b);
    return b;
}

/// A jar of a solid lifted from the shelf: its grains shift once with a dry little rattle.
Buffer pickUpSolid(Noise& rng)
{
    Buffer b(samples(0.26));
    for (double t = 0.02; t < 0.18; t += rng.range(0.004, 0.014)) {
        const double env = std::sin(kPi * (t - 0.02) / 0.16);
        click(b, rng, t, env * rng.range(0.15, 0.5), rng.range(0.0006, 0.0025));
    }
    strike(b, 0, 1150, 0.12, 0.03);
    normalise(b, 0.35);
    edges(b);
    return b;
}

/// A bottle of a liquid lifted from the shelf: the liquid sloshes once inside the glass.
Buffer pickUpLiquid(Noise& rng)
{
    Buffer b(samples(0.36));
    noiseBurst(b, rng, 0.01, 0.26, 250, 1400, 0.4,
        [](double t) { return std::sin(kPi * std::min(1.0, t / 0.26)) * std::exp(-t * 5); });
    bubble(b, 0.06, 260, 0.45, 0.07);
    bubble(b, 0.14, 340, 0.3, 0.06);
    strike(b, 0, 1250, 0.06, 0.03);
    normalise(b, 0.35);
    edges(b);
    return b;
}

/// A chemical's note opening: a page turned over, a quick airy "fwip" with a light flick.
Buffer pageTurn(Noise& rng)
{
    Buffer b(samples(0.22));
    BandPass bp;
    const int n = samples(0.14);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        bp.tune(1800 + 4200 * t / 0.14, 2.2);
        b[i] += std::pow(std::sin(kPi * t / 0.14), 2) * bp.step(rng.white());
    }
    click(b, rng, 0.125, 0.25, 0.002);
    normalise(b, 0.35);
    edges(b);
    return b;
}

using Maker = Buffer (*)(Noise&);

/// Seed from the name, the same on every compiler (std::hash is not).
uint64_t fnv1a(const std::string& s)
{
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s)
        h = (h ^ c) * 1099511628211ULL;
    return h;
}

const std::map<std::string, Maker>& sounds()
{
    static const std::map<std::string, Maker> table {
        { "mLeak", pourLiquid },
        { "mSLeak", pourSolid },
        { "mDrip", drip },
        { "mDip", dip },
        { "mStir", stir },
        { "mDrop", setDown },
        { "mDropHeater", metalDown },
        { "mIgn", whoosh },
        { "mIr", clank },
        { "mPreIgn", ignitionClick },
        { "mFrz", sprayStart },
        { "mFreeze", sprayRun },
        { "mFlame", flameSoft },
        { "mFlame2", flameStrong },
        { "mClear", sweep },
        { "mReset", reset },
        { "mDelete", removeSound },
        { "mAch", note },
        { "mBoil1", boil },
        { "mClink", clink },
        { "mExplode", explosion },
        { "mExplode2", gasExplosion },
        { "mPop", pop },
        { "Solid", addSolid },
        { "Liquid", addLiquid },
        { "te", tap },
        { "mPickUp", pickUp },
        { "mPickUp2", slideOpen },
        { "mPickUpSolid", pickUpSolid },
        { "mPickUpLiquid", pickUpLiquid },
        { "mNote", pageTurn },
    };
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: sndsynth <out-dir> <name>...\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::set<std::string> asked(argv + 2, argv + argc);
    int status = 0;
    for (const auto& [name, make] : sounds()) {
        if (!asked.count(name)) {
            std::fprintf(
                stderr, "sndsynth: %s is made here but not listed by the build\n", name.c_str());
            status = 1;
        }
    }
    for (const std::string& name : asked) {
        auto it = sounds().find(name);
        if (it == sounds().end()) {
            std::fprintf(stderr, "sndsynth: no recipe for %s\n", name.c_str());
            status = 1;
            continue;
        }
        Noise rng(fnv1a(name));
        const Buffer b = it->second(rng);
        if (!writeWav(dir + "/" + name + ".wav", b)) {
            std::fprintf(stderr, "sndsynth: cannot write %s/%s.wav\n", dir.c_str(), name.c_str());
            status = 1;
        }
    }
    return status;
}
