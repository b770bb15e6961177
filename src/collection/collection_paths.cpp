#include "collection/collection_paths.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace collection {
namespace {

constexpr const char* FOLDER = "chess";
constexpr const char* COLLECTION_NAME = "games.pgn";
constexpr const char* IN_PROGRESS_MARK = ".in-progress-";
constexpr const char* LOCK_SUFFIX = ".lock";
constexpr const char* TEMPORARY_SUFFIX = ".tmp";

std::filesystem::path variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::filesystem::path() : std::filesystem::path(value);
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix) {
  return file.parent_path() / (file.filename().string() + suffix);
}

}  // namespace

std::filesystem::path defaultCollection() {
  std::filesystem::path dataHome = variable("XDG_DATA_HOME");
  // A relative value is to be ignored: it would depend on the folder the game started in.
  if (!dataHome.is_absolute()) {
    const std::filesystem::path home = variable("HOME");
    if (home.empty()) return {};
    dataHome = home / ".local" / "share";
  }
  return dataHome / FOLDER / COLLECTION_NAME;
}

std::filesystem::path inProgressFile(const std::filesystem::path& collection, pid_t owner) {
  return withSuffix(collection, (IN_PROGRESS_MARK + std::to_string(owner)).c_str());
}

std::filesystem::path ownerLock(const std::filesystem::path& inProgress) {
  return withSuffix(inProgress, LOCK_SUFFIX);
}

std::filesystem::path temporaryFile(const std::filesystem::path& inProgress) {
  return withSuffix(inProgress, TEMPORARY_SUFFIX);
}

std::filesystem::path inProgressOwning(const std::filesystem::path& collection,
                                       const std::filesystem::path& file) {
  if (file.parent_path() != collection.parent_path()) return {};
  const std::string prefix = collection.filename().string() + IN_PROGRESS_MARK;
  std::string name = file.filename().string();
  // A save cut short by a kill may leave the temporary file or the lock alone.
  for (const std::string_view suffix : {TEMPORARY_SUFFIX, LOCK_SUFFIX}) {
    if (!name.ends_with(suffix)) continue;
    name.resize(name.size() - suffix.size());
    break;
  }
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return {};
  if (name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) return {};
  return file.parent_path() / name;
}

}  // namespace collection
