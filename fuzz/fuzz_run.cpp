// Fuzz target: a whole vorin run of a generated program on generated input, in this process,
// through vorin::driver::Run. The fuzzer's bytes drive the generator (program_generator.h), whose
// programs always end. Findings: sanitizer reports, a crash, an exception escaping Run, a call
// of exit() (libFuzzer reports "fuzz target exited"), and a file descriptor left open by a run.
//
// The run happens in a private temporary folder: the program is prog.vr, the inputs in1 and
// in2, files the program writes land there too. Standard input is /dev/null, standard output
// goes to /dev/null (fuzz/run.sh also has libFuzzer silence standard error).
//
// VORIN_FUZZ_AVOID=abc leaves out the shapes of crashes already known (program_generator.h).
// VORIN_FUZZ_DUMP=<folder> writes the generated files and the command line (args, one a line)
// to that folder and does not run them: for reproducing a finding with the vorin binary.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver/run.h"
#include "program_generator.h"

namespace {

vorin::fuzz::AvoidedShapes avoid;
int firstFreeDescriptor = -1;
const char* dumpFolder = nullptr;

int FirstFreeDescriptor() {
  int fd = ::open("/dev/null", O_RDONLY);
  if (fd >= 0) ::close(fd);
  return fd;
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
  char folder[] = "/tmp/vorin-fuzz-run-XXXXXX";
  if (!::mkdtemp(folder) || ::chdir(folder) != 0) {
    std::perror("fuzz_run: temporary folder");
    std::abort();
  }
  int null = ::open("/dev/null", O_RDWR);
  if (null < 0 || ::dup2(null, 0) < 0 || ::dup2(null, 1) < 0) {
    std::perror("fuzz_run: /dev/null");
    std::abort();
  }
  ::close(null);
  firstFreeDescriptor = FirstFreeDescriptor();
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

  int status = vorin::driver::Run(static_cast<int>(storage.size()), argv.data());
  if (status < 0 || status > 255) {
    std::fprintf(stderr, "fuzz_run: exit status %d out of range\n", status);
    std::abort();
  }
  if (FirstFreeDescriptor() != firstFreeDescriptor) {
    std::fprintf(stderr, "fuzz_run: the run left a file descriptor open\n");
    std::abort();
  }
  return 0;
}
