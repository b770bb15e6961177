#include "platform/font_answer.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The first line; a new layout of the text takes a new number, so an old file reads as junk.
constexpr std::string_view HEADER = "chess font lookup 1";
constexpr std::string_view LAST_LINE = "end";
constexpr std::string_view FAMILY = "family";
constexpr std::string_view SETTING = "setting";
constexpr std::string_view FOUND = "found";
constexpr std::string_view SEEN = "seen";
constexpr std::string_view ABSENT = "absent";
constexpr char SEPARATOR = ' ';
constexpr char LINE_END = '\n';
// Some file systems keep times to the second or two; a change within that of the lookup's start
// cannot be told from one made before it.
constexpr time_t RACY_SECONDS = 2;

// The variables fontconfig reads: where its configuration lies, the user's folders it looks in,
// and the languages it matches for.
constexpr std::array<const char*, 11> READ_VARIABLES = {"FONTCONFIG_FILE",
                                                        "FONTCONFIG_PATH",
                                                        "FONTCONFIG_SYSROOT",
                                                        "HOME",
                                                        "XDG_CONFIG_HOME",
                                                        "XDG_DATA_HOME",
                                                        "XDG_CACHE_HOME",
                                                        "FC_LANG",
                                                        "LC_ALL",
                                                        "LC_CTYPE",
                                                        "LANG"};
constexpr const char* LIBRARY_VERSION = "fontconfig";

bool isOneLine(const std::string& text) {
  return text.find(LINE_END) == std::string::npos;
}

bool fitsInLines(const fontAnswer& answer) {
  return std::all_of(answer.families.begin(), answer.families.end(), isOneLine) &&
         std::all_of(answer.settings.begin(), answer.settings.end(), isOneLine) &&
         isOneLine(answer.file.path.string()) &&
         std::all_of(answer.inputs.begin(), answer.inputs.end(),
                     [](const pathState& input) { return isOneLine(input.path.string()); });
}

void addLine(std::string& text, std::string_view word, const std::string& rest) {
  text.append(word).append(1, SEPARATOR).append(rest).append(1, LINE_END);
}

std::string seenLine(const pathState& state) {
  return std::to_string(state.device) + SEPARATOR + std::to_string(state.inode) + SEPARATOR +
         std::to_string(state.size) + SEPARATOR + std::to_string(state.modifiedSeconds) +
         SEPARATOR + std::to_string(state.modifiedNanoseconds) + SEPARATOR + state.path.string();
}

// Takes a number and the blank after it off the front of `rest`.
template <typename number>
bool takeNumber(std::string_view& rest, number& value) {
  const char* end = rest.data() + rest.size();
  const auto [stop, error] = std::from_chars(rest.data(), end, value);
  if (error != std::errc() || stop == end || *stop != SEPARATOR) return false;
  rest.remove_prefix(static_cast<std::size_t>(stop - rest.data()) + 1);
  return true;
}

std::optional<pathState> readSeen(std::string_view rest) {
  pathState state;
  state.present = true;
  if (!takeNumber(rest, state.device) || !takeNumber(rest, state.inode) ||
      !takeNumber(rest, state.size) || !takeNumber(rest, state.modifiedSeconds) ||
      !takeNumber(rest, state.modifiedNanoseconds)) {
    return std::nullopt;
  }
  state.path = std::string(rest);
  return state;
}

// Adds the line's content to the answer, counting the lines that say what was found; false for a
// line that is none of the answer's.
bool readLine(std::string_view line, fontAnswer& answer, int& foundLines) {
  const std::size_t blank = line.find(SEPARATOR);
  if (blank == std::string_view::npos) return false;
  const std::string_view word = line.substr(0, blank);
  std::string_view rest = line.substr(blank + 1);
  if (word == FAMILY) {
    answer.families.emplace_back(rest);
  } else if (word == SETTING) {
    answer.settings.emplace_back(rest);
  } else if (word == FOUND) {
    if (!takeNumber(rest, answer.file.faceIndex)) return false;
    answer.file.path = std::string(rest);
    ++foundLines;
  } else if (word == SEEN) {
    const std::optional<pathState> seen = readSeen(rest);
    if (!seen) return false;
    answer.inputs.push_back(*seen);
  } else if (word == ABSENT) {
    answer.inputs.push_back(pathState{.path = std::string(rest)});
  } else {
    return false;
  }
  return true;
}

bool changedSince(const pathState& state, timespec moment) {
  return state.present && state.modifiedSeconds >= moment.tv_sec - RACY_SECONDS;
}

}  // namespace

pathState stateOf(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return pathState{.path = path};
  return pathState{.path = path,
                   .present = true,
                   .device = status.st_dev,
                   .inode = status.st_ino,
                   .size = status.st_size,
                   .modifiedSeconds = status.st_mtim.tv_sec,
                   .modifiedNanoseconds = status.st_mtim.tv_nsec};
}

std::vector<std::string> lookupSettings() {
  std::vector<std::string> settings;
  for (const char* name : READ_VARIABLES) {
    const char* value = std::getenv(name);
    settings.push_back(value == nullptr ? std::string(name) : std::string(name) + "=" + value);
  }
  settings.push_back(std::string(LIBRARY_VERSION) + "=" + std::to_string(fontconfigVersion()));
  return settings;
}

std::optional<fontAnswer> answerToKeep(const std::vector<std::string>& families,
                                       const fontFile& file, const std::vector<fs::path>& inputs,
                                       timespec lookupStarted) {
  fontAnswer answer{.families = families, .file = file, .settings = lookupSettings(), .inputs = {}};
  for (const fs::path& input : inputs) {
    answer.inputs.push_back(stateOf(input));
    if (changedSince(answer.inputs.back(), lookupStarted)) return std::nullopt;
  }
  return answer;
}

bool stillHolds(const fontAnswer& answer, const std::vector<std::string>& families) {
  if (answer.families != families || answer.settings != lookupSettings()) return false;
  return std::all_of(answer.inputs.begin(), answer.inputs.end(),
                     [](const pathState& input) { return stateOf(input.path) == input; });
}

std::optional<std::string> answerText(const fontAnswer& answer) {
  if (!fitsInLines(answer)) return std::nullopt;
  std::string text(HEADER);
  text += LINE_END;
  for (const std::string& family : answer.families) addLine(text, FAMILY, family);
  for (const std::string& setting : answer.settings) addLine(text, SETTING, setting);
  addLine(text, FOUND,
          std::to_string(answer.file.faceIndex) + SEPARATOR + answer.file.path.string());
  for (const pathState& input : answer.inputs) {
    if (input.present) {
      addLine(text, SEEN, seenLine(input));
    } else {
      addLine(text, ABSENT, input.path.string());
    }
  }
  text.append(LAST_LINE).append(1, LINE_END);
  return text;
}

std::optional<fontAnswer> readAnswer(std::string_view text) {
  const std::string ending = std::string(1, LINE_END) + std::string(LAST_LINE) + LINE_END;
  if (!text.starts_with(std::string(HEADER) + LINE_END) || !text.ends_with(ending)) {
    return std::nullopt;
  }
  std::string_view body = text.substr(HEADER.size() + 1);
  body.remove_suffix(ending.size() - 1);
  fontAnswer answer;
  int foundLines = 0;
  while (!body.empty()) {
    const std::size_t end = body.find(LINE_END);
    if (!readLine(body.substr(0, end), answer, foundLines)) return std::nullopt;
    body.remove_prefix(end + 1);
  }
  if (foundLines != 1) return std::nullopt;
  return answer;
}

}  // namespace platform
