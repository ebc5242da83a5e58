// vorin's entry point.
#include "driver/run.h"

int main(int argc, char** argv) {
  return vorin::driver::Run(argc, argv);
}
