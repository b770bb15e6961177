#include "shell/game_keeping.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "collection/collection_paths.h"
#include "collection/game_keeper.h"
#include "collection/left_overs.h"
#include "pieces/trace.h"
#include "shell/event_steps.h"
#include "shell/game_state.h"
#include "shell/game_trace.h"
#include "shell/recorded_drop.h"
#include "shell/resume_decision.h"
#include "shell/resume_offer.h"
#include "shell/starting_position.h"
#include "streams/descriptor_writing.h"

namespace shell {
namespace {

constexpr const char* PROBLEM_PREFIX = "game record: ";

std::optional<collection::gameKeeper> keeper;
// The trace of the drop being made, handed to the keeper with the drop.
std::string dropTrace;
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

void keepTheDrop(std::string_view words) {
  keeper->queueDrop(words, dropTrace);
  dropTrace.clear();
}

std::string cannotResume(const collection::leftOver& game, const std::string& why) {
  return PROBLEM_PREFIX + std::string("cannot resume the game in ") + game.savedIn().string() +
         ": " + why + "; it goes to the collection as it stood";
}

// The offer of the game left unfinished last, which the keeper plays on or keeps as it stood.
class keptGameOffer : public resumeOffer {
 public:
  explicit keptGameOffer(std::optional<collection::leftOver> game)
      : resumeOffer(game.has_value()), game_(std::move(game)) {}

 private:
  bool playBack() override {
    const resumeVerdict verdict = playBackLeftOver(*game_, keeper->pliesKeptOfOffered());
    if (!verdict.refusal.empty()) {
      streams::reportOnStandardError(cannotResume(*game_, verdict.refusal));
      restartPosition();
      return false;
    }
    keeper->continueGame(std::move(*game_));
    game_.reset();
    handOverPlayedBack(verdict.entries);
    keeper->markResumed();
    return true;
  }
  void keepAsItStood() override {
    keeper->keepLeftOver(std::move(*game_));
    game_.reset();
  }
  void newGameStarted() override { keeper->gameStarted(); }

  std::optional<collection::leftOver> game_;
};

// The game left unfinished last, if it can be offered; every other left-over goes to
// `toKeep`. Claimed before the keeper's thread starts, which keeps those.
std::optional<collection::leftOver> gameToOffer(const std::filesystem::path& file,
                                                std::vector<collection::leftOver>& toKeep) {
  collection::leftOvers found = collection::claimLeftOvers(file);
  for (const std::string& problem : found.problems) {
    streams::reportOnStandardError(PROBLEM_PREFIX + problem);
  }
  toKeep = std::move(found.games);
  std::string why;
  std::optional<collection::leftOver> offered = takeGameToOffer(toKeep, why);
  if (!why.empty()) streams::reportOnStandardError(cannotResume(toKeep.front(), why));
  return offered;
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
  std::vector<collection::leftOver> toKeep;
  std::optional<collection::leftOver> offered = gameToOffer(file, toKeep);
  const std::string offeredId = offered ? offered->gameId() : "";
  keeper.emplace(file, streams::reportOnStandardError, std::move(toKeep), offeredId);
  installOffer(std::make_unique<keptGameOffer>(std::move(offered)));
  addTraceSink([](std::string_view text) { dropTrace.append(text); });
  observeDrops([](const dropHeard& drop) { keepTheDrop(dropWords(drop.pointer)); });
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

void handOverPlayedBack(const std::vector<playedBackEntry>& entries) {
  std::ostream& trace = pieces::traceStream();
  for (const playedBackEntry& entry : entries) {
    if (entry.resumedHere) {
      if (keeper) keeper->markResumed();
    } else if (!entry.note.empty()) {
      if (keeper) keeper->notePlace(entry.note);
    } else {
      trace.write(entry.trace.data(), static_cast<std::streamsize>(entry.trace.size()));
      trace.flush();
      if (keeper) keepTheDrop(entry.drop);
    }
  }
}

bool finishKeepingGames(collection::gameEnding ending) {
  if (!kept) {
    pieces::handOverTrace();
    kept = !unplaceable && (!keeper || keeper->finish(ending));
  }
  return *kept;
}

}  // namespace shell
