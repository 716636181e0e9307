/*
 * Runs shell commands as child processes, each leading a session of its own, and polls for their
 * ends. The constructor forks: the parent keeps the id, and the child sets up signals, limits and
 * streams before it becomes the shell. Result collects the status without blocking, Finish repeats
 * it for up to a minute, and the destructor ends what still runs.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + 1min;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

std::string Quoted(const std::filesystem::path& path) {
  std::string word = "'";
  // A quote closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
  for (const char c : path.string()) word += c == '\'' ? "'\\''" : std::string(1, c);
  return word + "'";
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "vellichorium-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path_); }

Process::Process(const std::string& command, const std::string& terminal) : id_(fork()) {
  if (id_ < 0) throw std::runtime_error("cannot fork");
  if (id_ > 0) return;

  // Only a session leader can take a controlling terminal below. The new group also has the
  // child's id, which is what lets the destructor signal the whole group with -id_.
  setsid();
  // Whatever started the tests may have left signals ignored.
  for (int number = 1; number < NSIG; ++number) signal(number, SIG_DFL);
  const rlimit no_core_files = {};
  setrlimit(RLIMIT_CORE, &no_core_files);

  const int device = open(terminal.empty() ? "/dev/null" : terminal.c_str(), O_RDWR);
  dup2(device, STDIN_FILENO);
  if (!terminal.empty()) {
    ioctl(device, TIOCSCTTY, 0);
    dup2(device, STDOUT_FILENO);
    dup2(device, STDERR_FILENO);
  }
  execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
  // Reached only if the shell cannot be started. Unlike exit, it does not flush output buffers
  // copied from the parent.
  _exit(127);
}

Process::~Process() {
  if (Result()) return;
  kill(-id_, SIGTERM);
  if (!Finish()) kill(-id_, SIGKILL);
}

void Process::Signal(int signal) const { kill(id_, signal); }

std::optional<int> Process::Result() {
  int status = 0;
  // A child can be collected only once, so a stored result must prevent another wait. Exit code 3
  // gives 3, and death by SIGTERM gives -15.
  if (!result_ && waitpid(id_, &status, WNOHANG) == id_) {
    result_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return result_;
}

std::optional<int> Process::Finish() {
  Eventually([this] { return Result().has_value(); });
  return result_;
}

Outcome RunCommand(const std::string& command) {
  const TemporaryFolder folder;
  Process process("cd " + Quoted(folder.path()) + " && { " + command + "\n} >output 2>errors");
  // Braces evaluate from left to right, so the files are read after the wait.
  return {process.Finish(), ReadFile(folder.path() / "output"), ReadFile(folder.path() / "errors")};
}
