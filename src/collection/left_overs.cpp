#include "collection/left_overs.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <tuple>
#include <utility>

#include "collection/collection_paths.h"
#include "collection/record_files.h"
#include "collection/record_text.h"
#include "record/pgn_text.h"

namespace collection {
namespace {

// Far more than any game's file, which holds a record and a line a drop: a bound on what is read.
constexpr std::size_t LONGEST_SAVE = std::size_t{64} * 1024 * 1024;
constexpr const char* LEFT_ALONE = "left alone: ";

// The files of one game in progress beside the collection, as the folder lists them.
struct gameFiles {
  std::optional<std::filesystem::path> save;
  std::vector<std::filesystem::path> temporaries;
  std::optional<std::filesystem::path> lock;
};

std::map<std::string, gameFiles> gamesBeside(const std::filesystem::path& collection) {
  std::map<std::string, gameFiles> games;
  std::error_code error;
  std::filesystem::directory_iterator entries(collection.parent_path(), error);
  // No folder yet: no game was ever kept here.
  if (error) return games;
  for (const std::filesystem::directory_entry& entry : entries) {
    const std::optional<inProgressPart> part = inProgressPartOf(collection, entry.path());
    if (!part) continue;
    gameFiles& files = games[part->game];
    switch (part->what) {
      case inProgressPart::kind::save:
        files.save = entry.path();
        break;
      case inProgressPart::kind::temporary:
        files.temporaries.push_back(entry.path());
        break;
      case inProgressPart::kind::lock:
        files.lock = entry.path();
        break;
    }
  }
  return games;
}

// Whether a save ran to its end: a whole record, and below it whole drops if it has any.
bool isWholeSave(std::string_view text) {
  const std::string_view record = recordPartOf(text);
  return isWholeRecord(record) && (record.size() == text.size() || dropsOf(text).has_value());
}

// One save read from one of a game's files.
struct readSave {
  std::filesystem::path file;
  std::string text;
  std::optional<keptDrops> drops;
  struct timespec at {};
  // Which of a game's saves is later, by what they hold: the save's number, and in saves of
  // earlier versions, which did not count, the drops and the moves they keep, which only grow.
  auto order() const {
    const std::size_t entries = drops ? drops->entries.size() : 0;
    return std::make_tuple(drops ? drops->saveNumber : 0, entries,
                           plyCountOf(recordPartOf(text)).value_or(0));
  }
};

bool laterThan(const struct timespec& first, const struct timespec& second) {
  if (first.tv_sec != second.tv_sec) return first.tv_sec > second.tv_sec;
  return first.tv_nsec > second.tv_nsec;
}

// Which of two left-overs of one game holds more of it.
bool holdsMore(const leftOver& first, const leftOver& second) {
  if (first.plies() != second.plies()) return first.plies() > second.plies();
  const auto number = [](const leftOver& game) {
    return game.drops() ? game.drops()->saveNumber : 0;
  };
  return number(first) > number(second);
}

}  // namespace

// Reads a claimed game's files into its left-over.
struct leftOverReading {
  leftOver& game;
  std::vector<std::string>& problems;

  // False when a file the player's game should be is not the player's regular file.
  bool read(const std::filesystem::path& file, readSave& save) {
    struct stat status {};
    if (fileProblem problem = streams::readOwnFile(file, LONGEST_SAVE, save.text, status);
        !problem.empty()) {
      problems.push_back(LEFT_ALONE + problem);
      return false;
    }
    save.file = file;
    save.drops = dropsOf(save.text);
    save.at = status.st_mtim;
    game.files_.push_back(file);
    return true;
  }

  // The save a finished save renamed into place is the game's, unless a temporary file a kill
  // left holds a whole later one.
  bool readAll(const gameFiles& files) {
    std::optional<readSave> best;
    if (files.save) {
      best.emplace();
      if (!read(*files.save, *best)) return false;
    }
    for (const std::filesystem::path& temporary : files.temporaries) {
      readSave save;
      if (!read(temporary, save) || !isWholeSave(save.text)) continue;
      if (!best || save.order() > best->order()) best = std::move(save);
    }
    if (!best) return true;
    game.saved_ = std::move(best->text);
    game.savedIn_ = std::move(best->file);
    game.drops_ = std::move(best->drops);
    game.savedAt_ = best->at;
    return true;
  }

  // Claims the game named so, if no program plays it; nothing when one does, or when it is left
  // alone.
  static std::optional<leftOver> claim(const std::filesystem::path& collection,
                                       const std::string& name, const gameFiles& files,
                                       std::vector<std::string>& problems) {
    const std::filesystem::path lockFile = ownerLock(inProgressFile(collection, name));
    // Its program removes the lock last, so files without one are nobody's.
    const bool made = !files.lock;
    std::optional<leftOver> game(leftOver{});
    game->name_ = name;
    game->lock_ = made ? gameLock::created(lockFile) : gameLock::taken(lockFile);
    if (!game->lock_.held()) {
      if (!game->lock_.problem().empty()) problems.push_back(LEFT_ALONE + game->lock_.problem());
      return std::nullopt;
    }
    leftOverReading reading{*game, problems};
    if (!reading.readAll(files)) {
      if (made) removeFiles({lockFile});
      return std::nullopt;
    }
    game->files_.push_back(lockFile);
    return game;
  }
};

std::string_view leftOver::record() const {
  return recordPartOf(saved_);
}

std::string leftOver::gameId() const {
  return gameIdOf(record());
}

std::size_t leftOver::plies() const {
  return plyCountOf(record()).value_or(0);
}

bool leftOver::unfinished() const {
  return record().find("[Result \"" + std::string(record::UNFINISHED) + "\"]") !=
         std::string_view::npos;
}

std::vector<std::filesystem::path> leftOver::files() const {
  return files_;
}

fileProblem leftOver::keepIn(const std::filesystem::path& collection,
                             std::chrono::milliseconds lockLimit) const {
  if (!saved_.empty()) {
    if (fileProblem problem = appendWhole(collection, record(), lockLimit); !problem.empty()) {
      return problem;
    }
  }
  return remove();
}

fileProblem leftOver::remove() const {
  return removeFiles(files_);
}

leftOvers claimLeftOvers(const std::filesystem::path& collection) {
  leftOvers found;
  for (const auto& [name, files] : gamesBeside(collection)) {
    std::optional<leftOver> game = leftOverReading::claim(collection, name, files, found.problems);
    if (game) found.games.push_back(std::move(*game));
  }
  std::vector<leftOver> kept;
  for (leftOver& game : found.games) {
    const std::string id = game.gameId();
    const auto other = std::find_if(kept.begin(), kept.end(), [&id](const leftOver& candidate) {
      return !id.empty() && candidate.gameId() == id;
    });
    if (other == kept.end()) {
      kept.push_back(std::move(game));
      continue;
    }
    leftOver& lesser = holdsMore(game, *other) ? *other : game;
    if (fileProblem problem = lesser.remove(); !problem.empty()) found.problems.push_back(problem);
    if (&lesser == &*other) *other = std::move(game);
  }
  std::sort(kept.begin(), kept.end(), [](const leftOver& first, const leftOver& second) {
    return laterThan(first.savedAt(), second.savedAt());
  });
  found.games = std::move(kept);
  return found;
}

}  // namespace collection
