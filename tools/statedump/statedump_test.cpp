// statedump --import run in the test's own process: only a regular file is read. A terminal is
// refused by its path, and so is a file swapped for a terminal or a pipe after that check (the
// opened file is checked again); a file that cannot be opened says why. A terminal that is read
// waits for ever: such a fault shows as the test's time limit running out.

#include "statedump.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/record_file.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// A folder of its own for each test, removed after it.
class StatedumpImport : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "statedump_test.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // A settings file of its own, so that no run reads the test's standard input.
    std::ofstream(folder_ / "settings.json") << "{}";
  }
  void TearDown() override {
    drovank::exchange::beforeImportFileOpens = nullptr;
    std::error_code ignored;
    fs::permissions(folder_ / "locked.txt", fs::perms::owner_all, ignored);
    fs::remove_all(folder_, ignored);
  }

  // statedump --import <file> <settings>, its output caught.
  Outcome importing(const std::string& file) {
    return running({"statedump", "--import", file, folder_ / "settings.json"});
  }

  Outcome running(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::ostringstream out;
    std::ostringstream err;
    std::streambuf* const cout = std::cout.rdbuf(out.rdbuf());
    std::streambuf* const cerr = std::cerr.rdbuf(err.rdbuf());
    Outcome run;
    run.status = statedumpMain(static_cast<int>(args.size()), argv.data());
    std::cout.rdbuf(cout);
    std::cerr.rdbuf(cerr);
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  fs::path folder_;
};

// A terminal with nothing to read: its other end is held open and never written.
class Terminal {
 public:
  Terminal() {
    controller_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (controller_ >= 0 && ::grantpt(controller_) == 0 && ::unlockpt(controller_) == 0) {
      path_ = ::ptsname(controller_);
    }
  }
  ~Terminal() {
    if (controller_ >= 0) ::close(controller_);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Empty when no terminal could be made.
  const std::string& path() const { return path_; }

 private:
  int controller_ = -1;
  std::string path_;
};

TEST_F(StatedumpImport, RefusesATerminal) {
  const Terminal terminal;
  ASSERT_FALSE(terminal.path().empty()) << "no pseudo-terminal";
  const Outcome run = importing(terminal.path());
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "statedump: cannot read " + terminal.path() + ": it is not a regular file\n");
  EXPECT_EQ(run.out, "");
}

// Where the swap puts the file's replacement: a terminal (linked to, as only the system makes
// terminals) or a named pipe with no writer.
std::string swapTarget;

void swapForTheTarget(const std::string& path) {
  fs::remove(path);
  if (swapTarget.empty()) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  } else {
    fs::create_symlink(swapTarget, path);
  }
}

TEST_F(StatedumpImport, RefusesAFileSwappedAfterItsCheck) {
  const Terminal terminal;
  ASSERT_FALSE(terminal.path().empty()) << "no pseudo-terminal";
  for (const std::string& target : {terminal.path(), std::string()}) {
    SCOPED_TRACE(target.empty() ? "a named pipe" : target);
    const std::string file = folder_ / "swapped.txt";
    fs::remove(file);
    std::ofstream(file) << "{}";
    swapTarget = target;
    drovank::exchange::beforeImportFileOpens = swapForTheTarget;
    const Outcome run = importing(file);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "statedump: cannot read " + file + ": it is not a regular file\n");
  }
}

// A file that cannot be opened: the message gives the system's reason, as the app's bar does.
struct Unopenable {
  const char* name;
  const char* reason;
  friend void PrintTo(const Unopenable& file, std::ostream* out) { *out << file.name; }
};

class StatedumpUnopenable : public StatedumpImport,
                            public ::testing::WithParamInterface<Unopenable> {};

TEST_P(StatedumpUnopenable, SaysWhy) {
  const std::string name = GetParam().name;
  const std::string file = folder_ / (name + ".txt");
  if (name == "missing") {
    // nothing there
  } else if (name == "loop") {
    fs::create_symlink(folder_ / "loop.txt", file);
  } else {
    if (::geteuid() == 0) GTEST_SKIP() << "running as root, which may read a file of mode 000";
    std::ofstream(file) << "{}";
    fs::permissions(file, fs::perms::none);
  }
  const Outcome run = importing(file);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "statedump: cannot read " + file + ": " + GetParam().reason + "\n");
}

// A path is printed as given but for its control characters, so a name cannot drive the terminal
// that reads the message; letters of any script stay as they are.
TEST_F(StatedumpImport, PrintsPathsWithoutTheirControlCharacters) {
  const std::string folder = folder_.string();
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {"an import path",
       {"statedump", "--import", folder + "/\x1b[2J\xe9\x9b\xb7\xc2\x9b.txt",
        folder + "/settings.json"},
       "statedump: cannot read " + folder +
           "/\\x1b[2J\xe9\x9b\xb7\\xc2\\x9b.txt: No such file or directory\n"},
      {"a settings path",
       {"statedump", folder + "/\x1b]0;title\x07\x7f\xff.json"},
       "statedump: cannot read " + folder + "/\\x1b]0;title\\x07\\x7f\\xff.json\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = running(c.args);
    EXPECT_EQ(run.status, 2) << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, StatedumpUnopenable,
                         ::testing::Values(Unopenable{"missing", "No such file or directory"},
                                           Unopenable{"loop", "Too many levels of symbolic links"},
                                           Unopenable{"locked", "Permission denied"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
