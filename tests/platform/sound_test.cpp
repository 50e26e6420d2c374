/*
 * Tests the sound layer, which takes text commands addressed to aliases, and waveLengthMs, which
 * measures a wave file from its header. Each test builds wave files byte by byte in a temporary
 * directory. Most tests install a RecordingSoundBackend, which replaces the backend for its
 * lifetime, logs the commands it receives and runs a clock that advance moves, so positions and
 * modes can be checked without audio. send and status pass verb, alias, arguments and path to
 * sendSoundCommand as separate fields. Only the last test reaches the real backend.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <optional>

#include "platform/sound.h"
#include "support/recording_sound_backend.h"

using namespace platform;

namespace {

// Wave headers store numbers little-endian; these helpers produce the 4-byte and 2-byte fields.
QByteArray le32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

QByteArray le16(quint16 v) {
  QByteArray b(2, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

// Parameters for one test wave; format 1 is PCM in the wave format, so the defaults give 8000 Hz
// mono 16-bit PCM.
struct WaveSpec {
  quint16 format = 1;
  quint32 rate = 8000;
  quint16 channels = 1;
  quint16 bits = 16;
  int dataBytes = 16000;                 // 1000 ms at the defaults
  std::optional<quint32> claimedData{};  // a data size that lies
  QByteArray before{};                   // chunks between fmt and data
  bool fmtFirst = true;
};

QByteArray waveBytes(const WaveSpec& w) {
  // Block align is the number of bytes per frame: 1 channel x 16 bits / 8 = 2 at the defaults.
  // That makes the byte rate 16000, so 16000 data bytes last 1000 ms.
  const quint16 align = quint16(w.channels * w.bits / 8);
  const QByteArray fmt = "fmt " + le32(16) + le16(w.format) + le16(w.channels) + le32(w.rate) +
                         le32(w.rate * align) + le16(align) + le16(w.bits);
  // The data chunk's size field can be set to disagree with the number of bytes actually written.
  const QByteArray data = "data" + le32(w.claimedData.value_or(quint32(w.dataBytes))) +
                          QByteArray(w.dataBytes, '\0');
  // With fmtFirst false the data chunk comes first and the extra chunks are left out.
  const QByteArray body = w.fmtFirst ? fmt + w.before + data : data + fmt;
  // The RIFF size counts the WAVE tag plus all the chunks, which is everything after the size
  // field.
  return "RIFF" + le32(quint32(4 + body.size())) + "WAVE" + body;
}

class SoundTest : public ::testing::Test {
 protected:
  QString file(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    // The path is returned whether or not the file could be written.
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return path;
  }
  QString wave(const QString& name, const WaveSpec& spec = {}) {
    return file(name, waveBytes(spec));
  }
  static int send(const QString& verb, const QString& alias, const QString& args = {},
                  const QString& path = {}, QString* reply = nullptr) {
    // The path travels as its own field and is not spliced into the argument text.
    return sendSoundCommand({verb, alias, args, path}, reply);
  }
  static QString status(const QString& alias, const QString& item) {
    QString reply;
    // Only the reply text is kept; the return code is ignored.
    send("Status", alias, item, {}, &reply);
    return reply;
  }

  QTemporaryDir dir;
};

}  // namespace

TEST_F(SoundTest, WaveLengthComesFromTheHeader) {
  struct Case {
    const char* what;
    WaveSpec spec;
    std::optional<std::int64_t> ms;
  };
  // Worked: stereo 16-bit at 44100 Hz has 4-byte frames and 176400 bytes per second, so 88200
  // bytes last 500 ms. 8-bit mono at 8000 Hz is 8000 bytes per second, so 500 bytes are 62.5 ms
  // and come out as 62. A size claimed beyond the file, or the all-ones value, still gives the
  // length of the 1600 bytes present.
  const Case cases[] = {
      {"mono 16 bit", {}, 1000},
      {"stereo 44.1 kHz", {.rate = 44100, .channels = 2, .dataBytes = 88200}, 500},
      {"8 bit, part of a millisecond", {.bits = 8, .dataBytes = 500}, 62},
      {"float samples", {.format = 3, .bits = 32, .dataBytes = 3200}, 100},
      {"chunks before the data, odd size padded",
       {.dataBytes = 1600, .before = "LIST" + le32(3) + "abc" + '\0'}, 100},
      {"data size beyond the file", {.dataBytes = 1600, .claimedData = 0x7FFFFFF0u}, 100},
      {"streamed size", {.dataBytes = 1600, .claimedData = 0xFFFFFFFFu}, 100},
      {"compressed", {.format = 0x55}, std::nullopt},
      {"data before fmt", {.fmtFirst = false}, std::nullopt},
      {"no samples per second", {.rate = 0}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(waveLengthMs(wave("w.wav", c.spec)), c.ms) << c.what;
  // 30 bytes end inside the body of the fmt chunk.
  EXPECT_EQ(waveLengthMs(file("t.wav", waveBytes({}).left(30))), std::nullopt);
  EXPECT_EQ(waveLengthMs(file("n.wav", "not a wave file at all, only text")), std::nullopt);
  EXPECT_EQ(waveLengthMs(dir.filePath("missing.wav")), std::nullopt);
}

TEST_F(SoundTest, DevicesAreKeyedByAlias) {
  RecordingSoundBackend rec;
  const QString a = wave("a.wav");
  EXPECT_EQ(send("Open", "wav7", "TYPE Waveaudio wait", a), SoundOk);
  // Once the first Open takes the alias, a second Open under it fails whatever its file, and
  // verbs, type words and aliases are matched without regard to case.
  EXPECT_EQ(send("Open", "wav7", "TYPE Waveaudio wait", wave("b.wav")), SoundAliasInUse);
  EXPECT_EQ(send("open", "WAV7", "type waveaudio", a), SoundAliasInUse) << "names ignore case";
  EXPECT_EQ(send("Play", "wav8"), SoundUnknownAlias);
  EXPECT_EQ(send("Open", "wav8", "TYPE Waveaudio wait", dir.filePath("none.wav")),
            SoundFileNotFound);
  EXPECT_EQ(send("Open", "wav8", "TYPE Waveaudio wait", file("c.wav", "text")), SoundBadFile);
  // AviVideo is refused even with a valid wave file, and a directory path counts as not found
  // rather than as a bad file.
  EXPECT_EQ(send("Open", "avi8", "TYPE AviVideo wait", a), SoundUnsupportedType);
  EXPECT_EQ(send("Open", "wav8", "TYPE Waveaudio wait", dir.path()), SoundFileNotFound);
  EXPECT_EQ(send("Open", "wav8", "TYPE Waveaudio loud", a), SoundBadCommand);
  EXPECT_EQ(send("Play", "wav7", "loud"), SoundBadCommand);
  EXPECT_EQ(send("Jump", "wav7"), SoundBadCommand);
  // Of the eight Open commands so far, only the first reached the backend as an open.
  EXPECT_EQ(rec.openCount(), 1u);
  EXPECT_EQ(send("Close", "Wav7"), SoundOk);
  EXPECT_EQ(send("Close", "wav7"), SoundUnknownAlias);
  EXPECT_EQ(send("Open", "wav7", "TYPE Waveaudio wait", a), SoundOk);
  // The log keeps the text form of the command, with the alias placed after the path.
  EXPECT_EQ(rec.log().first(), "Open " + a + " ALIAS wav7 TYPE Waveaudio wait");
}

TEST_F(SoundTest, PositionAndModeFollowTheClock) {
  RecordingSoundBackend rec;
  send("Open", "w", "TYPE Waveaudio", wave("a.wav"));
  const auto state = [] { return status("w", "mode") + " " + status("w", "position"); };
  EXPECT_EQ(status("w", "length"), "1000");
  EXPECT_EQ(state(), "stopped 0");
  send("Play", "w");
  // advance moves the recorder's clock, and the position follows it only while playing.
  rec.advance(300);
  EXPECT_EQ(state(), "playing 300");
  send("Pause", "w");
  rec.advance(500);
  EXPECT_EQ(state(), "paused 300");
  send("Play", "w", "wait");  // never blocks
  rec.advance(200);
  // Paused at 300, the 500 ms that passed while paused do not count; playing again adds 200,
  // giving 500.
  EXPECT_EQ(state(), "playing 500");
  send("Play", "w");  // already playing: goes on
  rec.advance(100);
  EXPECT_EQ(state(), "playing 600");
  send("Stop", "w");
  EXPECT_EQ(state(), "stopped 600");
  send("Play", "w");
  rec.advance(5000);
  // Playing from 600 with 5000 ms to go stops at the 1000 ms length instead of running past it.
  EXPECT_EQ(state(), "stopped 1000");
  send("Pause", "w");  // a sound that has ended stays stopped: there is nothing to resume
  EXPECT_EQ(state(), "stopped 1000");
  send("Play", "w");  // at the end it starts again
  rec.advance(10);
  EXPECT_EQ(state(), "playing 10");
  EXPECT_EQ(send("Seek", "w", "to 750"), SoundOk);
  // Seek leaves the device stopped at the new position, even though it was playing.
  EXPECT_EQ(state(), "stopped 750");
  // Positions past the 1000 ms length are refused; "to end" and "to start" go to 1000 and 0.
  EXPECT_EQ(send("Seek", "w", "to 1001"), SoundOutOfRange);
  EXPECT_EQ(send("Seek", "w", "to end"), SoundOk);
  EXPECT_EQ(state(), "stopped 1000");
  EXPECT_EQ(send("Seek", "w", "to start"), SoundOk);
  EXPECT_EQ(state(), "stopped 0");
  EXPECT_EQ(send("Status", "w", "volume"), SoundBadCommand);
}

TEST_F(SoundTest, PathTravelsAsAValue) {
  RecordingSoundBackend rec;
  // The file name holds quotes and command words. Because the path is a separate field, none of it
  // is read as an alias or flag, and the device opens under wav1.
  const QString path = wave("x\" ALIAS evil TYPE Waveaudio wait \".wav");
  EXPECT_EQ(send("Open", "wav1", "TYPE Waveaudio wait", path), SoundOk);
  EXPECT_TRUE(rec.isOpen("wav1"));
  EXPECT_FALSE(rec.isOpen("evil"));
  EXPECT_EQ(status("wav1", "length"), "1000");
  // The log shows the text form, quoted because of the blanks.
  EXPECT_EQ(rec.log().first(), "Open \"" + path + "\" ALIAS wav1 TYPE Waveaudio wait");
}

TEST_F(SoundTest, OneShotHonoursItsFlags) {
  RecordingSoundBackend rec;
  const QString a = wave("a.wav");  // 1000 ms
  const QString b = wave("b.wav", {.dataBytes = 3200});  // 200 ms
  EXPECT_TRUE(playSoundOnce(a, SoundGameFlags));
  rec.advance(999);
  // a lasts 1000 ms, so at 999 ms b is refused under SoundGameFlags, and at 1000 ms, with a
  // finished, b plays.
  EXPECT_FALSE(playSoundOnce(b, SoundGameFlags)) << "a sound that plays is left alone";
  rec.advance(1);
  EXPECT_TRUE(playSoundOnce(b, SoundGameFlags));
  EXPECT_TRUE(playSoundOnce(a, SoundAsync)) << "without no-stop the new sound replaces it";
  rec.advance(1000);
  // A missing file fails, and under SoundGameFlags the backend is asked once for the default
  // sound; adding SoundNoDefault suppresses that request.
  EXPECT_FALSE(playSoundOnce(dir.filePath("none.wav"), SoundGameFlags));
  EXPECT_EQ(rec.defaultSounds(), 1);
  EXPECT_FALSE(playSoundOnce(dir.filePath("none.wav"), SoundGameFlags | SoundNoDefault));
  EXPECT_EQ(rec.defaultSounds(), 1);
  // The log records the path and the flag value of the first call in hexadecimal.
  EXPECT_EQ(rec.log().first(), "playSoundOnce " + a + " 0x2011");
  EXPECT_EQ(rec.entries()[1].result, 0);
}

TEST_F(SoundTest, RecordersNestAndRestore) {
  // Each recorder installs itself on construction and puts back the backend it replaced on
  // destruction, so nested recorders unwind in order.
  SoundBackend* real = &soundBackend();
  {
    RecordingSoundBackend outer;
    {
      RecordingSoundBackend inner;
      EXPECT_EQ(&soundBackend(), &inner);
      send("Play", "x");
      // Commands go only to the innermost recorder, and the outer one logs nothing.
      EXPECT_EQ(inner.log(), QStringList{"Play x"});
    }
    EXPECT_EQ(&soundBackend(), &outer);
    EXPECT_TRUE(outer.log().isEmpty());
  }
  EXPECT_EQ(&soundBackend(), real);
}

// The real backend must work without an audio device: it never waits on playback.
TEST_F(SoundTest, RealBackendPlaysWithoutBlocking) {
  const QString a = wave("a.wav");
  EXPECT_EQ(send("Open", "realwav", "TYPE Waveaudio wait", a), SoundOk);
  EXPECT_EQ(status("realwav", "length"), "1000");
  // With the real backend, Play with wait still returns at once, and the mode already reads
  // playing.
  EXPECT_EQ(send("Play", "realwav", "wait"), SoundOk);
  EXPECT_EQ(status("realwav", "mode"), "playing");
  EXPECT_EQ(send("Close", "realwav"), SoundOk);
  EXPECT_TRUE(playSoundOnce(a, SoundGameFlags));
  EXPECT_FALSE(playSoundOnce(dir.filePath("none.wav"), SoundGameFlags));
  // Let the sound library's loader thread finish before the application goes.
  QTest::qWait(100);
}
