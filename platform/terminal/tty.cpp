#include "platform/terminal/tty.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace terminal::tty {
namespace {

constexpr std::string_view kOpenScreen = "\x1b[?1049h\x1b[0m\x1b[?25l";
constexpr std::string_view kCloseScreen = "\x1b[0m\x1b[?25h\x1b[?1049l";

constexpr int kForever = -1;
constexpr int kStallMilliseconds = 2000;

// The signal handlers share this state, so it changes only under a SignalBlock.
int device = -1;
termios found_modes;
bool is_held = false;
bool wants_screen = false;

std::atomic<bool> is_spoiled = false;

class SignalBlock {
 public:
  SignalBlock() {
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &previous_);
  }
  ~SignalBlock() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_;
};

// Nothing may wait for ever under a SignalBlock, or a stalled terminal would make us unkillable.
bool WaitForRoom(int descriptor, int milliseconds) {
  pollfd room = {descriptor, POLLOUT, 0};
  return poll(&room, 1, milliseconds) > 0;
}

void Hold() {
  // A background job stops here until `fg`, before it can mistake the shell's modes for its own.
  tcdrain(device);
  if (wants_screen) WaitForRoom(STDOUT_FILENO, kForever);

  const SignalBlock block;
  if (is_held || tcgetattr(device, &found_modes) != 0) return;
  termios modes = found_modes;
  modes.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON);  // Enter stays 13, and Ctrl-S is just a key
  modes.c_lflag &= ~(ICANON | ECHO | IEXTEN);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(device, TCSANOW, &modes);
  if (wants_screen) WriteAll(STDOUT_FILENO, kOpenScreen);
  is_held = true;
  is_spoiled = true;
}

void GiveBack() {
  const SignalBlock block;
  if (!is_held) return;
  tcsetattr(device, TCSANOW, &found_modes);
  if (wants_screen && WaitForRoom(STDOUT_FILENO, kStallMilliseconds)) {
    WriteAll(STDOUT_FILENO, kCloseScreen);
  }
  is_held = false;
}

void SwitchScreen(bool open) {
  if (open == wants_screen) return;
  WaitForRoom(STDOUT_FILENO, kForever);

  const SignalBlock block;
  if (is_held) WriteAll(STDOUT_FILENO, open ? kOpenScreen : kCloseScreen);
  wants_screen = open;
  is_spoiled = true;
}

void SetHandler(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART | SA_NODEFER;  // so that a handler can raise its own signal
  sigaction(signal, &action, nullptr);
}

bool IsIgnored(int signal) {
  struct sigaction action = {};
  sigaction(signal, nullptr, &action);
  return action.sa_handler == SIG_IGN;
}

// Gives the terminal back and lets the signal take its course. Only a suspension returns from that.
void StandAside(int signal) {
  const int interrupted_errno = errno;
  GiveBack();
  SetHandler(signal, SIG_DFL);
  raise(signal);
  SetHandler(signal, StandAside);
  Hold();
  errno = interrupted_errno;
}

}  // namespace

void Borrow() {
  // A write that fails is then reported like any other failure.
  SetHandler(SIGPIPE, SIG_IGN);
  SetHandler(SIGXFSZ, SIG_IGN);

  // Even when input is redirected, typing must not echo into the picture.
  device = isatty(STDIN_FILENO) ? STDIN_FILENO : STDOUT_FILENO;
  if (!isatty(device)) return;

  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) {
    if (!IsIgnored(signal)) SetHandler(signal, StandAside);
  }
  SetHandler(SIGWINCH, [](int) { is_spoiled = true; });
  std::atexit(GiveBack);
  Hold();
}

void OpenScreen() { SwitchScreen(true); }

void CloseScreen() { SwitchScreen(false); }

bool WasScreenSpoiled() { return is_spoiled.exchange(false); }

WindowSize Size() {
  winsize size = {};
  ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
  // A serial line does not know its size.
  if (size.ws_col == 0 || size.ws_row == 0) return {kScreenColumns, kScreenRows};
  return {size.ws_col, size.ws_row};
}

void DiscardInput() { tcflush(device, TCIFLUSH); }

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(written);
    } else if (errno == EAGAIN) {  // another program has left the descriptor non-blocking
      WaitForRoom(descriptor, kForever);
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace terminal::tty
