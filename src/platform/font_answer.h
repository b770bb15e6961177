// A font lookup's answer as kept from an earlier start, with everything it rests on, so that a
// later start can tell whether a new lookup would answer the same.
#pragma once

#include <sys/types.h>
#include <time.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font_lookup.h"

namespace platform {

// A file or folder as stat(2) saw it: which one it was and when it last changed, or that there
// was none.
struct pathState {
  std::filesystem::path path;
  bool present = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  time_t modifiedSeconds = 0;
  long modifiedNanoseconds = 0;

  bool operator==(const pathState&) const = default;
};

struct fontAnswer {
  std::vector<std::string> families;  // the families asked for, in their order
  fontFile file;                      // what the lookup found for them
  std::vector<std::string> settings;  // what else the lookup read, "NAME=value" or "NAME"
  std::vector<pathState> inputs;      // every file and folder it read or would have read
};

// The path as it is now.
pathState stateOf(const std::filesystem::path& path);

// The environment fontconfig reads and its library's version, one "NAME=value" each, or "NAME"
// for a variable that is not set.
std::vector<std::string> lookupSettings();

// The answer to keep for a lookup that started at `lookupStarted` (on CLOCK_REALTIME_COARSE,
// the clock file times come from), with each input as it is now; empty when an input changed
// so near the lookup's start that the lookup may have read it as it was before.
std::optional<fontAnswer> answerToKeep(const std::vector<std::string>& families,
                                       const fontFile& file,
                                       const std::vector<std::filesystem::path>& inputs,
                                       timespec lookupStarted);

// True if a lookup of `families` now would read what the answer's lookup read: the same
// families, the same settings, and every input as it was.
bool stillHolds(const fontAnswer& answer, const std::vector<std::string>& families);

// The answer as lines of text; empty if a name or path in it holds a line break.
std::optional<std::string> answerText(const fontAnswer& answer);
// The answer that answerText wrote; empty for any other text.
std::optional<fontAnswer> readAnswer(std::string_view text);

}  // namespace platform
