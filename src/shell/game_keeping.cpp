#include "shell/game_keeping.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "collection/collection_paths.h"
#include "collection/game_keeper.h"
#include "pieces/trace.h"
#include "shell/event_steps.h"
#include "shell/game_state.h"
#include "shell/game_trace.h"
#include "shell/trace_tee.h"
#include "streams/descriptor_writing.h"

namespace shell {
namespace {

std::optional<collection::gameKeeper> keeper;
std::optional<traceTee> tee;
std::optional<bool> kept;
bool unplaceable = false;  // no folder to keep the games in could be named

std::filesystem::path collectionChosen(const gameOptions& options) {
  if (options.record == recordChoice::file) return options.recordFile;
  return collection::defaultCollection();
}

// A library may end the program with exit() (Xlib does on a lost window); the game is kept then
// too, as unfinished.
void keepTheGameAtExit() {
  finishKeepingGames(collection::gameEnding::leftUnfinished);
}

}  // namespace

void startKeepingGames(const gameOptions& options) {
  if (options.record == recordChoice::none) return;
  const std::filesystem::path file = collectionChosen(options);
  if (file.empty()) {
    streams::reportOnStandardError(
        "game record: neither XDG_DATA_HOME nor HOME names a folder to keep "
        "the games in; the game goes on without its record");
    unplaceable = true;
    return;
  }
  keeper.emplace(file, streams::reportOnStandardError);
  gameStarting = [] { keeper->gameStarted(); };
  // The trace writer's thread, woken for each drop's trace anyway, wakes the record's thread too.
  tee.emplace(pieces::traceStream(), traceCopy{[](std::string_view text) { keeper->queue(text); },
                                               wakeThroughTrace(keeper->waker())});
  pieces::setTraceStream(&tee->stream());
  std::atexit(keepTheGameAtExit);
}

// Told apart by their text: the same literal may lie at two addresses in two files (it does
// under the address sanitizer).
collection::gameEnding howTheGameEnded() {
  if (endingBanner == nullptr) return collection::gameEnding::leftUnfinished;
  const std::string_view banner = endingBanner;
  if (banner == DRAW_BANNER) return collection::gameEnding::drawAgreed;
  if (banner == CHECKMATE_BANNER) return collection::gameEnding::mateDeclared;
  return collection::gameEnding::leftUnfinished;
}

bool finishKeepingGames(collection::gameEnding ending) {
  if (!kept) {
    if (tee) tee->handOverAll();
    kept = !unplaceable && (!keeper || keeper->finish(ending));
  }
  return *kept;
}

}  // namespace shell
