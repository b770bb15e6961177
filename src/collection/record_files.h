// Writing records to disk so that a crash, a kill or a power cut leaves every file whole.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collection/collection_scan.h"
#include "streams/own_files.h"

namespace collection {

// One line naming the file and what went wrong with it; empty when all went well.
using streams::fileProblem;

// Creates the folder the file goes in, and the folders above it, as needed.
fileProblem makeFolderFor(const std::filesystem::path& file);

// Writes the text to a temporary file of its own, created where nothing stood, flushes it to
// disk and renames it over the file, so that the file on disk always holds one whole text, the
// last or the one before. A kill before the rename leaves that temporary file.
fileProblem replaceWhole(const std::filesystem::path& file, std::string_view text);

// What a scan of the collection found, up to the length it then had: a game can reach the
// collection only after it began, so its append reads no more than what came after.
struct collectionMark {
  off_t length = 0;
  collectionScan scan{""};
};

// Reads the collection up to its end, looking for the game `gameId`; nothing when it cannot be
// read or is not a regular file, which its append then tells.
std::optional<collectionMark> markCollection(const std::filesystem::path& collection,
                                             const std::string& gameId);

// Appends the record in one write through a descriptor opened with O_APPEND, under an advisory
// lock waited for at most `lockLimit`, and flushes it to disk; creates the file if needed and
// refuses one that is not a regular file. Whatever the file ends with, the record starts after a
// blank line, what the end left open (a comment, a tag, variations) closed before it. A record of
// a game the file holds already with as many moves or more is not appended; one that holds more
// moves than the file's record of it is, as the game's later record. Reads the file from `since`,
// when given and the file is no shorter, else from its start. A file that could not take the
// whole record is left as it was, as far as the system allows.
fileProblem appendWhole(const std::filesystem::path& collection, std::string_view record,
                        std::chrono::milliseconds lockLimit,
                        const std::optional<collectionMark>& since = std::nullopt);

// Removes the files in their order, then flushes their folder to disk, so that a power cut cannot
// bring them back; the first that could not be removed, if any. A file already gone is removed.
fileProblem removeFiles(const std::vector<std::filesystem::path>& files);

}  // namespace collection
