// Runs of the built terminal programs: what only a real process and a real terminal can show.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <set>
#include <span>
#include <thread>

#include "tests/support/process.h"
#include "tests/support/project.h"
#include "tests/support/scripted_machine.h"
#include "tests/support/terminal_window.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

std::string Program(const std::string& piece) { return Quoted(kBuildFolder / "bin" / piece); }

// Gives the text that a program is expected to write when its output is redirected, with an empty
// line between screens.
std::string Transcript(std::span<const ScriptedMachine::Scene> scenes) {
  std::string text;
  for (const auto& scene : scenes) {
    if (!text.empty()) text += '\n';
    for (const std::string& row : TextOf(scene.cells)) text += row + '\n';
  }
  return text;
}

const std::string kAmber = Program("KV-AMBER");

class OnATerminal : public testing::Test {
 protected:
  // The values are indexes into scenes, so they must keep the order in which the piece shows its
  // screens.
  enum Screen { kBanner, kFirstPage, kSecondPage, kCredits };

  OnATerminal() {
    grantpt(master);
    unlockpt(master);
    // Kept open by the test so that Modes can still be read after the program has ended. O_NOCTTY
    // stops it from becoming the test's own controlling terminal.
    slave = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    Resize({80, 30});
    found_modes = Modes();
  }

  ~OnATerminal() override {
    // This runs before the members are destroyed, so a program that is still running loses its
    // terminal first and is then ended by Process.
    HangUp();
    close(slave);
  }

  void Start(const std::string& command) {
    process.emplace("export TERM=xterm COLORTERM=truecolor; " + command, ptsname(master));
  }

  void Type(std::string_view bytes) {
    ASSERT_EQ(write(master, bytes.data(), bytes.size()), std::ssize(bytes));
  }

  void Resize(terminal::WindowSize size) {
    window.Resize(size);
    winsize device_size = {};
    device_size.ws_row = size.rows;
    device_size.ws_col = size.columns;
    // A changed size makes the kernel send SIGWINCH to the foreground process group of the
    // terminal.
    ioctl(master, TIOCSWINSZ, &device_size);
  }

  // Leaves -1 behind, so the destructor can call this again after a test has done so.
  void HangUp() { close(std::exchange(master, -1)); }

  std::array<tcflag_t, 4> Modes() const {
    termios modes = {};
    tcgetattr(slave, &modes);
    return {modes.c_iflag, modes.c_oflag, modes.c_lflag, modes.c_cc[VMIN]};
  }

  // Shows the window what has come, a byte at a time, so that no passing state can be missed.
  bool Until(const std::function<bool()>& condition) {
    return Eventually([&] {
      // The condition is checked before each read, so bytes after the one that fulfils it stay
      // unread for the next call. If nothing is there, Eventually tries again later.
      for (char byte; !condition(); ++bytes_received) {
        if (read(master, &byte, 1) != 1) return false;
        window.Receive({&byte, 1});
        corner_inks.insert(window.cells[0][0].ink);
      }
      return true;
    });
  }

  // Until the screen has faded in. All screens but the credits end in a white dash.
  bool UntilShown(Screen screen) {
    const Rows text = TextOf(scenes[screen].cells);
    // Finds the last dash or slash of the bottom row; the slash serves for the credits.
    const std::size_t white = text.back().find_last_of("-/");
    return Until([&] {
      // The text can be complete while it is still dark, so the ink must have reached full white
      // too.
      return window.cells[text.size() - 1][white].ink == "2;255;255;255" && window.Text() == text;
    });
  }

  bool UntilSaid(const std::string& text) {
    return Until([&] { return window.main_screen.ends_with(text); });
  }

  std::optional<int> Finish() {
    // Reading goes on during the wait, because a program blocked on a full terminal buffer would
    // never end.
    Until([&] { return process->Result().has_value(); });
    return process->Result();
  }

  void ExpectGivenBack() {
    // Finish may leave output unread, and the sequences that restore the screen can be among it.
    EXPECT_TRUE(Until([&] { return window.IsAsFound(); }));
    EXPECT_EQ(Modes(), found_modes);
  }

  const Scenes scenes = ScenesOf("KV-AMBER");
  // Without O_NONBLOCK a read could wait forever, and the time limit of Eventually would never be
  // checked.
  int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  int slave;
  std::array<tcflag_t, 4> found_modes;
  TerminalWindow window{{80, 30}};
  std::size_t bytes_received = 0;
  std::set<std::string> corner_inks;
  std::optional<Process> process;
};

TEST_F(OnATerminal, APiecePlaysFromBannerToCredits) {
  Start("exec " + kAmber);
  ASSERT_TRUE(Until([&] { return window.is_alternate; }));
  Type("\r");  // dropped by the banner's hold
  ASSERT_TRUE(UntilShown(kBanner));
  EXPECT_FALSE(window.is_cursor_shown);

  // From here on only the change from the banner to page 1 is counted. A fade gives the corner
  // many different inks, where a sudden change would give few.
  corner_inks.clear();
  ASSERT_TRUE(UntilShown(kFirstPage));
  EXPECT_GE(corner_inks.size(), 25u);

  // Ctrl-S, an arrow and Alt-Enter leave the page waiting, and a page that waits writes nothing.
  Type("\x13\033[A\033\r");
  std::this_thread::sleep_for(500ms);
  char byte;
  // The master does not block, so -1 means that no byte has come during the pause.
  EXPECT_EQ(read(master, &byte, 1), -1);

  // Typed while page 1 is fading out, these are still two keys.
  Type("\r\033");
  // Escape directly followed by a letter is also what Alt sends, so the x must come separately.
  std::this_thread::sleep_for(400ms);
  Type("x");
  ASSERT_TRUE(UntilShown(kSecondPage));
  ASSERT_TRUE(UntilShown(kCredits));
  EXPECT_EQ(Finish(), 0);
  ExpectGivenBack();
  EXPECT_EQ(window.main_screen, "");
}

TEST_F(OnATerminal, AResizeRedrawsThePage) {
  Start("exec " + kAmber);
  ASSERT_TRUE(UntilShown(kFirstPage));
  Resize({60, 10});
  EXPECT_TRUE(Until([&] { return window.cells[9][0].character == '8'; }));
  // The message is in the last row, and its text is compared only once that row has been painted
  // to its last cell.
  EXPECT_TRUE(Until([&] { return !window.cells[9][59].paper.empty(); }));
  EXPECT_THAT(window.Text().back(), StartsWith("80x30 is needed"));
  Resize({100, 24});
  EXPECT_TRUE(UntilShown(kFirstPage));
}

TEST_F(OnATerminal, AFatalSignalGivesTheTerminalBack) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    // With exec the program takes the place of the shell, so the signal reaches it directly and
    // the result is its own. Each round replaces a process that has already ended and uses the
    // same terminal again.
    Start("exec " + kAmber);
    ASSERT_TRUE(UntilShown(kBanner));
    // Shows that there is something to restore; otherwise the check after the signal would prove
    // nothing.
    EXPECT_NE(Modes(), found_modes);
    process->Signal(signal);
    // The program has to die of the signal itself. An exit code, even 128 plus the signal, would
    // not match.
    EXPECT_EQ(Finish(), -signal);
    ExpectGivenBack();
  }
}

TEST_F(OnATerminal, AFatalSignalWorksOnAStalledTerminalToo) {
  Start("exec " + kAmber);
  ASSERT_TRUE(UntilShown(kBanner));
  // Output now stands still, so a program that waited for its last bytes to be written would hang.
  // Those bytes cannot reach the window either, which is why only the modes are compared.
  tcflow(slave, TCOOFF);
  process->Signal(SIGTERM);
  EXPECT_EQ(Finish(), -SIGTERM);
  EXPECT_EQ(Modes(), found_modes);
}

TEST_F(OnATerminal, CtrlZGivesTheTerminalBackUntilFgEvenAfterBg) {
  // Job control gives the program a process group of its own, so Ctrl-Z stops it and not the
  // shell. The shell then continues it in the background, leaves it time to touch the terminal,
  // and waits for a line before fg.
  Start("set -m; " + kAmber + "; bg; sleep 0.3; printf suspended; read line; fg");
  ASSERT_TRUE(UntilShown(kFirstPage));
  Type("\x1a");
  ASSERT_TRUE(UntilSaid("suspended"));
  ExpectGivenBack();

  // Ends the shell's read. The window was blanked when the alternate screen was left, so the page
  // must be drawn anew.
  Type("\n");
  ASSERT_TRUE(UntilShown(kFirstPage));
  Type("\r\033");
  EXPECT_EQ(Finish(), 0);
  ExpectGivenBack();
}

TEST_F(OnATerminal, AHangUpEndsTheProgramEvenIfItsSignalIsIgnored) {
  // An ignored signal stays ignored across exec, so the program must notice the loss of its
  // terminal in another way and exit with 1.
  Start("trap '' HUP; exec " + kAmber);
  ASSERT_TRUE(UntilShown(kFirstPage));
  HangUp();
  EXPECT_EQ(Finish(), 1);
}

TEST_F(OnATerminal, AFailureIsReportedOnTheMainScreen) {
  Start("exec " + kAmber + " </");  // a folder cannot be read
  ASSERT_TRUE(UntilSaid("\r\n"));
  EXPECT_THAT(window.main_screen, StartsWith("Cannot read standard input"));
  EXPECT_EQ(Finish(), 1);
  ExpectGivenBack();
}

TEST_F(OnATerminal, ADumbTerminalHasNoMode12h) {
  // This assignment overrides the TERM that Start exports.
  Start("TERM=dumb exec " + kAmber);
  ASSERT_TRUE(UntilSaid("\r\nHit any key to return to system"));
  EXPECT_THAT(window.main_screen, StartsWith("Illegal function call in SetDisplayMode12h"));
  // The window keeps escape sequences out of main_screen, so equal counts mean that none came.
  EXPECT_EQ(bytes_received, window.main_screen.size());  // no escape codes
  Type("x");
  EXPECT_EQ(Finish(), 1);
  ExpectGivenBack();
}

TEST(Redirected, TheEndOfInputEndsTheProgramNormally) {
  // Escape and newline arrive together and do not turn the page, so the input ends on page 1 and
  // only the first two screens are written.
  const Outcome outcome = RunCommand("printf '\\033\\n' | " + kAmber);
  EXPECT_EQ(outcome.result, 0);
  const Scenes scenes = ScenesOf("KV-AMBER");
  EXPECT_EQ(outcome.output, Transcript(std::span(scenes).first(2)));
}

TEST(Redirected, AFailedWriteIsAFailure) {
  for (const char* const target : {">/dev/full", "", ">&-"}) {  // full, a broken pipe, closed
    // The exit code goes to the error stream because standard output is the pipe. As true reads
    // nothing, the middle case breaks that pipe; a program killed by SIGPIPE would give 141 here
    // instead of 1.
    const Outcome outcome = RunCommand("{ " + kAmber + " " + target + "; echo $? >&2; } | true");
    EXPECT_THAT(outcome.errors, testing::MatchesRegex("Cannot write to standard output .*\n1\n"));
  }
}

class EveryTerminalProgram : public testing::TestWithParam<std::string> {};

TEST_P(EveryTerminalProgram, PlaysToItsCredits) {
  // The same two keys that ScenesOf types at 10 s and 20 s, so both runs must show the same
  // screens.
  const Outcome outcome = RunCommand("printf '\\r\\033' | " + Program(GetParam()));
  EXPECT_EQ(outcome.result, 0);
  EXPECT_EQ(outcome.output, Transcript(ScenesOf(GetParam())));
  EXPECT_THAT(outcome.output, HasSubstr("/Vellichorium\n"));
  EXPECT_EQ(outcome.errors, "");
}

INSTANTIATE_TEST_SUITE_P(, EveryTerminalProgram, testing::ValuesIn(PieceNames()), NameOfPiece);

}  // namespace
