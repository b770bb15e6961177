#include "platform/font_answer_cache.h"

#include <time.h>

#include "platform/font_answer.h"
#include "platform/own_file.h"
#include "streams/user_folders.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* FOLDER = "chess";
constexpr const char* FILE_NAME = "font-lookup";
// Some hundred lines on a desktop with many fonts; the bound only keeps a planted file from
// being read whole.
constexpr std::size_t MOST_ANSWER_BYTES = 256 * 1024;

}  // namespace

fs::path fontAnswerFile() {
  const fs::path cacheHome = streams::userFolder("XDG_CACHE_HOME", ".cache");
  if (cacheHome.empty()) return {};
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
