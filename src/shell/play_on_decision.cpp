#include "shell/play_on_decision.h"

#include <optional>

#include "record/trace_recorder.h"
#include "replay/script_runner.h"
#include "replay/script_words.h"
#include "replay/scripted_play.h"
#include "shell/event_steps.h"
#include "shell/held_trace.h"
#include "standard/notation.h"

namespace shell {
namespace {

// The script line chess-replay reads for the drag.
std::string dragLine(const look_back::squareDrag& drag) {
  return std::string(replay::DRAG) + " " + drag.from + " " + drag.to;
}

}  // namespace

playOnVerdict playOnFrom(const look_back::playedGame& game, std::size_t ply) {
  playOnVerdict verdict;
  const look_back::playOnMoves moves = look_back::dragsToPlayOn(game, ply);
  if (!moves.refusal.empty()) {
    verdict.refusal = moves.refusal;
    return verdict;
  }
  heldTrace trace;
  std::optional<recordedDrop> heard;
  const dropObserver before =
      observeDrops([&heard](const dropHeard& drop) { heard = drop.pointer; });
  replay::scriptedPlay player;
  record::traceRecorder made;
  for (std::size_t move = 0; move < moves.drags.size(); ++move) {
    heard.reset();
    replay::playLine(player, dragLine(moves.drags[move]), move + 1);
    const std::string written = trace.taken();
    made.takeText(written);
    const std::string expected =
        standard::standardAlgebraic(game.positions[move], game.moves[move]);
    const std::vector<std::string>& recorded = made.record().moves;
    if (!heard || recorded.size() != move + 1 || recorded.back() != expected) {
      verdict.refusal = "cannot play on from here: move " + std::to_string(move + 1) + ", " +
                        expected + ", is not one these rules make there";
      break;
    }
    verdict.drops.push_back(playedBackEntry::dropOf(dropWords(*heard), written));
  }
  observeDrops(before);
  if (!verdict.refusal.empty()) verdict.drops.clear();
  return verdict;
}

}  // namespace shell
