#include "shell/game_keeping.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "collection/collection_paths.h"
#include "collection/game_keeper.h"
#include "collection/record_files.h"
#include "collection/resumable_game.h"
#include "pieces/trace.h"
#include "shell/event_steps.h"
#include "shell/game_resume.h"
#include "shell/game_state.h"
#include "shell/game_trace.h"
#include "shell/recorded_drop.h"
#include "shell/starting_position.h"
#include "streams/descriptor_writing.h"

namespace shell {
namespace {

std::optional<collection::gameKeeper> keeper;
// The game left unfinished, claimed at the start for the players to resume, until they do or
// start another.
std::optional<collection::resumableGame> resumable;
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

void keepTheDrop(const recordedDrop& drop) {
  keeper->queueDrop(dropWords(drop));
}

// Claimed before the keeper's thread starts, which appends every other game left over.
void offerToResume(const std::filesystem::path& file) {
  collection::fileProblem problem;
  resumable = collection::resumableGame::claimNewest(file, problem);
  if (!problem.empty()) streams::reportOnStandardError("game record: " + problem);
  resumeOffered = resumable.has_value();
}

// The players start a new game over the one offered, which goes to the collection as it stood.
void startNewGame() {
  keeper->gameStarted();
  resumeOffered = false;
  if (resumable) keeper->keepLeftOver(std::move(*resumable));
  resumable.reset();
}

// The game's trace and drops played again go on to the output and the record as a game played
// straight through would have sent them, then the record marks the place.
void handOverReplayed(const std::vector<replayedEntry>& replayed) {
  std::ostream& trace = pieces::traceStream();
  for (const replayedEntry& entry : replayed) {
    if (entry.resumedHere) {
      keeper->markResumed();
      continue;
    }
    trace.write(entry.trace.data(), static_cast<std::streamsize>(entry.trace.size()));
    trace.flush();
    keeper->queueDrop(entry.drop);
  }
  keeper->markResumed();
}

bool resumeTheGame() {
  resumeOffered = false;
  if (!resumable) return false;
  collection::resumableGame game = std::move(*resumable);
  resumable.reset();
  std::vector<replayedEntry> replayed;
  observeDrops({});
  std::string problem = collection::collectionHolds(keeper->collection(), game.drops().gameId)
                            ? "the collection holds it already"
                            : playAgain(game.drops(), replayed);
  observeDrops(keepTheDrop);
  if (!problem.empty()) {
    streams::reportOnStandardError("game record: cannot resume the game in " +
                                   game.file().string() + ": " + problem +
                                   "; it goes to the collection as it stood");
    restartPosition();
    keeper->keepLeftOver(std::move(game));
    return false;
  }
  keeper->continueGame(std::move(game));
  handOverReplayed(replayed);
  return true;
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
  offerToResume(file);
  keeper.emplace(file, streams::reportOnStandardError);
  addTraceSink([](std::string_view text) { keeper->queue(text); });
  observeDrops(keepTheDrop);
  gameStarting = startNewGame;
  resumeGame = resumeTheGame;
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

bool resumeOfferedGame() {
  return resumeOffered && resumeTheGame();
}

bool finishKeepingGames(collection::gameEnding ending) {
  if (!kept) {
    pieces::handOverTrace();
    kept = !unplaceable && (!keeper || keeper->finish(ending));
  }
  return *kept;
}

}  // namespace shell
