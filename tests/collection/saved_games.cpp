#include "tests/collection/saved_games.h"

#include "collection/kept_drops.h"
#include "record/trace_recorder.h"
#include "tests/record/drawn_games.h"
#include "tests/support/trace_dump.h"

namespace collection::testing {
namespace {

const std::vector<std::string_view> OPENING{"e2e4", "e7e5", "g1f3"};

record::traceRecorder recorded(std::size_t plies) {
  record::traceRecorder game;
  const std::vector<std::string> traces = openingDropTraces();
  for (std::size_t drop = 0; drop < plies; ++drop) game.takeText(traces[drop]);
  return game;
}

}  // namespace

std::vector<std::string> openingDropTraces() {
  const record::testing::drawnTrace trace =
      record::testing::traceOf(record::testing::boardsAfter(OPENING));
  std::vector<std::string> texts;
  std::size_t start = 0;
  for (const long dump : trace.dumpLines) {
    const std::size_t end = record::testing::startOfLine(
        trace.text, dump + static_cast<long>(pieces::testing::DUMP_LINES));
    texts.push_back(trace.text.substr(start, end - start));
    start = end;
  }
  return texts;
}

std::string dropWordsOf(std::size_t drop) {
  return std::to_string(drop) + " 0 0 0 0 0";
}

std::string savedGame(std::size_t plies, const std::string& id, gameEnding ending,
                      std::uint64_t saveNumber) {
  keptDrops drops{id, FIRST_STARTED, {}, {}, saveNumber};
  const std::vector<std::string> traces = openingDropTraces();
  for (std::size_t drop = 0; drop < plies; ++drop) {
    drops.trace.add(traces[drop]);
    drops.entries.push_back(keptEntry::dropOf(dropWordsOf(drop)));
  }
  return recordOfSaved(plies, id, ending) + dropsText(drops);
}

std::string recordOfSaved(std::size_t plies, const std::string& id, gameEnding ending) {
  return keptRecord(recorded(plies), ending, {FIRST_STARTED, id});
}

}  // namespace collection::testing
