#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "output/descriptor_streams.h"
#include "output/standard_descriptors.h"
#include "record/game_record.h"
#include "record/pgn_streams.h"

namespace {

constexpr const char* PROGRAM = "chess-pgn";

int complain(const std::string& problem) {
  std::cerr << PROGRAM << ": " << problem << '\n';
  return record::BAD_TRACE;
}

}  // namespace

int main(int argc, char** argv) {
  output::makeStandardDescriptorsSafe();
  std::ios::sync_with_stdio(false);
  if (argc > 2) return complain("usage: chess-pgn [TRACE]");
  if (argc == 1) return record::recordFrom(STDIN_FILENO, "standard input");
  const int trace = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  if (trace < 0) return complain(output::cannotRead(argv[1], errno));
  return record::recordFrom(trace, argv[1]);
}
