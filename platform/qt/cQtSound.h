#pragma once
// Sound effects through Qt Multimedia, from the WAVs our synthesiser writes.
//
// QSoundEffect has no pan, so each sound is split once into a left-only and a right-only copy
// and a voice plays both with constant-power gains. Without an audio device nothing is made and
// nothing plays. A voice is reused once its sound's length has passed, never by asking
// `playing`, which without a device never returns to false.

#include "platform/qt/iSound.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

class QSoundEffect;

class cQtSound final : public iSound {
public:
    /// `soundDir` holds <name>.wav; `silent` forces silence (else: silent without a device).
    explicit cQtSound(const QString& soundDir, bool silent = false);
    ~cQtSound() override;

    int play(const std::string& name, double volume, double pan, bool loop) override;
    void stop(int handle) override;
    void setVolumePan(int handle, double volume, double pan) override;
    void setMasterVolume(double volume) override;
    double masterVolume() const override { return mMaster; }

    bool silent() const { return mSilent; }

    /// Writes a 16-bit PCM WAV (mono or stereo) as two stereo files, one with only the left
    /// channel sounding and one with only the right; `millis` gets its length. False for any
    /// other format or an unreadable file.
    static bool splitChannels(
        const QString& in, const QString& leftOut, const QString& rightOut, qint64& millis);

    /// Drops Qt Multimedia's "no audio device" warnings, passing every other message on.
    static void installWarningFilter();

private:
    struct Source {
        bool ok = false;
        QUrl left, right;
        qint64 millis = 0;
    };
    struct Voice {
        std::unique_ptr<QSoundEffect> left, right;
        QString name;
        qint64 busyUntil = 0;
        bool loop = false;
        int handle = 0;
        double volume = 1, pan = 0;
    };
    const Source& source(const QString& name);
    Voice* voiceFor(const QString& name, const Source& s);
    void applyGains(Voice& v);

    QString mDir;
    bool mSilent = false;
    double mMaster = 1;
    int mNext = 1;
    QElapsedTimer mClock;
    std::unique_ptr<QTemporaryDir> mSplitDir;
    QHash<QString, Source> mSources;
    std::vector<std::unique_ptr<Voice>> mVoices;
};
