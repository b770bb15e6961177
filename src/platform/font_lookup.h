// Finding an installed font file by family name, through fontconfig.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct fontFile {
  std::filesystem::path path;  // empty when no font at all is installed
  int faceIndex = 0;
};

// True if the two family names are equal once case and blanks are ignored.
bool sameFamily(const std::string& installed, const std::string& wanted);
// Loads fontconfig's configuration of the system for this process, if it is not loaded yet.
void loadFontConfiguration();
// The regular face of the first of the families that is installed, a family counting as
// installed where an installed font's family is the same (see sameFamily); the default
// sans-serif face where none of them is.
fontFile findFont(const std::vector<std::string>& families);
// What fontconfig's configuration, as findFont used it on this thread, rests on: each file and
// folder it was read from, the user's places it reads when they appear, the font folders, the
// cache folders, and the file found.
std::vector<std::filesystem::path> lookupInputs(const fontFile& found);
// The version of the fontconfig library loaded.
int fontconfigVersion();

}  // namespace platform
