// Starts a program and times, from outside, how long it takes until its window shows its first
// painted frame on the X server; then closes it and reports its peak memory.
//
//   first_frame_probe [--title TEXT] [--timeout-ms N] [--keep-frames DIR] -- <program> [args...]
//
// Prints one line: "mapped_ms=<t> painted_ms=<t> max_rss_kb=<k> polls=<n>", the times counted from
// just before the program's process is created. Exit status 0 on success, 1 when the window did not
// appear or was not painted in time (or the program ended first), 2 on a usage error.
//
// How the window is found and judged, over one X connection polled about every millisecond:
// - the window is the window manager's client (_NET_CLIENT_LIST) whose _NET_WM_PID is the
//   program's process and, with --title, whose title (_NET_WM_NAME) is exactly TEXT, so that a
//   message box shown instead of the main window is not taken for it; "mapped" is the first poll
//   at which it is viewable;
// - "painted" is the first poll at which its image (read through shared memory, MIT-SHM) differs
//   from the image it showed when it became viewable in more than a tenth of its pixels. A Qt
//   window has no background of its own: until the program draws, it shows what lay beneath (a
//   plain colour), and Qt's first flush covers the whole window. When the first viewable image
//   already holds more than a few colours, the program drew before the first look and painted is
//   the mapped time.
// - --keep-frames writes every image read as a PPM file named after its time, to check the
//   judgement by eye.
// The program is closed as a user would close it (WM_DELETE_WINDOW), with SIGTERM and SIGKILL
// after a while, and reaped; the peak memory is its maximum resident set (ru_maxrss).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvola {
namespace {

constexpr long kPollIntervalNs = 1'000'000;
constexpr double kCloseWaitMs = 5000;
// A frame counts as drawn once more than this share of its pixels has changed.
constexpr double kChangedShareForPainted = 0.10;
// What lies beneath a window before it draws holds a colour or two; a drawn window far more.
constexpr std::size_t kColoursOfDrawnWindow = 8;
constexpr std::uint32_t kRgbMask = 0xFFFFFF;

struct ProbeOptions {
  std::optional<std::string> title;
  int timeoutMs = 20000;
  std::string keepFramesFolder;
  std::vector<char*> command;  // null-terminated for execvp
};

struct Measurement {
  double mappedMs = 0;
  double paintedMs = 0;
  int polls = 0;
};

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
};

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

void SleepOnePoll() {
  timespec interval{0, kPollIntervalNs};
  while (nanosleep(&interval, &interval) != 0 && errno == EINTR) {
  }
}

// Windows may vanish or change between two requests; such errors only mean "not readable now".
bool xRequestFailed = false;
int NoteXError(Display*, XErrorEvent*) {
  xRequestFailed = true;
  return 0;
}

std::optional<ProbeOptions> ParseOptions(int argc, char** argv) {
  ProbeOptions options;
  int index = 1;
  for (; index < argc; ++index) {
    const std::string_view argument = argv[index];
    if (argument == "--") {
      ++index;
      break;
    }
    if (index + 1 >= argc) return std::nullopt;
    if (argument == "--title") {
      options.title = argv[++index];
    } else if (argument == "--timeout-ms") {
      options.timeoutMs = std::atoi(argv[++index]);
      if (options.timeoutMs <= 0) return std::nullopt;
    } else if (argument == "--keep-frames") {
      options.keepFramesFolder = argv[++index];
    } else {
      return std::nullopt;
    }
  }
  if (index >= argc) return std::nullopt;
  options.command.assign(argv + index, argv + argc);
  options.command.push_back(nullptr);
  return options;
}

// Reads window images into a shared memory segment of the window's size, so that a look costs
// the X server a copy and no transfer.
class SharedImageReader {
 public:
  explicit SharedImageReader(Display* display) : display_(display) {}
  SharedImageReader(const SharedImageReader&) = delete;
  SharedImageReader& operator=(const SharedImageReader&) = delete;
  ~SharedImageReader() { Release(); }

  // The window's pixels into frame; false when they cannot be read.
  bool Read(Window window, int width, int height, Frame& frame) {
    if (!Fits(width, height) && !Allocate(width, height)) return false;
    xRequestFailed = false;
    if (!XShmGetImage(display_, window, image_, 0, 0, AllPlanes) || xRequestFailed) return false;
    frame.width = width;
    frame.height = height;
    frame.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
      std::memcpy(frame.pixels.data() + static_cast<std::ptrdiff_t>(y) * width,
                  image_->data + static_cast<std::ptrdiff_t>(y) * image_->bytes_per_line,
                  static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    }
    for (std::uint32_t& pixel : frame.pixels) pixel &= kRgbMask;
    return true;
  }

 private:
  bool Fits(int width, int height) const {
    return image_ != nullptr && image_->width == width && image_->height == height;
  }

  bool Allocate(int width, int height) {
    Release();
    const int screen = DefaultScreen(display_);
    image_ =
        XShmCreateImage(display_, DefaultVisual(display_, screen),
                        static_cast<unsigned>(DefaultDepth(display_, screen)), ZPixmap, nullptr,
                        &segment_, static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (image_ == nullptr) return false;
    if (image_->bits_per_pixel != 32 || image_->byte_order != LSBFirst) {
      std::fprintf(stderr, "first_frame_probe: the screen must have 32-bit pixels\n");
      Release();
      return false;
    }
    segment_.shmid = shmget(
        IPC_PRIVATE,
        static_cast<std::size_t>(image_->bytes_per_line) * static_cast<std::size_t>(image_->height),
        IPC_CREAT | 0600);
    if (segment_.shmid < 0) {
      Release();
      return false;
    }
    segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
    segment_.readOnly = False;
    // Marked for removal at once: the segment goes when the last user detaches, even after a crash.
    shmctl(segment_.shmid, IPC_RMID, nullptr);
    if (segment_.shmaddr == reinterpret_cast<char*>(-1)) {
      segment_.shmaddr = image_->data = nullptr;
      Release();
      return false;
    }
    xRequestFailed = false;
    attached_ = XShmAttach(display_, &segment_) && (XSync(display_, False), !xRequestFailed);
    if (!attached_) Release();
    return attached_;
  }

  void Release() {
    if (attached_) XShmDetach(display_, &segment_);
    attached_ = false;
    if (segment_.shmaddr != nullptr) shmdt(segment_.shmaddr);
    segment_ = XShmSegmentInfo{};
    if (image_ != nullptr) {
      image_->data = nullptr;  // the segment's, already detached
      XDestroyImage(image_);
    }
    image_ = nullptr;
  }

  Display* display_;
  XImage* image_ = nullptr;
  XShmSegmentInfo segment_{};
  bool attached_ = false;
};

class WindowWatcher {
 public:
  explicit WindowWatcher(Display* display)
      : display_(display),
        root_(DefaultRootWindow(display)),
        clientListAtom_(XInternAtom(display, "_NET_CLIENT_LIST", False)),
        pidAtom_(XInternAtom(display, "_NET_WM_PID", False)),
        nameAtom_(XInternAtom(display, "_NET_WM_NAME", False)),
        utf8Atom_(XInternAtom(display, "UTF8_STRING", False)),
        protocolsAtom_(XInternAtom(display, "WM_PROTOCOLS", False)),
        deleteWindowAtom_(XInternAtom(display, "WM_DELETE_WINDOW", False)),
        images_(display) {}

  // The managed window of the process with that title (if one is asked for), once the window
  // manager lists one.
  std::optional<Window> FindWindowOf(pid_t pid, const std::optional<std::string>& title) {
    for (Window window : ClientList()) {
      if (PidOf(window) == pid && (!title || TitleOf(window) == *title)) return window;
    }
    return std::nullopt;
  }

  // The window's image while it is viewable.
  std::optional<Frame> ViewableFrame(Window window) {
    XWindowAttributes attributes{};
    xRequestFailed = false;
    if (XGetWindowAttributes(display_, window, &attributes) == 0 || xRequestFailed ||
        attributes.map_state != IsViewable) {
      return std::nullopt;
    }
    Frame frame;
    if (!images_.Read(window, attributes.width, attributes.height, frame)) return std::nullopt;
    return frame;
  }

  void AskToClose(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocolsAtom_;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindowAtom_);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
  }

 private:
  // The raw items of a window property, and their size in bits (8, 16 or 32; 0 when absent).
  struct Property {
    int format = 0;
    std::vector<unsigned long> items32;
    std::string items8;
  };

  Property ReadProperty(Window window, Atom name, long length, Atom type) {
    Property property;
    Atom actualType = None;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, name, 0, length, False, type, &actualType,
                           &property.format, &count, &remaining, &data) != Success ||
        data == nullptr) {
      return {};
    }
    if (property.format == 32) {
      const auto* items = reinterpret_cast<const unsigned long*>(data);
      property.items32.assign(items, items + count);
    } else if (property.format == 8) {
      property.items8.assign(reinterpret_cast<const char*>(data), count);
    }
    XFree(data);
    return property;
  }

  std::vector<Window> ClientList() {
    std::vector<unsigned long> items =
        ReadProperty(root_, clientListAtom_, 4096, XA_WINDOW).items32;
    return std::vector<Window>(items.begin(), items.end());
  }

  std::optional<pid_t> PidOf(Window window) {
    const Property property = ReadProperty(window, pidAtom_, 1, XA_CARDINAL);
    if (property.items32.size() != 1) return std::nullopt;
    return static_cast<pid_t>(property.items32.front());
  }

  std::string TitleOf(Window window) {
    return ReadProperty(window, nameAtom_, 1024, utf8Atom_).items8;
  }

  Display* display_;
  Window root_;
  Atom clientListAtom_;
  Atom pidAtom_;
  Atom nameAtom_;
  Atom utf8Atom_;
  Atom protocolsAtom_;
  Atom deleteWindowAtom_;
  SharedImageReader images_;
};

double ChangedShare(const Frame& before, const Frame& now) {
  std::size_t changed = 0;
  for (std::size_t index = 0; index < now.pixels.size(); ++index) {
    if (before.pixels[index] != now.pixels[index]) ++changed;
  }
  return static_cast<double>(changed) / static_cast<double>(now.pixels.size());
}

bool HoldsManyColours(const Frame& frame) {
  std::array<std::uint32_t, kColoursOfDrawnWindow> seen{};
  std::size_t seenCount = 0;
  for (std::uint32_t pixel : frame.pixels) {
    bool known = false;
    for (std::size_t index = 0; index < seenCount && !known; ++index) known = seen[index] == pixel;
    if (known) continue;
    if (seenCount == seen.size()) return true;
    seen[seenCount++] = pixel;
  }
  return false;
}

void KeepFrame(const std::string& folder, double atMs, const Frame& frame) {
  char name[64];
  std::snprintf(name, sizeof name, "/frame-%09.3fms.ppm", atMs);
  FILE* file = std::fopen((folder + name).c_str(), "wb");
  if (file == nullptr) return;
  std::fprintf(file, "P6\n%d %d\n255\n", frame.width, frame.height);
  for (std::uint32_t pixel : frame.pixels) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                  static_cast<unsigned char>(pixel >> 8),
                                  static_cast<unsigned char>(pixel)};
    std::fwrite(rgb, 1, sizeof rgb, file);
  }
  std::fclose(file);
}

bool ProcessEnded(pid_t pid, int& status, rusage& usage) {
  return wait4(pid, &status, WNOHANG, &usage) == pid;
}

struct ProgramState {
  pid_t pid = 0;
  std::optional<Window> window;
  bool ended = false;
  int status = 0;
  rusage usage{};
};

// Polls until the program's window is viewable and drawn; nothing when the time runs out or the
// program ends first.
std::optional<Measurement> WatchStartup(WindowWatcher& watcher, double startMs,
                                        const ProbeOptions& options, ProgramState& program) {
  Measurement measurement;
  std::optional<Frame> blankFrame;
  while (NowMs() - startMs < options.timeoutMs) {
    ++measurement.polls;
    if (ProcessEnded(program.pid, program.status, program.usage)) {
      program.ended = true;
      return std::nullopt;
    }
    if (!program.window) program.window = watcher.FindWindowOf(program.pid, options.title);
    if (program.window) {
      const double lookMs = NowMs() - startMs;
      std::optional<Frame> frame = watcher.ViewableFrame(*program.window);
      if (frame) {
        if (!options.keepFramesFolder.empty()) KeepFrame(options.keepFramesFolder, lookMs, *frame);
        if (!blankFrame) measurement.mappedMs = lookMs;
        const bool sameSize =
            blankFrame && blankFrame->width == frame->width && blankFrame->height == frame->height;
        if (HoldsManyColours(*frame) ||
            (sameSize && ChangedShare(*blankFrame, *frame) > kChangedShareForPainted)) {
          measurement.paintedMs = lookMs;
          return measurement;
        }
        if (!sameSize) blankFrame = std::move(frame);
      }
    }
    SleepOnePoll();
  }
  return std::nullopt;
}

// Closes the window as the user would, then insists; returns once the program has been reaped.
void EndProgram(WindowWatcher& watcher, ProgramState& program) {
  if (program.window) watcher.AskToClose(*program.window);
  const double askedMs = NowMs();
  int signalsSent = 0;
  while (!ProcessEnded(program.pid, program.status, program.usage)) {
    const double waitedMs = NowMs() - askedMs;
    if (signalsSent == 0 && (!program.window || waitedMs > kCloseWaitMs)) {
      kill(program.pid, SIGTERM);
      ++signalsSent;
    } else if (signalsSent == 1 && waitedMs > 2 * kCloseWaitMs) {
      kill(program.pid, SIGKILL);
      ++signalsSent;
    }
    SleepOnePoll();
  }
}

std::string FailureText(const ProbeOptions& options, const ProgramState& program) {
  if (program.ended) return "the program ended before its window was painted";
  if (program.window) return "the window was not painted in time";
  if (options.title) {
    return "no window titled \"" + *options.title + "\" of the program appeared in time";
  }
  return "no window of the program appeared in time";
}

int Run(const ProbeOptions& options) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_frame_probe: cannot open the display\n");
    return 1;
  }
  if (!XShmQueryExtension(display)) {
    std::fprintf(stderr, "first_frame_probe: the X server lacks the MIT-SHM extension\n");
    XCloseDisplay(display);
    return 1;
  }
  fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
  XSetErrorHandler(NoteXError);

  std::optional<Measurement> measurement;
  ProgramState program;
  {
    WindowWatcher watcher(display);
    const double startMs = NowMs();
    program.pid = fork();
    if (program.pid < 0) {
      std::perror("first_frame_probe: fork");
      return 1;
    }
    if (program.pid == 0) {
      dup2(STDERR_FILENO, STDOUT_FILENO);  // standard output carries the probe's line only
      execvp(options.command[0], options.command.data());
      std::perror("first_frame_probe: exec");
      _exit(127);
    }
    measurement = WatchStartup(watcher, startMs, options, program);
    if (!program.ended) EndProgram(watcher, program);
  }
  XCloseDisplay(display);

  if (!measurement) {
    std::fprintf(stderr, "first_frame_probe: %s\n", FailureText(options, program).c_str());
    return 1;
  }
  std::printf("mapped_ms=%.1f painted_ms=%.1f max_rss_kb=%ld polls=%d\n", measurement->mappedMs,
              measurement->paintedMs, program.usage.ru_maxrss, measurement->polls);
  return 0;
}

}  // namespace
}  // namespace tarvola

int main(int argc, char** argv) {
  const std::optional<tarvola::ProbeOptions> options = tarvola::ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: first_frame_probe [--title TEXT] [--timeout-ms N] [--keep-frames DIR] "
                 "-- <program> [arguments...]\n");
    return 2;
  }
  return tarvola::Run(*options);
}
