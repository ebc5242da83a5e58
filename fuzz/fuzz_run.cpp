// Fuzz target: a whole vorin run of a generated program on generated input, in this process,
// through vorin::driver::Run. The fuzzer's bytes drive the generator (program_generator.h), whose
// programs always end. Findings: sanitizer reports, a crash, an exception escaping Run, a call
// of exit() (libFuzzer reports "fuzz target exited"), and a file descriptor left open by a run.
//
// The run happens in a private temporary folder made under $TMPDIR (/tmp when unset), never in
// the folder the fuzzer was started from: the program is prog.vr, the inputs in1 and in2, files
// the program writes land there too. Standard input is /dev/null, standard output
// goes to /dev/null (fuzz/run.sh also has libFuzzer silence standard error).
//
// VORIN_FUZZ_AVOID=abc leaves out the shapes of crashes already known (program_generator.h).
// VORIN_FUZZ_DUMP=<folder> writes the generated files and the command line (args, one a line)
// to that folder and does not run them: for reproducing a finding with the vorin binary.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver/run.h"
#include "program_generator.h"

namespace {

vorin::fuzz::AvoidedShapes avoid;
const char* dumpFolder = nullptr;

// The open descriptors, as "fd -> what" lines (libFuzzer's own may change between runs, so
// they are compared around each run).
std::string OpenDescriptors() {
  std::string out;
  DIR* d = ::opendir("/proc/self/fd");
  if (!d) return out;
  int own = ::dirfd(d);
  std::vector<std::string> lines;
  while (dirent* e = ::readdir(d)) {
    if (e->d_name[0] == '.' || std::atoi(e->d_name) == own) continue;
    char target[512];
    std::string path = std::string("/proc/self/fd/") + e->d_name;
    ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    lines.push_back(std::string(e->d_name) + " -> " + std::string(target, n > 0 ? n : 0));
  }
  ::closedir(d);
  std::sort(lines.begin(), lines.end());
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

void WriteFile(const std::string& path, const std::string& content) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    std::perror(path.c_str());
    std::abort();
  }
  size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n <= 0) {
      std::perror(path.c_str());
      std::abort();
    }
    done += static_cast<size_t>(n);
  }
  ::close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  avoid = vorin::fuzz::AvoidedShapesFromEnvironment();
  dumpFolder = std::getenv("VORIN_FUZZ_DUMP");
  if (dumpFolder) return 0;
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/vorin-fuzz-run-XXXXXX";
  if (!::mkdtemp(folder.data()) || ::chdir(folder.c_str()) != 0) {
    std::perror("fuzz_run: temporary folder");
    std::abort();
  }
  int null = ::open("/dev/null", O_RDWR);
  if (null < 0 || ::dup2(null, 0) < 0 || ::dup2(null, 1) < 0) {
    std::perror("fuzz_run: /dev/null");
    std::abort();
  }
  ::close(null);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vorin::fuzz::GeneratedRun run = vorin::fuzz::GenerateRun(data, size, avoid);
  const std::string prefix = dumpFolder ? std::string(dumpFolder) + "/" : std::string();
  WriteFile(prefix + "prog.vr", run.program);
  for (const auto& [name, content] : run.files) WriteFile(prefix + name, content);
  if (dumpFolder) {
    std::string args;
    for (const std::string& a : run.args) args += a + "\n";
    WriteFile(prefix + "args", args);
    return 0;
  }
  // Files a previous run wrote must not be there to read.
  ::unlink("out1");
  ::unlink("out2");

  std::vector<std::string> storage;
  storage.push_back("vorin");
  storage.insert(storage.end(), run.args.begin(), run.args.end());
  std::vector<char*> argv;
  for (std::string& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);

  const std::string before = OpenDescriptors();
  int status = vorin::driver::Run(static_cast<int>(storage.size()), argv.data());
  if (status < 0 || status > 255) {
    std::fprintf(stderr, "fuzz_run: exit status %d out of range\n", status);
    std::abort();
  }
  const std::string after = OpenDescriptors();
  if (after != before) {
    std::fprintf(stderr, "fuzz_run: the run changed the open descriptors\nbefore:\n%safter:\n%s",
                 before.c_str(), after.c_str());
    std::abort();
  }
  return 0;
}
