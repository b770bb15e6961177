// For the life of the object, fontconfig sees only copies of the given font files, in a folder
// of the test's own, and the system's configuration is set aside.
#pragma once

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <vector>

namespace shell::testing {

// Font files of the packages the set-up installs.
inline const std::filesystem::path DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const std::filesystem::path DEJAVU_SANS_MONO =
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
inline const std::filesystem::path COMIC_NEUE =
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf";
inline const std::filesystem::path COMIC_NEUE_BOLD =
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";

class privateFonts {
 public:
  explicit privateFonts(const std::vector<std::filesystem::path>& files);
  ~privateFonts();
  privateFonts(const privateFonts&) = delete;
  privateFonts& operator=(const privateFonts&) = delete;

  // Where the copy of an installed file lies.
  std::filesystem::path installed(const std::filesystem::path& file) const;
  // Copies one more font file in, and has fontconfig read the folder again.
  void install(const std::filesystem::path& file);
  // Sets every file and folder of the fonts and their cache an hour back, as a machine's fonts
  // are long before a lookup.
  void age() const;

 private:
  std::filesystem::path fonts() const;
  void useConfiguration();

  std::filesystem::path root_;
  FcConfig* system_ = nullptr;
};

}  // namespace shell::testing
