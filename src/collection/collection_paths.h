// Where the games go: the collection, and the files beside it that hold a game in progress.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace collection {

// The user's collection: $XDG_DATA_HOME/chess/games.pgn, or ~/.local/share/chess/games.pgn when
// the variable is unset, empty or not absolute. Empty when neither it nor HOME says where.
std::filesystem::path defaultCollection();

// The file beside the collection that holds the game named so while it is played: its GameId,
// never a number the system hands out again.
std::filesystem::path inProgressFile(const std::filesystem::path& collection,
                                     std::string_view gameName);
// The lock its game holds for as long as it is played; a lock nobody holds marks a game left over.
std::filesystem::path ownerLock(const std::filesystem::path& inProgress);
// What the collection and the files beside it may be read and written by: the player alone
// writes.
inline constexpr mode_t FILE_MODE = 0644;

// What a file beside the collection is of a game in progress.
struct inProgressPart {
  enum class kind { save, lock, temporary };
  std::string game;  // the name the game's files carry
  kind what;
};
// The part of a game in progress that the file is; nothing for any other file. Games kept by
// earlier versions, named by a process number, are games in progress too.
std::optional<inProgressPart> inProgressPartOf(const std::filesystem::path& collection,
                                               const std::filesystem::path& file);

}  // namespace collection
