// Running the DOS programs in DOSBox, out of sight or on a desktop that a test can watch.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/process.h"
#include "tests/support/scripted_machine.h"

// An X server the size of a screen in mode 12h.
class Desktop {
 public:
  Desktop();

  // Assignments that send a shell command to this desktop.
  std::string Environment() const;

  // Key names as xdotool has them, separated by blanks.
  void Press(const std::string& keys) const;

  // Waits until every pixel is as the scene's cells and palette have it.
  testing::AssertionResult Shows(const ScriptedMachine::Scene& scene) const;

  // Follows a piece from banner to credits, pressing each page's key.
  testing::AssertionResult ReadThrough(const Scenes& scenes) const;

 private:
  std::string FirstWrongCell(const ScriptedMachine::Scene& scene) const;

  TemporaryFolder folder_;
  Process server_;
  std::string font_;
};

// One run of one DOS command, on a PC that starts as untidy as DOS allows.
class EmulatedPc {
 public:
  struct Setup {
    std::string command;
    std::optional<std::string> input = {};  // the contents of the file INPUT
    std::string adapter = "svga_s3";
    const Desktop* desktop = nullptr;
  };

  explicit EmulatedPc(const Setup& setup);

  // Waits for the end and gives the exit code, with 2 for all codes above 1. It is a test failure
  // if the video mode, the break checking or an interrupt vector has not been restored.
  std::optional<int> Finish();

  // What the command left on the text screen, as one line.
  std::string Screen() const { return File("SCREEN"); }

  std::string File(const std::string& name) const { return ReadFile(folder_.path() / name); }

 private:
  TemporaryFolder folder_;
  std::optional<Process> emulator_;
};
