#include <fstream>
#include <iostream>

#include "record/game_record.h"

namespace {

constexpr const char* PROGRAM = "chess-pgn";

int complain(const std::string& problem) {
  std::cerr << PROGRAM << ": " << problem << '\n';
  return record::BAD_TRACE;
}

int recordFrom(std::istream& trace) {
  const record::recordOutcome outcome = record::recordTrace(trace);
  std::cout << outcome.pgn << std::flush;
  if (!outcome.complaint.empty()) complain(outcome.complaint);
  return outcome.status;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc > 2) return complain("usage: chess-pgn [TRACE]");
  if (argc == 1) return recordFrom(std::cin);
  std::ifstream trace(argv[1], std::ios::binary);
  if (!trace) return complain(std::string("cannot read ") + argv[1]);
  return recordFrom(trace);
}
