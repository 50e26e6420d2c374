/*
 * Emulates a small text command set that opens, plays, seeks and queries wave files by alias, plus
 * a one-shot sound that is simply started. A device's length comes from its wave header, and its
 * position is worked out from a clock rather than from the audio output, so status answers do not
 * depend on playback. The sound itself goes through SoundVoice objects made by the backend. The
 * real backend wraps QSoundEffect; another can be installed, and sendSoundCommand and
 * playSoundOnce then use it.
 */
#include "platform/sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "platform/numbers.h"

namespace platform {

QString SoundCommand::text() const {
  // Example: verb Open, file "a b.wav", alias s and arguments "TYPE Waveaudio" give: Open "a
  // b.wav" ALIAS s TYPE Waveaudio. Other verbs give the verb, the alias and the arguments.
  QString out = verb + QLatin1Char(' ');
  if (verb.compare(QLatin1String("Open"), Qt::CaseInsensitive) == 0) {
    out += file.contains(QLatin1Char(' ')) ? QLatin1Char('"') + file + QLatin1Char('"') : file;
    out += QLatin1String(" ALIAS ");
  }
  out += alias;
  if (!arguments.isEmpty()) out += QLatin1Char(' ') + arguments;
  return out;
}

// ---- Wave header ----

std::optional<std::int64_t> waveLengthMs(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // A wave file starts with RIFF, a size and WAVE; chunks follow, each an id and a little-endian
  // size.
  char riff[12];
  if (file.read(riff, 12) != 12 || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0)
    return std::nullopt;
  std::int64_t bytesPerSecond = 0;
  char chunk[8];
  while (file.read(chunk, 8) == 8) {
    const std::int64_t size = qFromLittleEndian<quint32>(chunk + 4);
    const std::int64_t body = file.pos();
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      char fmt[16];
      if (size < 16 || file.read(fmt, 16) != 16) return std::nullopt;
      const std::uint16_t format = qFromLittleEndian<quint16>(fmt);
      const std::int64_t rate = qFromLittleEndian<quint32>(fmt + 4);
      const std::uint16_t blockAlign = qFromLittleEndian<quint16>(fmt + 12);
      // Integer PCM, float PCM or the extensible header that wraps them.
      if (format != 1 && format != 3 && format != 0xFFFE) return std::nullopt;
      // Bytes per second come from rate times block align: 44100 Hz with 4-byte blocks gives
      // 176400, so 176400 data bytes last 1000 ms.
      bytesPerSecond = rate * blockAlign;
      if (bytesPerSecond <= 0) return std::nullopt;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // A data chunk that comes before any fmt chunk gives no length.
      if (bytesPerSecond <= 0) return std::nullopt;
      // A header may claim more than the file holds (a cut file, a streamed one).
      const std::int64_t bytes = std::min<std::int64_t>(size, file.size() - body);
      return bytes * 1000 / bytesPerSecond;
    }
    // Chunk bodies are padded to an even length, so a size of 5 skips 6 bytes. A failed seek ends
    // the search with no length.
    if (!file.seek(body + size + (size & 1))) break;
  }
  return std::nullopt;
}

// ---- Devices ----

namespace {

std::int64_t monotonicMs() {
  // Started on first use; only differences between readings matter.
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return timer.elapsed();
}

bool is(const QString& word, const char* expected) {
  return word.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

QStringList words(const QString& text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

}  // namespace

// Without a clock the monotonic timer is used; a caller may pass its own.
SoundDevices::SoundDevices(Clock clock) : clock_(clock ? std::move(clock) : Clock(monotonicMs)) {}

SoundDevices::~SoundDevices() = default;

// Aliases are keyed in lower case, so they match in any case.
bool SoundDevices::isOpen(const QString& alias) const { return devices_.count(alias.toLower()) != 0; }

int SoundDevices::command(const SoundCommand& command, QString* reply) {
  if (reply) reply->clear();
  // Open comes before the lookup, since its alias does not exist yet.
  if (is(command.verb, "Open")) return open(command);
  const auto found = devices_.find(command.alias.toLower());
  if (found == devices_.end()) return SoundUnknownAlias;
  Device& device = found->second;
  const QStringList args = words(command.arguments);
  if (is(command.verb, "Play")) return play(device, args);
  if (is(command.verb, "Seek")) return seek(device, args);
  if (is(command.verb, "Status")) return status(device, args, reply);
  // Close, Stop and Pause take no arguments.
  if (!args.isEmpty()) return SoundBadCommand;
  if (is(command.verb, "Close")) {
    halt(device);
    devices_.erase(found);
    return SoundOk;
  }
  if (is(command.verb, "Stop")) {
    // The position is frozen from the clock before the voice stops.
    device.position = positionOf(device);
    halt(device);
    device.state = State::Stopped;
    return SoundOk;
  }
  if (is(command.verb, "Pause")) {
    if (device.state == State::Playing) {
      device.position = positionOf(device);
      halt(device);
      // Pausing at or past the end reports stopped rather than paused.
      device.state = device.position < device.length ? State::Paused : State::Stopped;
    }
    return SoundOk;
  }
  return SoundBadCommand;
}

int SoundDevices::open(const SoundCommand& command) {
  const QString key = command.alias.toLower();
  if (key.isEmpty()) return SoundBadCommand;
  if (devices_.count(key)) return SoundAliasInUse;
  const QStringList args = words(command.arguments);
  QString type;
  // Only "TYPE name" and "wait" are allowed; a TYPE at the end with no name is rejected.
  for (int i = 0; i < args.size(); ++i) {
    if (is(args[i], "TYPE") && i + 1 < args.size()) {
      type = args[++i];
    } else if (!is(args[i], "wait")) {
      return SoundBadCommand;
    }
  }
  // Only wave files are played here; other device types do not open.
  if (!is(type, "Waveaudio")) return SoundUnsupportedType;
  const QFileInfo info(command.file);
  if (!info.isFile()) return SoundFileNotFound;
  const auto length = waveLengthMs(command.file);
  if (!length) return SoundBadFile;
  Device device;
  device.path = command.file;
  device.length = *length;
  // makeVoice may give null; the device still opens, and its clock-based position still runs.
  device.voice = makeVoice(command.file);
  devices_.emplace(key, std::move(device));
  return SoundOk;
}

int SoundDevices::play(Device& device, const QStringList& args) {
  // "wait" is accepted but never blocks: the sound library gives no reliable end.
  if (args.size() > 1 || (args.size() == 1 && !is(args[0], "wait"))) return SoundBadCommand;
  const std::int64_t at = positionOf(device);
  // Play on a device that is still playing does not restart it.
  if (device.state == State::Playing && at < device.length) return SoundOk;
  // A device at its end plays again from the start.
  device.position = at < device.length ? at : 0;
  device.state = State::Playing;
  // From here positionOf adds elapsed clock time to position, capped at the length: position 200,
  // started at 1000, now 1500 and length 600 give 600.
  device.startedAt = clock_();
  if (device.voice) device.voice->start();
  return SoundOk;
}

int SoundDevices::seek(Device& device, const QStringList& args) {
  if (args.size() != 2 || !is(args[0], "to")) return SoundBadCommand;
  std::int64_t target;
  if (is(args[1], "start")) {
    target = 0;
  } else if (is(args[1], "end")) {
    target = device.length;
  } else {
    // A number reads as its rounded numeric prefix: "1500ms" seeks to 1500 and "abc" to 0.
    target = wholeNumber(numericPrefix(args[1].toStdString()));
    if (target < 0 || target > device.length) return SoundOutOfRange;
  }
  // Seeking always leaves the device stopped, even when it was playing.
  halt(device);
  device.state = State::Stopped;
  device.position = target;
  return SoundOk;
}

int SoundDevices::status(const Device& device, const QStringList& args, QString* reply) const {
  if (args.size() != 1) return SoundBadCommand;
  QString answer;
  if (is(args[0], "length")) {
    answer = QString::number(device.length);
  } else if (is(args[0], "position")) {
    answer = QString::number(positionOf(device));
  } else if (is(args[0], "mode")) {
    // A device still marked playing whose clock has run past the end reports stopped.
    const bool playing = device.state == State::Playing && positionOf(device) < device.length;
    answer = playing ? QStringLiteral("playing")
             : device.state == State::Paused ? QStringLiteral("paused")
                                              : QStringLiteral("stopped");
  } else {
    return SoundBadCommand;
  }
  // The reply is written only on success; command cleared it beforehand.
  if (reply) *reply = answer;
  return SoundOk;
}

std::int64_t SoundDevices::positionOf(const Device& device) const {
  if (device.state != State::Playing) return device.position;
  return std::min(device.length, device.position + (clock_() - device.startedAt));
}

void SoundDevices::halt(Device& device) {
  if (device.voice) device.voice->halt();
}

bool SoundDevices::playOnce(const QString& path, unsigned flags) {
  const std::int64_t now = clock_();
  // With SoundNoStop, a one-shot still within its length wins and nothing new plays.
  if ((flags & SoundNoStop) && oneShot_ && now < oneShotEnd_) return false;
  const auto length = QFileInfo(path).isFile() ? waveLengthMs(path) : std::nullopt;
  if (!length) {
    // A missing or unreadable file calls defaultSound unless SoundNoDefault is set.
    if (!(flags & SoundNoDefault)) defaultSound();
    return false;
  }
  // Only one one-shot sounds at a time: the previous one is halted first.
  if (oneShot_) oneShot_->halt();
  oneShot_ = makeVoice(path);
  oneShotEnd_ = now + *length;
  if (oneShot_) oneShot_->start();
  return true;
}

// ---- The real backend ----

namespace {

// One QSoundEffect, owned by a long-lived object so it lives as long as it plays
// even when the application goes down first.
class EffectVoice final : public SoundVoice {
 public:
  // The effect is a child of the owner. effect_ turns null once the owner is deleted, and from
  // then on each method does nothing.
  EffectVoice(const QString& path, QObject* owner) : effect_(new QSoundEffect(owner)) {
    effect_->setSource(QUrl::fromLocalFile(path));
  }
  ~EffectVoice() override {
    if (effect_) {
      effect_->stop();
      effect_->deleteLater();
    }
  }
  // Playing before the file has loaded is fine: the effect starts once it has.
  void start() override {
    if (effect_) effect_->play();
  }
  void halt() override {
    if (effect_) effect_->stop();
  }

 private:
  QPointer<QSoundEffect> effect_;
};

QPointer<QObject> effectOwner;

// The effects go while the application still stands; later their audio
// output cannot shut down cleanly.
void deleteEffects() { delete effectOwner.data(); }

class QtSoundBackend final : public SoundDevices {
 protected:
  std::unique_ptr<SoundVoice> makeVoice(const QString& path) override {
    // The owner is created once an application exists, as its child, and its deletion is
    // registered as a post routine; without an application no voice is made.
    if (!effectOwner && QCoreApplication::instance()) {
      effectOwner = new QObject(QCoreApplication::instance());
      qAddPostRoutine(deleteEffects);
    }
    if (!effectOwner) return nullptr;
    return std::make_unique<EffectVoice>(path, effectOwner);
  }
  void defaultSound() override {
    // Beeps only under a widget application.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
  }
};

SoundBackend* installed = nullptr;

SoundBackend& realBackend() {
  static QtSoundBackend backend;
  return backend;
}

}  // namespace

SoundBackend& soundBackend() { return installed ? *installed : realBackend(); }

// Passing nullptr puts the real backend back; the one replaced is returned.
SoundBackend* setSoundBackend(SoundBackend* backend) {
  SoundBackend* previous = installed;
  installed = backend;
  return previous;
}

int sendSoundCommand(const SoundCommand& command, QString* reply) {
  return soundBackend().command(command, reply);
}

bool playSoundOnce(const QString& path, unsigned flags) {
  return soundBackend().playOnce(path, flags);
}

}  // namespace platform
