// Finding an installed font file by family name, through fontconfig.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct fontFile {
  std::filesystem::path path;  // empty when no font at all is installed
  int faceIndex = 0;
};

// True if the two family names are equal once case and blanks are ignored.
bool sameFamily(const std::string& installed, const std::string& wanted);
// The regular face of the installed family that is the same family as `wanted`, or the
// default sans-serif face where none is.
fontFile findFont(const std::string& wanted);

}  // namespace platform
