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
#include "streams/descriptor_writing.h"

namespace shell {
namespace {

std::optional<collection::gameKeeper> keeper;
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
  addTraceSink([](std::string_view text) { keeper->queue(text); });
  gameStarting = [] { keeper->gameStarted(); };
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
    pieces::handOverTrace();
    kept = !unplaceable && (!keeper || keeper->finish(ending));
  }
  return *kept;
}

}  // namespace shell
