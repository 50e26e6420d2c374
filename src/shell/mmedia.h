#pragma once
// The sound player: one multimedia device per player, addressed by an alias made of
// the file's last three characters and the current minute.
#include <QString>
#include <functional>
#include <memory>

class Mmedia {
 public:
  Mmedia() = default;

  // Closes any open device, then opens sTheFile on a new one (wav, avi or mid).
  void mmOpen(const QString& sTheFile);
  void mmClose();
  void mmPause();
  void mmPlay();
  void mmStop();
  // Sent whether or not a device is open.
  void mmSeek(float nPosition);

  QString Filename() const;
  void setFilename(const QString& sTheFile);
  bool Wait() const;
  void setWait(bool bWaitValue);
  float Length() const;
  float Position() const;
  void setPosition(float nPosition);
  QString Status() const;

  const QString& alias() const { return sAlias; }

  // The minute of the hour that aliases take; tests fix it. An empty function
  // puts the clock back.
  static void setMinuteSource(std::function<int()> source);

 private:
  void send(const char* verb, const QString& arguments = {}) const;
  QString statusReply(const char* item) const;

  QString sAlias;
  QString sFilename;
  bool bWait = false;
};

// Reseeds the shared generator, then names one of `count` numbered wave files:
// base + the whole part of count * r + ".wav".
QString randomSoundFile(const QString& base, int count);

// The games' one-shot sounds (join, success, move): randomSoundFile played once
// with the flags 0x2011.
void playRandomSound(const QString& base, int count);

// The start jingle of the launcher and both game windows: a new player with Wait
// off, one of the four "login" files opened and played. The caller keeps the player.
std::unique_ptr<Mmedia> playStartJingle();
