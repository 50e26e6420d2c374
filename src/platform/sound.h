#pragma once
// Sound devices driven by short commands addressed by alias, and a one-shot wave
// player. A file path always travels as a value beside the command, never inside a
// text that is parsed again, so no file name can change what a command does.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// One command to a sound device. Verbs: Open, Play, Close, Stop, Pause, Seek,
// Status (any letter case). Arguments by verb: Open "TYPE Waveaudio [wait]",
// Play "[wait]", Seek "to <ms>|to start|to end", Status "length|position|mode".
struct SoundCommand {
  QString verb;
  QString alias;
  QString arguments;
  QString file;  // Open only

  // The command as one text, for logs: "Open <file> ALIAS <alias> <arguments>" with
  // the file in double quotes when it holds a blank, else "<verb> <alias> <arguments>".
  QString text() const;
};

enum SoundResult : int {
  SoundOk = 0,
  SoundUnknownAlias,
  SoundAliasInUse,
  SoundFileNotFound,
  SoundBadFile,
  SoundUnsupportedType,
  SoundBadCommand,
  SoundOutOfRange,
};

// Flags of the one-shot call.
inline constexpr unsigned SoundAsync = 0x0001;
inline constexpr unsigned SoundNoDefault = 0x0002;
inline constexpr unsigned SoundNoStop = 0x0010;
inline constexpr unsigned SoundNoWait = 0x2000;
// What the games always pass: asynchronous, leave a playing sound alone, no wait.
inline constexpr unsigned SoundGameFlags = SoundAsync | SoundNoStop | SoundNoWait;  // 0x2011

// Sends a command to the installed backend. Status answers go to `reply`
// (milliseconds for length and position; "playing", "paused" or "stopped" for mode).
int sendSoundCommand(const SoundCommand& command, QString* reply = nullptr);

// Plays a wave file once and returns whether it started. Playback never blocks.
// With SoundNoStop a one-shot sound that is still playing is left alone and nothing
// starts; without it that sound stops. A missing or unplayable file gives the
// default sound (a short beep of the window system) unless SoundNoDefault is set.
bool playSoundOnce(const QString& path, unsigned flags);

// Length of a PCM wave file in milliseconds, read from its header (the sound
// library cannot tell it); nullopt when the file is no readable wave file.
std::optional<std::int64_t> waveLengthMs(const QString& path);

// What makes the noise of one device or one-shot sound.
class SoundVoice {
 public:
  virtual ~SoundVoice() = default;
  virtual void start() = 0;  // from the beginning of the file
  virtual void halt() = 0;
};

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  virtual int command(const SoundCommand& command, QString* reply) = 0;
  virtual bool playOnce(const QString& path, unsigned flags) = 0;
};

// The backend in use: the real one unless a test installed another.
SoundBackend& soundBackend();
// nullptr puts the real backend back. Returns the one it replaces (nullptr for
// the real one).
SoundBackend* setSoundBackend(SoundBackend* backend);

// The device rules shared by every backend: devices keyed by alias (an open on an
// alias in use fails; commands to an alias act on that device), their state and
// position kept on a millisecond clock, and the one-shot rules. Subclasses supply
// the voices. The voices can only start from the beginning, so a device played
// again after Pause or Seek sounds from the start while its position counts on.
class SoundDevices : public SoundBackend {
 public:
  using Clock = std::function<std::int64_t()>;
  // An empty clock uses a monotonic one.
  explicit SoundDevices(Clock clock = {});
  ~SoundDevices() override;

  int command(const SoundCommand& command, QString* reply) override;
  bool playOnce(const QString& path, unsigned flags) override;

  bool isOpen(const QString& alias) const;
  std::size_t openCount() const { return devices_.size(); }

 protected:
  // nullptr: the device is silent.
  virtual std::unique_ptr<SoundVoice> makeVoice(const QString& path) = 0;
  virtual void defaultSound() {}

 private:
  enum class State { Stopped, Playing, Paused };
  struct Device {
    QString path;
    std::int64_t length = 0;
    State state = State::Stopped;
    std::int64_t position = 0;   // at the last change of state
    std::int64_t startedAt = 0;  // clock when it began playing
    std::unique_ptr<SoundVoice> voice;
  };

  int open(const SoundCommand& command);
  int play(Device& device, const QStringList& args);
  int seek(Device& device, const QStringList& args);
  int status(const Device& device, const QStringList& args, QString* reply) const;
  std::int64_t positionOf(const Device& device) const;
  void halt(Device& device);

  Clock clock_;
  std::map<QString, Device> devices_;  // keyed by the alias in lower case
  std::unique_ptr<SoundVoice> oneShot_;
  std::int64_t oneShotEnd_ = 0;
};

}  // namespace platform
