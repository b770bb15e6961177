#include <unistd.h>

#include "output/standard_descriptors.h"
#include "replay/replay_streams.h"

int main() {
  output::makeStandardDescriptorsSafe();
  return replay::replayFrom(STDIN_FILENO, "standard input");
}
