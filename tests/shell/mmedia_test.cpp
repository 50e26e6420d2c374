/*
 * Runs the Mmedia player against a recording sound backend that logs each command text it
 * receives, with the command's fields and its result, so each test checks the exact strings a
 * player sends. The fixture pins the minute source that Mmedia reads when it builds a device
 * alias, so an alias is the file ending plus the minute, such as wav7. Tests cover opening by file
 * ending, what an open and a closed player send, status queries, two players sharing one alias,
 * paths holding quotes, and the start jingle and one-shot sounds drawn through a scripted random
 * source.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/sound.h"
#include "shell/mmedia.h"
#include "shell/modmain.h"
#include "support/recording_sound_backend.h"
#include "support/scripted_random.h"

using platform::RecordingSoundBackend;

namespace {

class MmediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Each mmOpen reads the minute through this lambda, so changing `minute` inside a test changes
    // the next alias, as the 42 and 0 cases show.
    Mmedia::setMinuteSource([this] { return minute; });
  }
  void TearDown() override {
    // Clears the source so no later test calls a lambda that captures this destroyed fixture.
    Mmedia::setMinuteSource({});
    Modmain::setAppPath(QString());
  }

  // A real wave file: 8000 Hz, mono, 8 bit, 800 samples (100 ms).
  QString wave(const QString& name) {
    const QString path = dir.filePath(name);
    QByteArray bytes = QByteArray::fromHex(
        "52494646" "44030000" "57415645"                      // RIFF, size, WAVE
        "666d7420" "10000000" "0100" "0100" "401f0000" "401f0000" "0100" "0800"  // fmt
        "64617461" "20030000");                               // data, 800 bytes
    // 0x80 is the midpoint of unsigned 8-bit samples, so the data is silence; 800 samples at 8000
    // Hz give the 100 ms that Length reports later.
    bytes.append(800, char(0x80));
    QFile f(path);
    // A failed open writes nothing but still returns the path, so such a failure only shows later,
    // at the device.
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return path;
  }

  QStringList log() const { return sound.log(); }

  QTemporaryDir dir;
  RecordingSoundBackend sound;
  int minute = 7;
};

}  // namespace

TEST_F(MmediaTest, OpenSendsTheCommandOfTheFileEnding) {
  struct Case {
    QString file;
    QString text;
  };
  // The alias keeps the ending's case as written ("Song.Wav" gives Wav7, "tune.MID" gives MID7),
  // the ending picks the device type, and a path with a blank is quoted in the text.
  const Case cases[] = {
      {"C:/x/a.wav", "Open C:/x/a.wav ALIAS wav7 TYPE Waveaudio wait"},
      {"C:/x/a b.wav", "Open \"C:/x/a b.wav\" ALIAS wav7 TYPE Waveaudio wait"},
      {"C:/x/Song.Wav", "Open C:/x/Song.Wav ALIAS Wav7 TYPE Waveaudio wait"},
      {"clip.avi", "Open clip.avi ALIAS avi7 TYPE AviVideo wait"},
      {"tune.MID", "Open tune.MID ALIAS MID7 TYPE Sequencer wait"},
  };
  for (const Case& c : cases) {
    sound.clear();
    Mmedia player;
    player.mmOpen(c.file);
    EXPECT_EQ(log(), QStringList{c.text});
    ASSERT_EQ(sound.entries().size(), 1u);
    EXPECT_EQ(sound.entries()[0].command.file, c.file) << "the path travels as a value";
  }
  minute = 42;
  Mmedia player;
  player.mmOpen("a.wav");
  EXPECT_EQ(player.alias(), "wav42");
  minute = 0;
  // A second open first closes the current device under its old alias, then opens under the new
  // minute: wav42 is closed and wav0 is opened.
  player.mmOpen("b.wav");
  EXPECT_EQ(log().mid(log().size() - 2),
            (QStringList{"Close wav42", "Open b.wav ALIAS wav0 TYPE Waveaudio wait"}));
}

TEST_F(MmediaTest, CommandsOfAnOpenAndAClosedPlayer) {
  Mmedia player;
  // Closed: only Seek goes out, with the empty alias.
  player.mmPlay();
  player.mmPause();
  player.mmStop();
  player.mmClose();
  // The double blank in the expected "Seek  to 1.5" is where the empty alias sits.
  player.mmSeek(1.5f);
  EXPECT_EQ(player.Length(), 0.0f);
  EXPECT_EQ(player.Position(), 0.0f);
  EXPECT_EQ(player.Status(), "");
  EXPECT_EQ(log(), QStringList{"Seek  to 1.5"});

  sound.clear();
  player.mmOpen("a.wav");
  player.mmPlay();
  player.setWait(true);
  // With wait set, Play appends "wait" to its command.
  player.mmPlay();
  player.mmPause();
  player.mmStop();
  player.mmSeek(0.1f);
  // setPosition goes out as a Seek, so it appears as "Seek wav7 to 1500".
  player.setPosition(1500.0f);
  player.mmClose();
  // The first close cleared the alias, so this one sends nothing and the log holds a single Close.
  player.mmClose();
  EXPECT_EQ(log(), (QStringList{"Open a.wav ALIAS wav7 TYPE Waveaudio wait", "Play wav7",
                                "Play wav7 wait", "Pause wav7", "Stop wav7", "Seek wav7 to 0.1",
                                "Seek wav7 to 1500", "Close wav7"}));
  EXPECT_EQ(player.alias(), "");
}

TEST_F(MmediaTest, UnsupportedEndingClosesTheDeviceAndOpensNothing) {
  Mmedia player;
  player.mmOpen(wave("a.wav"));
  EXPECT_TRUE(sound.isOpen("wav7"));
  // The mp3 ending closes wav7 and leaves the alias empty, so the following Play sends nothing and
  // only the Close follows the first Open.
  player.mmOpen("C:/music/song.mp3");
  player.mmPlay();
  EXPECT_EQ(log().mid(1), QStringList{"Close wav7"});
  EXPECT_EQ(player.alias(), "");
  EXPECT_EQ(sound.openCount(), 0u);
}

TEST_F(MmediaTest, StatusMembersReadTheDevice) {
  Mmedia player;
  player.mmOpen(wave("a.wav"));
  // Every getter sends a Status query, which is why the log below holds "length", "mode" and
  // "position" queries between the Play.
  EXPECT_EQ(player.Length(), 100.0f);
  EXPECT_EQ(player.Status(), "stopped");
  player.mmPlay();
  // Moves the backend's play clock on by 40 ms, which Position then reads back.
  sound.advance(40);
  EXPECT_EQ(player.Status(), "playing");
  EXPECT_EQ(player.Position(), 40.0f);
  EXPECT_EQ(player.Filename(), "") << "nothing sets the file name field";
  EXPECT_EQ(log().mid(1), (QStringList{"Status wav7 length", "Status wav7 mode", "Play wav7",
                                       "Status wav7 mode", "Status wav7 position"}));
  // A released player leaves its device open.
  minute = 8;
  { Mmedia released; released.setFilename(wave("b.WAV")); }
  EXPECT_TRUE(sound.isOpen("WAV8"));
}

TEST_F(MmediaTest, TwoPlayersOpenedInOneMinuteShareTheFirstDevice) {
  Mmedia first;
  Mmedia second;
  first.mmOpen(wave("login0.wav"));
  second.mmOpen(wave("login1.wav"));
  ASSERT_EQ(sound.entries().size(), 2u);
  EXPECT_EQ(sound.entries()[0].result, platform::SoundOk);
  // Both players ask for wav7 in the same minute; the second open fails with AliasInUse, yet the
  // second player keeps that alias and drives the first one's device.
  EXPECT_EQ(sound.entries()[1].result, platform::SoundAliasInUse);
  EXPECT_EQ(second.alias(), "wav7");
  second.mmPlay();
  EXPECT_EQ(first.Status(), "playing") << "the second player's play reached the first device";
  second.mmClose();
  EXPECT_FALSE(sound.isOpen("wav7"));
  EXPECT_EQ(first.Status(), "") << "the first player's device is gone";
  first.mmClose();
  EXPECT_EQ(log().back(), "Close wav7");
  // The second player's Close already removed wav7, so the first one's Close is answered with
  // UnknownAlias.
  EXPECT_EQ(sound.entries().back().result, platform::SoundUnknownAlias);
}

TEST_F(MmediaTest, QuotesAndBlanksInAPathCannotChangeTheCommand) {
  // The second name tries to slip its own ALIAS clause into the command; because the path travels
  // as a separate field, the open succeeds as wav7 and no "evil" device exists.
  for (const QString& name : {QStringLiteral("q\"uote.wav"),
                             QStringLiteral("x\" ALIAS evil TYPE Waveaudio wait \".wav")}) {
    sound.clear();
    const QString path = wave(name);
    Mmedia player;
    player.mmOpen(path);
    ASSERT_EQ(sound.entries().size(), 1u);
    EXPECT_EQ(sound.entries()[0].command.file, path);
    EXPECT_EQ(sound.entries()[0].result, platform::SoundOk) << name.toStdString();
    EXPECT_TRUE(sound.isOpen("wav7"));
    EXPECT_FALSE(sound.isOpen("evil"));
    EXPECT_EQ(player.Length(), 100.0f);
    player.mmClose();
  }
}

TEST_F(MmediaTest, StartJingleAndOneShotSoundsDrawAfterAReseed) {
  Modmain::setAppPath(dir.path());
  Modmain::FillSoundPaths();
  ASSERT_TRUE(QDir(dir.path()).mkdir("sound"));
  wave("sound/login3.wav");
  {
    platform::ScriptedRandom script({0.99});
    const auto jingle = playStartJingle();
    ASSERT_TRUE(jingle);
    EXPECT_FALSE(jingle->Wait());
    // "Rr" is one reseed and then one draw; the 0.99 draw lands on login3.wav, the only file
    // created.
    EXPECT_EQ(script.log(), "Rr");
    const QString file = dir.filePath("sound/login3.wav");
    EXPECT_EQ(log(), (QStringList{"Open " + file + " ALIAS wav7 TYPE Waveaudio wait", "Play wav7"}));
    EXPECT_EQ(jingle->Status(), "playing");
  }
  sound.clear();
  {
    // The picks match the draw times the count, rounded down: 0.5×2 gives together1, 0.999×6 gives
    // success5 and 0.0×10 gives move0.
    platform::ScriptedRandom script({0.5, 0.999, 0.0});
    playRandomSound(Modmain::SoundTogether, 2);
    playRandomSound(Modmain::SoundSuccess, 6);
    playRandomSound(Modmain::SoundMove, 10);
    EXPECT_EQ(script.log(), "RrRrRr");
  }
  EXPECT_EQ(log(), (QStringList{"playSoundOnce " + dir.filePath("sound/together1.wav") + " 0x2011",
                                "playSoundOnce " + dir.filePath("sound/success5.wav") + " 0x2011",
                                "playSoundOnce " + dir.filePath("sound/move0.wav") + " 0x2011"}));
  // None of the three files exists under sound/, so the backend counts three default sounds.
  EXPECT_EQ(sound.defaultSounds(), 3) << "missing files sound the default";
}
