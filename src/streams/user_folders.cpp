#include "streams/user_folders.h"

#include <cstdlib>

namespace streams {

std::filesystem::path environmentPath(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::filesystem::path() : std::filesystem::path(value);
}

std::filesystem::path userFolder(const char* variable, const char* belowHome) {
  const std::filesystem::path named = environmentPath(variable);
  if (named.is_absolute()) return named;
  const std::filesystem::path home = environmentPath("HOME");
  return home.empty() ? home : home / belowHome;
}

}  // namespace streams
