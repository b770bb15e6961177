#include "platform/font_answer_cache.h"

#include <time.h>

#include <cstdlib>

#include "platform/font_answer.h"
#include "platform/own_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* FOLDER = "chess";
constexpr const char* FILE_NAME = "font-lookup";
// Some hundred lines on a desktop with many fonts; the bound only keeps a planted file from
// being read whole.
constexpr std::size_t MOST_ANSWER_BYTES = 256 * 1024;

fs::path variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? fs::path() : fs::path(value);
}

}  // namespace

fs::path fontAnswerFile() {
  fs::path cacheHome = variable("XDG_CACHE_HOME");
  // A relative value is to be ignored: it would depend on the folder the game started in.
  if (!cacheHome.is_absolute()) {
    const fs::path home = variable("HOME");
    if (home.empty()) return {};
    cacheHome = home / ".cache";
  }
  return cacheHome / FOLDER / FILE_NAME;
}

std::optional<fontFile> keptFontFile(const std::vector<std::string>& families) {
  const fs::path file = fontAnswerFile();
  if (file.empty()) return std::nullopt;
  const std::optional<std::string> text = readOwnFile(file, MOST_ANSWER_BYTES);
  if (!text) return std::nullopt;
  const std::optional<fontAnswer> answer = readAnswer(*text);
  if (!answer || !stillHolds(*answer, families)) return std::nullopt;
  return answer->file;
}

lookedUpFont lookUpFont(const std::vector<std::string>& families) {
  timespec started{};
  clock_gettime(CLOCK_REALTIME_COARSE, &started);
  lookedUpFont found{.file = findFont(families), .answer = std::nullopt};
  if (fontAnswerFile().empty()) return found;
  const std::optional<fontAnswer> answer =
      answerToKeep(families, found.file, lookupInputs(found.file), started);
  if (answer) found.answer = answerText(*answer);
  if (found.answer && found.answer->size() > MOST_ANSWER_BYTES) found.answer.reset();
  return found;
}

bool keepFontAnswer(const std::string& answer) {
  const fs::path file = fontAnswerFile();
  return !file.empty() && replaceOwnFile(file, answer);
}

}  // namespace platform
