// Running built programs.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Tries until the condition holds. The limit is generous: it is only there to end a failed test.
bool Eventually(const std::function<bool()>& condition);

// A path as one word of a shell command.
std::string Quoted(const std::filesystem::path& path);

// A missing file reads as empty.
std::string ReadFile(const std::filesystem::path& path);

class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A shell command in a session of its own, which ends with this object at the latest.
class Process {
 public:
  // A terminal, if one is named, controls the session and is its three standard streams.
  explicit Process(const std::string& command, const std::string& terminal = "");
  Process(const Process&) = delete;
  ~Process();

  void Signal(int signal) const;

  // The exit code, or minus the fatal signal, or nothing while it runs.
  std::optional<int> Result();

  // Waits for the result.
  std::optional<int> Finish();

 private:
  pid_t id_;
  std::optional<int> result_;
};

struct Outcome {
  std::optional<int> result;
  std::string output;
  std::string errors;
};

// Runs a shell command to its end, in a new empty folder.
Outcome RunCommand(const std::string& command);
