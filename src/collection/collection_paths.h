// Where the games go: the collection, and the file beside it that holds a game in progress.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace collection {

// The user's collection: $XDG_DATA_HOME/chess/games.pgn, or ~/.local/share/chess/games.pgn when
// the variable is unset, empty or not absolute. Empty when neither it nor HOME says where.
std::filesystem::path defaultCollection();

// The game in progress of the program with this process id, beside the collection.
std::filesystem::path inProgressFile(const std::filesystem::path& collection, pid_t owner);
// The lock its owner holds for as long as it plays; a lock nobody holds marks a game left over.
std::filesystem::path ownerLock(const std::filesystem::path& inProgress);
// Where the game in progress is written before it is renamed over the last one.
std::filesystem::path temporaryFile(const std::filesystem::path& inProgress);
// The game in progress beside this collection that the file belongs to: the file itself, or the
// game whose temporary file or lock it is. Empty for any other file.
std::filesystem::path inProgressOwning(const std::filesystem::path& collection,
                                       const std::filesystem::path& file);

}  // namespace collection
