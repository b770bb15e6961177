// The font lookup's answer kept from one start to the next, so that a start whose fonts and
// fontconfig configuration are as they were needs no lookup at all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/font_lookup.h"

namespace platform {

// What a lookup found, and the text that keeps it for the next start; no text where the answer
// cannot be kept (see answerToKeep).
struct lookedUpFont {
  fontFile file;
  std::optional<std::string> answer;
};

// Where the answer is kept: $XDG_CACHE_HOME/chess/font-lookup, or ~/.cache/chess/font-lookup
// when the variable is unset, empty or not absolute. Empty when neither it nor HOME says where.
std::filesystem::path fontAnswerFile();

// The file the kept answer gives for `families`, if one is kept and a lookup now would read what
// its lookup read (see stillHolds); empty for none, or for a kept file that is stale, foreign,
// a link or junk.
std::optional<fontFile> keptFontFile(const std::vector<std::string>& families);

// findFont(families), with the answer to keep, made as the lookup ends so that it records what
// the lookup read.
lookedUpFont lookUpFont(const std::vector<std::string>& families);

// Puts the answer where the next start finds it, in place of any kept before; false if it could
// not, which only means that the next start looks the font up again.
bool keepFontAnswer(const std::string& answer);

}  // namespace platform
