#pragma once
// A silent sound backend for tests: it installs itself for its lifetime and
// records every command text and one-shot call. Its clock stands still until
// advanced. Backends nest: destroying one puts back what was in use before it.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound.h"

namespace platform {

class RecordingSoundBackend : public SoundDevices {
 public:
  struct Entry {
    QString text;          // SoundCommand::text(), or "playSoundOnce <path> 0x<flags>"
    SoundCommand command;  // empty verb for a one-shot call
    int result = 0;        // the command's result; 1 / 0 whether a one-shot sound started
  };

  RecordingSoundBackend();
  ~RecordingSoundBackend() override;
  RecordingSoundBackend(const RecordingSoundBackend&) = delete;
  RecordingSoundBackend& operator=(const RecordingSoundBackend&) = delete;

  int command(const SoundCommand& command, QString* reply) override;
  bool playOnce(const QString& path, unsigned flags) override;

  const std::vector<Entry>& entries() const { return entries_; }
  QStringList log() const;
  void clear() { entries_.clear(); }
  int defaultSounds() const { return defaultSounds_; }
  void advance(std::int64_t ms) { now_ += ms; }

 protected:
  std::unique_ptr<SoundVoice> makeVoice(const QString& path) override;
  void defaultSound() override { ++defaultSounds_; }

 private:
  std::vector<Entry> entries_;
  std::int64_t now_ = 0;
  int defaultSounds_ = 0;
  SoundBackend* previous_ = nullptr;
};

}  // namespace platform
