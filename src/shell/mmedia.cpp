/*
 * Drives sound through platform sound commands. Each Mmedia holds one device alias, set by mmOpen
 * and cleared by mmClose. Pause, play, stop and the status reads send nothing while no alias is
 * set. The alias's minute comes from a replaceable source so tests can fix it. The free functions
 * draw a numbered wave file at random for one-shot sounds and the start jingle.
 */
#include "shell/mmedia.h"

#include <QTime>

#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "shell/modmain.h"

namespace {

std::function<int()>& minuteSource() {
  static std::function<int()> source;
  return source;
}

int currentMinute() {
  // An empty source falls back to the wall clock's minute.
  return minuteSource() ? minuteSource()() : QTime::currentTime().minute();
}

float numberOf(const QString& reply) {
  return static_cast<float>(platform::numericPrefix(reply.toStdString()));
}

}  // namespace

void Mmedia::setMinuteSource(std::function<int()> source) { minuteSource() = std::move(source); }

void Mmedia::send(const char* verb, const QString& arguments) const {
  platform::sendSoundCommand({QLatin1String(verb), sAlias, arguments, {}});
}

void Mmedia::mmOpen(const QString& sTheFile) {
  // An open alias is closed first, so the old device is dropped even when the new file's ending is
  // refused below.
  if (!sAlias.isEmpty()) mmClose();
  // The type is matched in any case, but the alias keeps the ending as written: "tune.Wav" at
  // minute 7 gives type Waveaudio and alias "Wav7". An unknown ending returns with no alias.
  const QString ending = sTheFile.right(3);
  const QString upper = ending.toUpper();
  QString type;
  if (upper == QLatin1String("WAV")) {
    type = QStringLiteral("Waveaudio");
  } else if (upper == QLatin1String("AVI")) {
    type = QStringLiteral("AviVideo");
  } else if (upper == QLatin1String("MID")) {
    type = QStringLiteral("Sequencer");
  } else {
    return;
  }
  sAlias = ending + QString::number(currentMinute());
  // The path goes to the device as a value; its text form only shows in logs.
  platform::sendSoundCommand(
      {QStringLiteral("Open"), sAlias, QStringLiteral("TYPE ") + type + QStringLiteral(" wait"),
       sTheFile});
}

void Mmedia::mmClose() {
  if (sAlias.isEmpty()) return;
  send("Close");
  sAlias.clear();
  sFilename.clear();
}

void Mmedia::mmPause() {
  if (!sAlias.isEmpty()) send("Pause");
}

void Mmedia::mmPlay() {
  if (!sAlias.isEmpty()) send("Play", bWait ? QStringLiteral("wait") : QString());
}

void Mmedia::mmStop() {
  if (!sAlias.isEmpty()) send("Stop");
}

void Mmedia::mmSeek(float nPosition) { send("Seek", QStringLiteral("to ") + QString::fromStdString(platform::decimalText(nPosition))); }

QString Mmedia::Filename() const { return sFilename; }

void Mmedia::setFilename(const QString& sTheFile) { mmOpen(sTheFile); }

bool Mmedia::Wait() const { return bWait; }

void Mmedia::setWait(bool bWaitValue) { bWait = bWaitValue; }

QString Mmedia::statusReply(const char* item) const {
  QString reply;
  platform::sendSoundCommand({QStringLiteral("Status"), sAlias, QLatin1String(item), {}}, &reply);
  return reply;
}

// Length and Position take the leading number of the status reply. With no alias they give 0
// without sending anything.
float Mmedia::Length() const { return sAlias.isEmpty() ? 0.0f : numberOf(statusReply("length")); }

float Mmedia::Position() const {
  return sAlias.isEmpty() ? 0.0f : numberOf(statusReply("position"));
}

void Mmedia::setPosition(float nPosition) { mmSeek(nPosition); }

QString Mmedia::Status() const { return sAlias.isEmpty() ? QString() : statusReply("mode"); }

QString randomSoundFile(const QString& base, int count) {
  // The generator is reseeded before every draw. With count 4 and a draw of 0.6, the whole part of
  // 2.4 is 2, so the name is base followed by "2.wav".
  platform::sharedRandom().reseed();
  return base + QString::number(platform::wholePart(count * platform::sharedRandom().next())) +
         QStringLiteral(".wav");
}

void playRandomSound(const QString& base, int count) {
  platform::playSoundOnce(randomSoundFile(base, count), platform::SoundGameFlags);
}

std::unique_ptr<Mmedia> playStartJingle() {
  auto player = std::make_unique<Mmedia>();
  player->setWait(false);
  player->mmOpen(randomSoundFile(Modmain::SoundLogin, 4));
  player->mmPlay();
  return player;
}
