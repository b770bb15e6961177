// A collection of kept games looked back at as any PGN reader would read it, from its end: the
// newest game (the last in the file) first, then older and newer ones as the player steps. The
// collection is never held whole: it is read backwards in chunks from its end as far as the
// games visited need, and only their offsets and the game shown are kept. A game whose text is
// longer than GAME_TEXT_LIMIT is shown as a game too long to show, and the games before it are
// out of reach. What a game played meanwhile appends is not seen: the collection is read as it
// stood when it was opened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "look_back/collection_file.h"
#include "look_back/game_boundaries.h"
#include "look_back/played_game.h"

namespace look_back {

struct openedCollection;

class keptGames {
 public:
  // The collection at `path` with its newest game shown; see openedCollection.
  static openedCollection open(const std::string& path);

  // The game shown.
  const playedGame& shown() const { return shown_; }
  // How far back it lies: 0 for the newest game, 1 for the one before it, …
  std::size_t shownAge() const { return shownAge_; }
  // Shows the game before the one shown (older) or after it (newer); false, showing the same
  // game, when there is none.
  bool stepOlder();
  bool stepNewer();
  // Every byte of the collection read so far.
  std::uint64_t bytesRead() const { return file_->bytesRead(); }

 private:
  explicit keptGames(std::unique_ptr<collectionFile> file);
  // The text of a game visited before, read again.
  std::string textOf(std::size_t age);
  void show(std::size_t age, const std::string& text);

  std::unique_ptr<collectionFile> file_;
  std::unique_ptr<gameBoundaries> boundaries_;
  // Where each game visited begins, the newest first.
  std::vector<std::uint64_t> starts_;
  // Whether the game before the oldest of starts_ is one too long to show, which has no start.
  bool tooLongBefore_ = false;
  // Whether no game lies before those visited.
  bool oldestReached_ = false;
  std::size_t shownAge_ = 0;
  playedGame shown_;
};

enum class openingOutcome {
  opened,   // games holds the collection, its newest game shown
  noGames,  // no file there, or one holding white space only: nothing to look back at
  refused,  // not a regular file, unreadable, not PGN, or its newest game too long to show
};

struct openedCollection {
  openingOutcome outcome = openingOutcome::refused;
  std::optional<keptGames> games;
  std::string line;  // for noGames and refused, one line saying why
};

}  // namespace look_back
