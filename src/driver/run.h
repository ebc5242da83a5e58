// The top-level run: start-up, compilation, BEGIN, the argument walk, END and the exit status.
#pragma once

namespace vorin::driver {

// Runs vorin with the process's arguments and returns the exit status.
int Run(int argc, char** argv);

}  // namespace vorin::driver
