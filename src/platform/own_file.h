// A small file of the user's own beside other programs' files, as a cache holds: read only when
// it is the user's own regular file, and replaced whole, never written through a planted name.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The file's bytes, if its name is no link, it is a regular file owned by the user the program
// runs as, and it holds at most `bound` bytes; empty otherwise, and for a file that cannot be
// read.
std::optional<std::string> readOwnFile(const std::filesystem::path& file, std::size_t bound);

// Replaces the file by one holding the bytes: written to a new file of an unpredictable name
// beside it, created exclusively, then renamed over it, so that a reader finds the old file or
// the new one whole. Missing folders on the way are made, readable by the user alone. False if
// the file could not be replaced; nothing is left behind then.
bool replaceOwnFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform
