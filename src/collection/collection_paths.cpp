#include "collection/collection_paths.h"

#include <string>

#include "streams/own_files.h"
#include "streams/user_folders.h"

namespace collection {
namespace {

constexpr const char* FOLDER = "chess";
constexpr const char* COLLECTION_NAME = "games.pgn";
constexpr std::string_view IN_PROGRESS_MARK = ".in-progress-";
constexpr std::string_view LOCK_SUFFIX = ".lock";
// A game's name, and the unpredictable part of a temporary file's: lower-case hexadecimal.
constexpr std::string_view NAME_CHARACTERS = "0123456789abcdef";

bool isName(std::string_view text) {
  return !text.empty() && text.find_first_not_of(NAME_CHARACTERS) == std::string_view::npos;
}

// Takes the suffix off the text if it ends with it.
bool cut(std::string_view& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text.remove_suffix(suffix.size());
  return true;
}

}  // namespace

std::filesystem::path defaultCollection() {
  const std::filesystem::path dataHome = streams::userFolder("XDG_DATA_HOME", ".local/share");
  if (dataHome.empty()) return {};
  return dataHome / FOLDER / COLLECTION_NAME;
}

std::filesystem::path inProgressFile(const std::filesystem::path& collection,
                                     std::string_view gameName) {
  return collection.parent_path() /
         (collection.filename().string() + std::string(IN_PROGRESS_MARK) + std::string(gameName));
}

std::filesystem::path ownerLock(const std::filesystem::path& inProgress) {
  return inProgress.parent_path() / (inProgress.filename().string() + std::string(LOCK_SUFFIX));
}

std::optional<inProgressPart> inProgressPartOf(const std::filesystem::path& collection,
                                               const std::filesystem::path& file) {
  if (file.parent_path() != collection.parent_path()) return std::nullopt;
  const std::string prefix = collection.filename().string() + std::string(IN_PROGRESS_MARK);
  const std::string whole = file.filename().string();
  if (!whole.starts_with(prefix)) return std::nullopt;
  std::string_view name = std::string_view(whole).substr(prefix.size());
  inProgressPart part{{}, inProgressPart::kind::save};
  if (cut(name, LOCK_SUFFIX)) {
    part.what = inProgressPart::kind::lock;
  } else if (cut(name, streams::TEMPORARY_SUFFIX)) {
    part.what = inProgressPart::kind::temporary;
    // Earlier versions wrote one temporary file a game, without the unpredictable part.
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) {
      if (!isName(name.substr(dot + 1))) return std::nullopt;
      name = name.substr(0, dot);
    }
    // What a lock is made under before it takes its name, left by a kill in between.
    cut(name, LOCK_SUFFIX);
  }
  if (!isName(name)) return std::nullopt;
  part.game = std::string(name);
  return part;
}

}  // namespace collection
