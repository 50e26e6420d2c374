#pragma once
// A private X display (Xvfb, optionally with the openbox window manager) with the
// built game running on it, driven by XTest input as a player's mouse and keys
// would, and looked at through screenshots of the root window.
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

typedef struct _XDisplay Display;
struct _XImage;

namespace e2e {

struct TopWindow {
  unsigned long id = 0;
  QString title;
  QRect client;      // root coordinates
  QRect frame;       // client grown by the window manager's frame (the client without one)
};

class XSession {
 public:
  struct Options {
    QSize screen{1920, 1080};
    bool windowManager = false;
  };

  // How the game sees its program folder.
  enum class Folder { Writable, ReadOnly };
  explicit XSession(const Options& options);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Empty when the display is up; otherwise what went wrong.
  const QString& error() const { return error_; }

  // The program folder the game runs from: a copy of the built executable with
  // a link to the built sound folder, and whatever a test writes beside them.
  QString programFolder() const { return folder_.path(); }
  QString programFile(const QString& name) const { return folder_.filePath(name); }

  // Starts the game; false when it could not be started. A read-only folder is a
  // read-only mount of it in a mount namespace of the game's own (a plain
  // permission would not stop root), or, for other users, its permissions.
  bool startGame(Folder folder = Folder::Writable);
  bool gameRunning() const;
  qint64 gameProcessId() const;
  // Waits for the game to end by itself; its exit code, nullopt on timeout.
  std::optional<int> waitForGameExit(int timeoutMs = 15000);
  QString gameLog() const;

  // The game's visible top-level windows.
  std::vector<TopWindow> windows() const;
  std::optional<TopWindow> window(const QString& title) const;
  // Waits until `ready` holds of the windows; false on timeout. The timeouts are
  // generous for a slow machine running the sanitizer build; a wait ends as soon
  // as its condition holds.
  bool waitFor(const std::function<bool()>& ready, int timeoutMs = 15000) const;
  std::optional<TopWindow> waitForWindow(const QString& title, int timeoutMs = 15000) const;
  bool waitForWindowGone(const QString& title, int timeoutMs = 15000) const;
  // Waits until the titled window holds the keyboard focus. A window is mapped
  // before it takes the focus, so a key sent as soon as it shows can still reach
  // the window behind it.
  bool waitForFocus(const QString& title, int timeoutMs = 15000) const;

  // The smallest and largest client sizes a window asks its window manager for
  // (WM_NORMAL_HINTS); an empty size where it asks for none.
  struct SizeHints {
    QSize min;
    QSize max;
  };
  SizeHints sizeHints(unsigned long window) const;

  // Minimises a top-level window as its title bar's button would, and restores
  // it as a task bar would (a request to the window manager to activate it).
  void minimise(unsigned long window);
  void restore(unsigned long window);
  // Closes a top-level window as its close box would (a request to the window
  // manager, so only under one).
  void closeWindow(unsigned long window);

  // Input as a player gives it, in root coordinates.
  void moveTo(QPoint p);
  void click(QPoint p, int button = 1, int settleMs = 150);
  void drag(QPoint from, QPoint to, int button = 1);
  void key(const char* keysymName);
  // Lets the game work through what it was sent.
  void settle(int ms = 150) const;

  // The screen as it shows now, or the part of it in `area`.
  QImage screenshot() const;
  QImage screenshot(const QRect& area) const;

 private:
  void askWindowManager(unsigned long window, const char* message, long first, long second);

  QString error_;
  QTemporaryDir folder_;
  QProcess xvfb_;
  QProcess wm_;
  QProcess game_;
  Display* display_ = nullptr;
  // The whole screen through shared memory: a grab is a copy, not a transfer.
  _XImage* shared_ = nullptr;
  void* sharedInfo_ = nullptr;
  QString displayName_;
};

}  // namespace e2e
