/*
 * Wraps the shared sound devices so each command and one-shot play still runs through them, is
 * logged with its text and result, and plays through voices that do nothing.
 */
#include "support/recording_sound_backend.h"

namespace platform {
namespace {

class SilentVoice final : public SoundVoice {
 public:
  void start() override {}
  void halt() override {}
};

}  // namespace

// The base class reads time through this lambda, so its clock moves only when advance() is called;
// setSoundBackend hands back the backend it replaced, which is kept for the destructor.
RecordingSoundBackend::RecordingSoundBackend()
    : SoundDevices([this] { return now_; }), previous_(setSoundBackend(this)) {}

RecordingSoundBackend::~RecordingSoundBackend() {
  // Restores the earlier backend only while this one is still installed, so a backend installed
  // after this one stays in place.
  if (&soundBackend() == this) setSoundBackend(previous_);
}

int RecordingSoundBackend::command(const SoundCommand& command, QString* reply) {
  const int result = SoundDevices::command(command, reply);
  // Logged after the base call so the entry carries the real result.
  entries_.push_back({command.text(), command, result});
  return result;
}

bool RecordingSoundBackend::playOnce(const QString& path, unsigned flags) {
  const bool started = SoundDevices::playOnce(path, flags);
  entries_.push_back({QStringLiteral("playSoundOnce %1 0x%2").arg(path, QString::number(flags, 16)),
                      SoundCommand{}, started ? 1 : 0});
  return started;
}

QStringList RecordingSoundBackend::log() const {
  QStringList out;
  for (const Entry& e : entries_) out << e.text;
  return out;
}

std::unique_ptr<SoundVoice> RecordingSoundBackend::makeVoice(const QString&) {
  return std::make_unique<SilentVoice>();
}

}  // namespace platform
