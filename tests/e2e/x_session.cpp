/*
 * Starts a private Xvfb display, optionally with openbox, runs a copied build of the game on it,
 * then drives it with XTest input and inspects its windows and pixels. The constructor builds the
 * program folder, starts Xvfb and reads back its display number through a pipe, opens the display
 * and checks for XTest. If asked, it also starts openbox and waits until openbox owns the screen's
 * manager selection. Window queries walk the tree from the root and keep viewable windows whose
 * _NET_WM_PID is the game's process id; every wait polls one of these queries through waitFor.
 * Screenshots reuse a whole-screen shared-memory image made on the first grab. The destructor
 * stops the processes and releases that image.
 */
#include "e2e/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <csignal>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace e2e {
namespace {

// The game's path comes only from this variable; when it is unset the empty path is not executable
// and the constructor reports it.
QString gameExecutable() { return qEnvironmentVariable("QUORVA_GAME"); }

// A test that is killed (a timeout) takes its display and game with it.
void dieWithParent() { prctl(PR_SET_PDEATHSIG, SIGTERM); }

// Reads the display number Xvfb writes to its -displayfd pipe once it is ready.
std::optional<int> readDisplayNumber(int fd, int timeoutMs) {
  QByteArray text;
  QDeadlineTimer deadline(timeoutMs);
  while (!deadline.hasExpired()) {
    // One byte per wakeup: Xvfb writes the number followed by a newline, so reading stops exactly
    // at the line's end.
    pollfd p{fd, POLLIN, 0};
    // Waits at most the time left but at least 1 ms, so a deadline reached between checks never
    // hands poll a zero or negative timeout; a timeout or poll error loops back to the expiry
    // check.
    if (poll(&p, 1, static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))) <= 0) continue;
    char c;
    // End of file means Xvfb exited or closed its end without writing a full line.
    if (read(fd, &c, 1) != 1) break;
    // A line "99\n" yields 99; text that is not a number converts to 0.
    if (c == '\n') return text.toInt();
    text.append(c);
  }
  return std::nullopt;
}

// Reads up to 1024 four-byte units of the property as the requested type; the result is empty when
// the call fails or returns no data.
QByteArray property(Display* d, Window w, const char* name, Atom type) {
  Atom actualType;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  QByteArray out;
  if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1024, False, type, &actualType, &format,
                         &count, &after, &data) == Success &&
      data) {
    // Byte length is the item count times the item size, e.g. 5 items of format 8 give 5 bytes.
    out = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count * (format / 8)));
    // Xlib stores each format-32 item in a long, which is 8 bytes on 64-bit systems, so the items
    // are repacked as 4-byte values in host order.
    if (format == 32) {  // Xlib hands 32-bit items as longs
      out.clear();
      for (unsigned long i = 0; i < count; ++i) {
        const auto v = static_cast<quint32>(reinterpret_cast<unsigned long*>(data)[i]);
        out.append(reinterpret_cast<const char*>(&v), 4);
      }
    }
    XFree(data);
  }
  return out;
}

std::vector<quint32> cardinals(Display* d, Window w, const char* name) {
  const QByteArray bytes = property(d, w, name, XA_CARDINAL);
  // Whole 4-byte items only; an empty property gives an empty vector and the copy is skipped.
  std::vector<quint32> v(static_cast<std::size_t>(bytes.size() / 4));
  if (!v.empty()) memcpy(v.data(), bytes.constData(), v.size() * 4);
  return v;
}

// Depth 0 looks at the root's children, and recursion continues only while depth is below 2, so
// windows down to three levels under the root are examined. A match is not searched further, and
// unviewable windows are skipped along with their subtrees.
void collect(Display* d, Window w, qint64 pid, int depth, std::vector<TopWindow>& out) {
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  // A window that vanished between listing and querying makes this fail; its subtree is skipped.
  if (!XQueryTree(d, w, &root, &parent, &children, &n)) return;
  for (unsigned int i = 0; i < n; ++i) {
    const Window c = children[i];
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, c, &a) || a.map_state != IsViewable) continue;
    const auto pids = cardinals(d, c, "_NET_WM_PID");
    // Only the first item of _NET_WM_PID is compared with the game's process id.
    if (!pids.empty() && pids[0] == pid) {
      TopWindow t;
      t.id = c;
      t.title = QString::fromUtf8(property(d, c, "_NET_WM_NAME", XInternAtom(d, "UTF8_STRING", False)));
      int x = 0, y = 0;
      Window child;
      // The attributes' x and y are relative to the parent, which is a frame under a window
      // manager, so the origin is translated into root coordinates.
      XTranslateCoordinates(d, c, root, 0, 0, &x, &y, &child);
      t.client = QRect(x, y, a.width, a.height);
      const auto extents = cardinals(d, c, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
      // QRect::adjusted takes left, top, right, bottom while the extents come as left, right, top,
      // bottom. Extents {1,1,20,1} around a 640x480 client at (100,120) give a 642x501 frame at
      // (99,100).
      t.frame = extents.size() == 4 ? t.client.adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]),
                                                         int(extents[3]))
                                    : t.client;
      out.push_back(t);
    } else if (depth < 2) {
      collect(d, c, pid, depth + 1, out);  // a window manager's frame holds the client
    }
  }
  // The child list is allocated by Xlib and freed only after every child has been visited.
  if (children) XFree(children);
}

}  // namespace

// Each failure sets error_ and returns at once, so later steps never run; callers check error()
// before using the session.
XSession::XSession(const Options& options) {
  if (!folder_.isValid()) {
    error_ = "no temporary folder";
    return;
  }
  const QFileInfo game(gameExecutable());
  if (!game.isExecutable()) {
    error_ = "QUORVA_GAME does not name the built game: " + gameExecutable();
    return;
  }
  // The copied executable and the linked sound folder form the program folder that startGame runs
  // from and may make read-only.
  QFile::copy(game.filePath(), programFile("quorva"));
  QFile::link(game.dir().filePath("sound"), programFile("sound"));

  // The read end stays here; the write end becomes Xvfb's descriptor 3, the number given to
  // -displayfd.
  int fds[2];
  if (pipe(fds) != 0) {
    error_ = "no pipe";
    return;
  }
  const int writeEnd = fds[1];
  // The modifier runs in the forked child before exec, so dup2 only affects Xvfb.
  xvfb_.setChildProcessModifier([writeEnd] {
    dieWithParent();
    dup2(writeEnd, 3);
  });
  xvfb_.setStandardErrorFile(QProcess::nullDevice());
  xvfb_.start("Xvfb", {"-displayfd", "3", "-screen", "0",
                       QString("%1x%2x24").arg(options.screen.width()).arg(options.screen.height()),
                       "-nolisten", "tcp"});
  // Closing the parent's copy of the write end lets the read end see end of file if Xvfb dies, so
  // the wait below ends early instead of running its full 10 s.
  close(writeEnd);
  const auto number = readDisplayNumber(fds[0], 10000);
  close(fds[0]);
  if (!number) {
    error_ = "Xvfb did not start";
    return;
  }
  // Windows come and go while they are looked at; a vanished one is simply skipped.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  displayName_ = QString(":%1").arg(*number);
  display_ = XOpenDisplay(displayName_.toLatin1().constData());
  if (!display_) {
    error_ = "cannot open " + displayName_;
    return;
  }
  int event, errorBase, major, minor;
  // Every input method sends its events through XTest, so the session is unusable without it.
  if (!XTestQueryExtension(display_, &event, &errorBase, &major, &minor)) {
    error_ = "no XTest extension";
    return;
  }
  if (options.windowManager) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // openbox inherits the test's environment with DISPLAY pointed at the new server.
    env.insert("DISPLAY", displayName_);
    wm_.setProcessEnvironment(env);
    wm_.setChildProcessModifier(dieWithParent);
    wm_.start("openbox", {});
    // openbox owns the screen's manager selection once it is ready.
    const Atom selection = XInternAtom(display_, "WM_S0", False);
    // On timeout only error_ is set; the display stays open.
    if (!waitFor([&] { return XGetSelectionOwner(display_, selection) != None; }, 10000))
      error_ = "openbox did not start";
  }
}

// The game and openbox stop while the display still exists. The shared image is detached on the
// server before its memory is unmapped, and Xvfb stops last, after its connection is closed.
XSession::~XSession() {
  // Asks politely first, kills after 3 s, then gives the kill up to 1 s to be reaped.
  const auto stop = [](QProcess& p) {
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(3000)) p.kill();
    p.waitForFinished(1000);
  };
  stop(game_);
  stop(wm_);
  if (shared_) {
    auto* info = static_cast<XShmSegmentInfo*>(sharedInfo_);
    XShmDetach(display_, info);
    XDestroyImage(shared_);
    shmdt(info->shmaddr);
    delete info;
  }
  // Gives back the write permission a read-only start may have removed, so the temporary folder
  // and its contents can be deleted.
  QFile::setPermissions(programFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (display_) XCloseDisplay(display_);
  stop(xvfb_);
}

bool XSession::startGame(Folder folder) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", displayName_);
  env.insert("QT_QPA_PLATFORM", "xcb");
  // A fixed locale, with LANGUAGE and LC_ALL removed so they cannot override it.
  env.insert("LANG", "en_US.UTF-8");
  env.remove("LANGUAGE");
  env.remove("LC_ALL");
  // In the sanitizer build LeakSanitizer's own tracer crashes at exit among the
  // sound system's threads; addresses and undefined behaviour are still checked.
  env.insert("ASAN_OPTIONS", "detect_leaks=0");
  env.insert("QUORVA_TRACE", "1");
  // A Qt built for the system journal would send the progress lines there when
  // standard error is a file; they belong in the game's log.
  env.insert("QT_ASSUME_STDERR_HAS_CONSOLE", "1");
  game_.setProcessEnvironment(env);
  game_.setChildProcessModifier(dieWithParent);
  game_.setWorkingDirectory(programFolder());
  // Standard output and standard error share game.log in the program folder, which gameLog reads.
  game_.setProcessChannelMode(QProcess::MergedChannels);
  game_.setStandardOutputFile(programFile("game.log"));
  if (folder == Folder::Writable) {
    game_.start(programFile("quorva"), {});
  } else if (geteuid() == 0) {
    // In a private mount namespace, the script binds the folder onto itself, remounts that bind
    // read-only and then execs the game. The folder path is passed as $0 after the script.
    game_.start("unshare", {"--mount", "sh", "-c",
                            R"(mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$0/quorva")",
                            programFolder()});
  } else {
    // Owner read and execute only; the destructor restores write permission.
    QFile::setPermissions(programFolder(), QFile::ReadOwner | QFile::ExeOwner);
    game_.start(programFile("quorva"), {});
  }
  // True once the process has started within 5 s; no window need be shown yet.
  return game_.waitForStarted(5000);
}

bool XSession::gameRunning() const { return game_.state() == QProcess::Running; }

qint64 XSession::gameProcessId() const { return game_.processId(); }

std::optional<int> XSession::waitForGameExit(int timeoutMs) {
  if (!game_.waitForFinished(timeoutMs)) return std::nullopt;
  // A crash reports -1; otherwise the game's own exit code.
  return game_.exitStatus() == QProcess::NormalExit ? game_.exitCode() : -1;
}

QString XSession::gameLog() const {
  QFile log(programFile("game.log"));
  // Empty while the log has not been created or cannot be opened.
  return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

std::vector<TopWindow> XSession::windows() const {
  std::vector<TopWindow> out;
  // Nothing while the game is not running, so an exited game's stale windows are never reported.
  if (display_ && gameRunning()) collect(display_, DefaultRootWindow(display_), game_.processId(), 0, out);
  return out;
}

std::optional<TopWindow> XSession::window(const QString& title) const {
  // The first visible window in tree order whose title matches exactly.
  for (const TopWindow& w : windows())
    if (w.title == title) return w;
  return std::nullopt;
}

bool XSession::waitFor(const std::function<bool()>& ready, int timeoutMs) const {
  QDeadlineTimer deadline(timeoutMs);
  do {
    // Checks every 25 ms, and once more after the deadline, so a condition that came true during
    // the last sleep still counts.
    if (ready()) return true;
    QThread::msleep(25);
  } while (!deadline.hasExpired());
  return ready();
}

std::optional<TopWindow> XSession::waitForWindow(const QString& title, int timeoutMs) const {
  std::optional<TopWindow> found;
  // found holds the last check's result, so on timeout it is empty.
  waitFor([&] { return (found = window(title)).has_value(); }, timeoutMs);
  return found;
}

bool XSession::waitForWindowGone(const QString& title, int timeoutMs) const {
  return waitFor([&] { return !window(title); }, timeoutMs);
}

bool XSession::waitForFocus(const QString& title, int timeoutMs) const {
  return waitFor(
      [&] {
        const auto w = window(title);
        if (!w) return false;
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display_, &focus, &revert);
        // The focus may sit on a child of the top-level window.
        for (Window at = focus; at != None && at != PointerRoot;) {
          if (at == w->id) return true;
          Window root, parent, *children = nullptr;
          unsigned int n = 0;
          if (!XQueryTree(display_, at, &root, &parent, &children, &n)) return false;
          if (children) XFree(children);
          // The top level has been reached without meeting the game window.
          if (parent == root) return false;
          at = parent;
        }
        return false;
      },
      timeoutMs);
}

XSession::SizeHints XSession::sizeHints(unsigned long window) const {
  SizeHints out;
  XSizeHints hints{};
  long supplied = 0;
  // Fields without their flag, or no hints at all, stay as invalid sizes.
  if (!display_ || !XGetWMNormalHints(display_, window, &hints, &supplied)) return out;
  if (hints.flags & PMinSize) out.min = QSize(hints.min_width, hints.min_height);
  if (hints.flags & PMaxSize) out.max = QSize(hints.max_width, hints.max_height);
  return out;
}

void XSession::minimise(unsigned long window) {
  // Xlib's iconify helper sends the window manager the ICCCM change-state request; without a
  // window manager nothing may happen.
  XIconifyWindow(display_, window, static_cast<int>(DefaultScreen(display_)));
  XFlush(display_);
}

// A request about `window` to the window manager, as a pager or task bar sends
// it: the player's own.
void XSession::askWindowManager(unsigned long window, const char* message, long first, long second) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(display_, message, False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = first;
  e.xclient.data.l[1] = second;
  // Sent to the root with the redirect masks, which is where a window manager listens for these
  // requests.
  XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(display_);
}

// EWMH source indication for a pager, as opposed to 1 for an application.
constexpr long FromPager = 2;

void XSession::restore(unsigned long window) {
  // _NET_ACTIVE_WINDOW carries the source first and then the timestamp.
  askWindowManager(window, "_NET_ACTIVE_WINDOW", FromPager, CurrentTime);
}

void XSession::closeWindow(unsigned long window) {
  // _NET_CLOSE_WINDOW carries the timestamp first and then the source, so the order is the reverse
  // of restore.
  askWindowManager(window, "_NET_CLOSE_WINDOW", CurrentTime, FromPager);
}

void XSession::settle(int ms) const { QThread::msleep(static_cast<unsigned long>(ms)); }

void XSession::moveTo(QPoint p) {
  // Screen -1 means the current screen; coordinates are root coordinates.
  XTestFakeMotionEvent(display_, -1, p.x(), p.y(), CurrentTime);
  XFlush(display_);
  settle(30);
}

void XSession::click(QPoint p, int button, int settleMs) {
  moveTo(p);
  // Press, hold for 40 ms, release, then wait settleMs so the game can act on the click.
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), True, CurrentTime);
  XFlush(display_);
  settle(40);
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), False, CurrentTime);
  XFlush(display_);
  settle(settleMs);
}

void XSession::drag(QPoint from, QPoint to, int button) {
  moveTo(from);
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), True, CurrentTime);
  XFlush(display_);
  settle(60);
  // In steps, as a hand moves, so the game sees the drag on its way.
  constexpr int Steps = 8;
  // The points run from the first to the eighth step, and QPoint division rounds: (100,0)*1/8
  // becomes (13,0), and step 8 lands exactly on to.
  for (int i = 1; i <= Steps; ++i) moveTo(from + (to - from) * i / Steps);
  settle(60);
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), False, CurrentTime);
  XFlush(display_);
  settle();
}

void XSession::key(const char* keysymName) {
  // Keysym names such as "F2" or "Return" become the keycode of the display's current keyboard
  // map.
  const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysymName));
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XFlush(display_);
  settle(30);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XFlush(display_);
  settle();
}

QImage XSession::screenshot() const {
  if (!display_) return {};
  XWindowAttributes a;
  XGetWindowAttributes(display_, DefaultRootWindow(display_), &a);
  return screenshot(QRect(0, 0, a.width, a.height));
}

QImage XSession::screenshot(const QRect& area) const {
  // An empty area or a missing display gives a null image.
  if (!display_ || area.isEmpty()) return {};
  const Window root = DefaultRootWindow(display_);
  // The shared image is created lazily inside a const method, so the members are written through a
  // cast.
  auto* self = const_cast<XSession*>(this);
  // Tried on each grab until setup succeeds; while shared_ stays null, grabs use plain XGetImage.
  if (!shared_ && XShmQueryExtension(display_)) {
    XWindowAttributes a;
    XGetWindowAttributes(display_, root, &a);
    auto* info = new XShmSegmentInfo{};
    // Sized to the whole root window, not to the area, so the same image serves any later area.
    XImage* image = XShmCreateImage(display_, a.visual, static_cast<unsigned>(a.depth), ZPixmap, nullptr, info,
                                    static_cast<unsigned>(a.width), static_cast<unsigned>(a.height));
    if (image) {
      // Owner-only segment of bytes_per_line times height bytes.
      info->shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
      info->shmaddr = image->data = static_cast<char*>(shmat(info->shmid, nullptr, 0));
      info->readOnly = False;
      // shmat returns (char*)-1 on failure; the image is kept only if the segment exists, is
      // mapped and the server attached it.
      if (info->shmid >= 0 && info->shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display_, info)) {
        // Ensures the server has attached the segment before it is marked for removal.
        XSync(display_, False);
        shmctl(info->shmid, IPC_RMID, nullptr);  // goes when both sides detach
        self->shared_ = image;
        self->sharedInfo_ = info;
      }
    }
  }
  XImage* x = nullptr;
  bool fromShared = false;
  // A shared grab always copies the whole screen from (0,0); a plain grab fetches only the area.
  if (shared_ && XShmGetImage(display_, root, shared_, 0, 0, AllPlanes)) {
    x = shared_;
    fromShared = true;
  } else {
    x = XGetImage(display_, root, area.x(), area.y(), static_cast<unsigned>(area.width()),
                  static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
  }
  if (!x) return {};
  // Pixels are offset by the area's corner only in the whole-screen image; a plain grab already
  // starts at the area's corner.
  const QPoint origin = fromShared ? area.topLeft() : QPoint(0, 0);
  const int width = area.width();
  QImage out(width, area.height(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    // 32 bits per pixel with 0xRRGGBB masks already matches Format_RGB32, so words are copied with
    // alpha forced opaque.
    if (x->bits_per_pixel == 32 && x->red_mask == 0xFF0000 && x->green_mask == 0xFF00 && x->blue_mask == 0xFF) {
      const auto* from = reinterpret_cast<const quint32*>(x->data + std::ptrdiff_t(origin.y() + y) * x->bytes_per_line) +
                         origin.x();
      for (int i = 0; i < width; ++i) line[i] = from[i] | 0xFF000000u;
    } else {
      for (int i = 0; i < width; ++i) {
        const unsigned long p = XGetPixel(x, origin.x() + i, origin.y() + y);
        // Other layouts go pixel by pixel, shifting the masked channels down by 16, 8 and 0 bits.
        line[i] = qRgb(int((p & x->red_mask) >> 16), int((p & x->green_mask) >> 8), int(p & x->blue_mask));
      }
    }
  }
  // The shared image is kept for the next grab; a plain grab's image is freed here.
  if (!fromShared) XDestroyImage(x);
  return out;
}

}  // namespace e2e
