/*
 * Plays named sounds with pan by running two QSoundEffects per voice, one on a left-only and one
 * on a right-only copy of the WAV. A play request looks up the copies, made at the first request
 * for that name, takes a voice from a pool, sets its gains and starts both halves. Voices stay in
 * the pool after their sound ends, and the clock decides when one may be used again. The handle
 * kept in a voice ties later stop and volume calls to it; reuse overwrites the handle, so an old
 * one then matches nothing.
 */
#include "platform/qt/cQtSound.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace {

constexpr int kVoicesPerSound = 4;
constexpr int kVoicesTotal = 48;

QtMessageHandler gPrevious = nullptr;

// Only warnings can be dropped, by a match in either the lowercased text or the category, which
// may be null. The rest goes to the handler that was installed before, or to Qt's default output
// while none is stored.
void filterMessages(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    const QString lower = msg.toLower();
    if (type == QtWarningMsg
        && (lower.contains(QLatin1String("audio device"))
            || lower.contains(QLatin1String("no audio"))
            || (ctx.category && QByteArray(ctx.category).startsWith("qt.multimedia"))))
        return;
    if (gPrevious)
        gPrevious(type, ctx, msg);
    else
        qt_message_output(type, ctx, msg);
}

} // namespace

bool cQtSound::splitChannels(
    const QString& in, const QString& leftOut, const QString& rightOut, qint64& millis)
{
    QFile f(in);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray all = f.readAll();
    if (all.size() < 44 || !all.startsWith("RIFF") || all.mid(8, 4) != "WAVE")
        return false;
    int channels = 0, rate = 0, bits = 0, format = 0;
    QByteArray data;
    qsizetype pos = 12;
    // Walks the chunks, since others may stand before or between the two needed here. A length
    // that runs past the end of the file ends the walk, so a lone data chunk that is cut off
    // leaves `data` empty and the file is refused.
    while (pos + 8 <= all.size()) {
        const QByteArray id = all.mid(pos, 4);
        const quint32 len = qFromLittleEndian<quint32>(all.constData() + pos + 4);
        const qsizetype body = pos + 8;
        if (body + static_cast<qsizetype>(len) > all.size())
            break;
        if (id == "fmt " && len >= 16) {
            format = qFromLittleEndian<quint16>(all.constData() + body);
            channels = qFromLittleEndian<quint16>(all.constData() + body + 2);
            rate = static_cast<int>(qFromLittleEndian<quint32>(all.constData() + body + 4));
            bits = qFromLittleEndian<quint16>(all.constData() + body + 14);
        } else if (id == "data") {
            data = all.mid(body, len);
        }
        // Chunks are padded to an even length: a 5-byte body at 20 puts the next chunk at 26.
        pos = body + len + (len & 1);
    }
    if (format != 1 || bits != 16 || (channels != 1 && channels != 2) || rate <= 0
        || data.isEmpty())
        return false;
    const qsizetype frames = data.size() / (2 * channels);
    millis = frames * 1000 / rate;
    auto write = [&](const QString& path, int side) {
        QByteArray out;
        out.resize(44 + frames * 4);
        char* o = out.data();
        auto put32 = [](char* p, quint32 v) { qToLittleEndian<quint32>(v, p); };
        auto put16 = [](char* p, quint16 v) { qToLittleEndian<quint16>(v, p); };
        memcpy(o, "RIFF", 4);
        // The RIFF size leaves out the first 8 bytes: 100 frames make a 444-byte file, with 436
        // here and 400 as the data length.
        put32(o + 4, static_cast<quint32>(36 + frames * 4));
        memcpy(o + 8, "WAVEfmt ", 8);
        put32(o + 16, 16);
        put16(o + 20, 1);
        put16(o + 22, 2);
        put32(o + 24, static_cast<quint32>(rate));
        put32(o + 28, static_cast<quint32>(rate * 4));
        put16(o + 32, 4);
        put16(o + 34, 16);
        memcpy(o + 36, "data", 4);
        put32(o + 40, static_cast<quint32>(frames * 4));
        const char* d = data.constData();
        for (qsizetype i = 0; i < frames; ++i) {
            int v = qFromLittleEndian<qint16>(d + i * 2 * channels);
            // Stereo is folded into one signal, so both files carry the same mix: samples 1000 and
            // 500 give 750. The sum is an int, which two 16-bit samples cannot overflow.
            if (channels == 2)
                v = (v + qFromLittleEndian<qint16>(d + i * 4 + 2)) / 2;
            put16(o + 44 + i * 4 + (side ? 2 : 0), static_cast<quint16>(static_cast<qint16>(v)));
            put16(o + 44 + i * 4 + (side ? 0 : 2), 0);
        }
        QFile w(path);
        return w.open(QIODevice::WriteOnly) && w.write(out) == out.size();
    };
    return write(leftOut, 0) && write(rightOut, 1);
}

void cQtSound::installWarningFilter()
{
    // A second installation would store filterMessages as its own predecessor, and it would then
    // call itself without end.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    gPrevious = qInstallMessageHandler(filterMessages);
}

cQtSound::cQtSound(const QString& soundDir, bool silent)
    : mDir(soundDir)
    , mSilent(silent)
{
    installWarningFilter();
    mClock.start();
    if (!mSilent)
        mSilent = QMediaDevices::audioOutputs().isEmpty();
}

// Defined here, where QSoundEffect is a complete type, as the voices' unique_ptrs need for
// deleting it.
cQtSound::~cQtSound() = default;

const cQtSound::Source& cQtSound::source(const QString& name)
{
    auto it = mSources.find(name);
    if (it != mSources.end())
        return it.value();
    Source s;
    if (!mSplitDir)
        mSplitDir = std::make_unique<QTemporaryDir>();
    const QString in = mDir + '/' + name + ".wav";
    if (mSplitDir->isValid()) {
        const QString l = mSplitDir->filePath(name + "_L.wav");
        const QString r = mSplitDir->filePath(name + "_R.wav");
        if (splitChannels(in, l, r, s.millis)) {
            s.ok = true;
            s.left = QUrl::fromLocalFile(l);
            s.right = QUrl::fromLocalFile(r);
        }
    }
    // A failed split is stored too, so a missing or unsuitable file is tried only once. The
    // reference holds until the next insertion into the hash.
    return mSources.insert(name, s).value();
}

cQtSound::Voice* cQtSound::voiceFor(const QString& name, const Source& s)
{
    const qint64 now = mClock.elapsed();
    Voice* oldest = nullptr;
    int same = 0;
    for (auto& v : mVoices) {
        if (v->name != name || v->loop)
            continue;
        ++same;
        if (v->busyUntil <= now)
            return v.get();
        if (!oldest || v->busyUntil < oldest->busyUntil)
            oldest = v.get();
    }
    // At either limit the voice of this sound that would end first is cut off and reused. If the
    // pool is full and holds no non-looping voice of this sound, `oldest` is null and play returns
    // 0.
    if (same >= kVoicesPerSound || static_cast<int>(mVoices.size()) >= kVoicesTotal) {
        if (oldest)
            oldest->left->stop(), oldest->right->stop();
        return oldest;
    }
    auto v = std::make_unique<Voice>();
    v->name = name;
    v->left = std::make_unique<QSoundEffect>();
    v->right = std::make_unique<QSoundEffect>();
    v->left->setSource(s.left);
    v->right->setSource(s.right);
    mVoices.push_back(std::move(v));
    return mVoices.back().get();
}

void cQtSound::applyGains(Voice& v)
{
    // Pan -1 ... 1 becomes an angle of 0 ... pi/2. The centre gives both sides about 0.707, and
    // the squares of the two gains always add up to the same power.
    const double theta = (std::clamp(v.pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const double g = std::clamp(v.volume, 0.0, 1.0) * mMaster;
    v.left->setVolume(static_cast<float>(g * std::cos(theta)));
    v.right->setVolume(static_cast<float>(g * std::sin(theta)));
}

int cQtSound::play(const std::string& name, double volume, double pan, bool loop)
{
    if (mSilent || mMaster <= 0)
        return 0;
    const QString n = QString::fromStdString(name);
    const Source& s = source(n);
    if (!s.ok)
        return 0;
    Voice* v = voiceFor(n, s);
    if (!v)
        return 0;
    v->handle = mNext++;
    v->loop = loop;
    v->volume = volume;
    v->pan = pan;
    // A 500 ms sound started at clock 1000 keeps its voice until 1550. For a loop this time does
    // not count: voiceFor passes over looping voices until stop clears the flag.
    v->busyUntil = mClock.elapsed() + s.millis + 50;
    const int loops = loop ? QSoundEffect::Infinite : 1;
    v->left->setLoopCount(loops);
    v->right->setLoopCount(loops);
    applyGains(*v);
    v->left->play();
    v->right->play();
    return v->handle;
}

void cQtSound::stop(int handle)
{
    // Stopped voices carry handle 0, so without this check a 0 returned by a failed play would
    // match them.
    if (handle <= 0)
        return;
    for (auto& v : mVoices)
        if (v->handle == handle) {
            v->left->stop();
            v->right->stop();
            v->loop = false;
            v->busyUntil = 0;
            v->handle = 0;
        }
}

void cQtSound::setVolumePan(int handle, double volume, double pan)
{
    if (handle <= 0)
        return;
    for (auto& v : mVoices)
        if (v->handle == handle) {
            v->volume = volume;
            v->pan = pan;
            applyGains(*v);
        }
}

void cQtSound::setMasterVolume(double volume)
{
    mMaster = std::clamp(volume, 0.0, 1.0);
    for (auto& v : mVoices)
        applyGains(*v);
}
