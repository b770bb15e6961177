#include "shell/game_look_back.h"

#include <memory>
#include <string>

#include "collection/collection_paths.h"
#include "shell/game_keeping.h"
#include "shell/look_back_screen.h"
#include "shell/play_on_decision.h"
#include "shell/resume_offer.h"
#include "shell/starting_position.h"
#include "streams/descriptor_writing.h"

namespace shell {
namespace {

// What the record of a game played on says where it was taken from.
std::string takenFrom(const look_back::playedGame& game, std::size_t ply) {
  const std::string id = game.tag("GameId");
  std::string note = "Played on from the game of " + look_back::whenPlayed(game);
  if (!id.empty()) note += " (" + id + ")";
  return note + (ply == 0 ? ", from its start" : ", after its move " + std::to_string(ply));
}

// The look-back whose P starts a new game, kept as the options say, from the position shown.
class keptGamesLookBack : public lookBackScreen {
 public:
  explicit keptGamesLookBack(std::filesystem::path file) : lookBackScreen(std::move(file)) {}

 private:
  bool playOn(const look_back::playedGame& game, std::size_t ply) override {
    playOnVerdict verdict = playOnFrom(game, ply);
    if (!verdict.refusal.empty()) {
      streams::reportOnStandardError(LOOK_BACK_LINE + verdict.refusal);
      restartPosition();
      return false;
    }
    // A new game: one offered to resume goes to the collection, as G would have it.
    theOffer().startNewGame();
    verdict.drops.push_back({{}, {}, false, takenFrom(game, ply)});
    handOverPlayedBack(verdict.drops);
    return true;
  }
};

std::filesystem::path collectionLookedAt(const gameOptions& options) {
  if (options.record == recordChoice::file) return options.recordFile;
  return collection::defaultCollection();
}

}  // namespace

void startLookingBack(const gameOptions& options) {
  installLookBack(std::make_unique<keptGamesLookBack>(collectionLookedAt(options)));
}

screen firstScreen(const gameOptions& options) {
  // With nothing to resume or to look back at, they open the title screen as ever.
  if (options.resume && theOffer().resume()) return screen::game;
  if (options.lookBack && theLookBack().open()) return screen::lookBack;
  return screen::title;
}

}  // namespace shell
