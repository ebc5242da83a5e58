// A fresh temporary folder per test, made the working folder while the test runs, so that file
// names such as "stdin" or "out.txt" land in it; plus small file helpers.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vorin::builtins::testing_support {

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/vorin-output-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    char cwd[PATH_MAX];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    oldCwd_ = cwd;
    ASSERT_EQ(::chdir(dir_.c_str()), 0);
    stdoutFd_ = openFile("captured-stdout");
    stderrFd_ = openFile("captured-stderr");
  }
  void TearDown() override {
    ::close(stdoutFd_);
    ::close(stderrFd_);
    if (!oldCwd_.empty()) (void)::chdir(oldCwd_.c_str());
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  int openFile(const std::string& name) {
    return ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  }
  static std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static bool Exists(const std::string& name) { return std::filesystem::exists(name); }

  std::string dir_;
  std::string oldCwd_;
  int stdoutFd_ = -1;  // stand-ins for the standard streams, files in the folder
  int stderrFd_ = -1;
};

}  // namespace vorin::builtins::testing_support
