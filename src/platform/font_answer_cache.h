// The font lookup's answer kept from one start to the next, so that a start whose fonts and
// fontconfig configuration are as they were needs no lookup at all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/font_lookup.h"

namespace platform {

// Where the answer is kept: $XDG_CACHE_HOME/chess/font-lookup, or ~/.cache/chess/font-lookup
// when the variable is unset, empty or not absolute. Empty when neither it nor HOME says where.
std::filesystem::path fontAnswerFile();

// The file the kept answer gives for `families`, if one is kept and a lookup now would read what
// its lookup read (see stillHolds); empty for none, or for a kept file that is stale, foreign,
// a link or junk.
std::optional<fontFile> keptFontFile(const std::vector<std::string>& families);

// findFont(families), keeping the answer for the next start where it can: a failure to keep it
// only means the next start looks the font up again.
fontFile lookUpAndKeep(const std::vector<std::string>& families);

}  // namespace platform
