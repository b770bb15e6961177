#include "shell/game_resume.h"

#include <sstream>

#include "pieces/trace.h"
#include "shell/drop_replay.h"
#include "shell/recorded_drop.h"

namespace shell {
namespace {

// The rules' trace held in a string while the drops are played again.
class heldTrace {
 public:
  heldTrace() : game_(pieces::traceStream()) { pieces::setTraceStream(&held_); }
  ~heldTrace() { pieces::setTraceStream(&game_); }
  heldTrace(const heldTrace&) = delete;
  heldTrace& operator=(const heldTrace&) = delete;

  // What the rules wrote since the last call.
  std::string taken() {
    pieces::handOverTrace();
    std::string text = held_.str();
    held_.str("");
    return text;
  }

 private:
  std::ostream& game_;
  std::ostringstream held_;
};

}  // namespace

std::string playAgain(const collection::keptDrops& drops, std::vector<replayedEntry>& replayed) {
  heldTrace trace;
  collection::traceSum written;
  for (const collection::keptEntry& entry : drops.entries) {
    if (entry.resumedHere) {
      replayed.push_back({"", "", true});
      continue;
    }
    const std::optional<recordedDrop> drop = dropFromWords(entry.drop);
    if (!drop) return "a drop it keeps is not one of this program's";
    if (!replayDrops({*drop})) return "a drop it keeps picks up no piece";
    replayed.push_back({entry.drop, trace.taken(), false});
    written.add(replayed.back().trace);
  }
  if (!(written == drops.trace)) return "played again, its drops write another trace";
  return {};
}

}  // namespace shell
