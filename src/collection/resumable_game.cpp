#include "collection/resumable_game.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "collection/collection_paths.h"
#include "collection/record_text.h"
#include "record/pgn_text.h"

namespace collection {
namespace {

// When the game's last save was made: of its file, or of its temporary file if that is later.
struct timespec lastSaveTime(const std::filesystem::path& inProgress) {
  struct timespec latest {};
  for (const std::filesystem::path& file : {inProgress, temporaryFile(inProgress)}) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) continue;
    const struct timespec& written = status.st_mtim;
    if (written.tv_sec > latest.tv_sec ||
        (written.tv_sec == latest.tv_sec && written.tv_nsec > latest.tv_nsec)) {
      latest = written;
    }
  }
  return latest;
}

std::vector<std::filesystem::path> newestFirst(std::vector<std::filesystem::path> games) {
  std::vector<std::pair<struct timespec, std::filesystem::path>> timed;
  for (std::filesystem::path& game : games) timed.emplace_back(lastSaveTime(game), std::move(game));
  std::sort(timed.begin(), timed.end(), [](const auto& first, const auto& second) {
    if (first.first.tv_sec != second.first.tv_sec) return first.first.tv_sec > second.first.tv_sec;
    return first.first.tv_nsec > second.first.tv_nsec;
  });
  std::vector<std::filesystem::path> sorted;
  for (auto& [time, game] : timed) sorted.push_back(std::move(game));
  return sorted;
}

// A record that shows a result was finished, and only the collection's refusal left it here.
bool leftUnfinished(std::string_view saved) {
  return recordPartOf(saved).find("[Result \"" + std::string(record::UNFINISHED) + "\"]") !=
         std::string_view::npos;
}

}  // namespace

std::optional<resumableGame> resumableGame::claimNewest(const std::filesystem::path& collection,
                                                        fileProblem& problem) {
  for (const std::filesystem::path& game : newestFirst(gamesInProgressBeside(collection))) {
    auto claim = std::make_unique<fileLock>(ownerLock(game));
    if (!claim->held()) continue;  // its game is still being played
    std::string saved;
    if (!lastSavedState(game, saved).empty() || saved.empty()) continue;
    // A game that ended, or one saved before its drops were kept, is a record to append.
    if (!leftUnfinished(saved) || recordPartOf(saved).size() == saved.size()) return std::nullopt;
    std::optional<keptDrops> drops = dropsOf(saved);
    if (!drops) {
      problem = "cannot resume the game in " + game.string() +
                ": its drops are cut or not of this program; it goes to the collection as it stood";
      return std::nullopt;
    }
    return resumableGame(game, std::move(claim), std::move(saved), std::move(*drops));
  }
  return std::nullopt;
}

}  // namespace collection
