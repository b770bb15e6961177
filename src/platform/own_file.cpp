#include "platform/own_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "streams/own_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t USER_ONLY_FILE = 0600;
constexpr mode_t USER_ONLY_FOLDER = 0700;

bool makeFolders(const fs::path& folder) {
  std::vector<fs::path> missing;
  std::error_code error;
  for (fs::path at = folder; !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
    if (error || at == at.parent_path()) return false;
    missing.push_back(at);
  }
  for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
    if (::mkdir(at->c_str(), USER_ONLY_FOLDER) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> readOwnFile(const fs::path& file, std::size_t bound) {
  std::string text;
  struct stat status {};
  if (!streams::readOwnFile(file, bound, text, status).empty()) return std::nullopt;
  return text;
}

bool replaceOwnFile(const fs::path& file, std::string_view bytes) {
  if (!makeFolders(file.parent_path())) return false;
  return streams::replaceWhole(file, bytes, USER_ONLY_FILE, false).empty();
}

}  // namespace platform
