#include "tests/shell/private_fonts.h"

#include <stdlib.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "platform/font_lookup.h"

namespace shell::testing {
namespace {

namespace fs = std::filesystem;

// Every system configuration names a preferred face for both generic families; here they are
// told apart, so that a lookup that falls back to the wrong one shows.
constexpr const char* GENERIC_FAMILIES = R"(
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>)";

constexpr std::chrono::hours AGE{1};

}  // namespace

privateFonts::privateFonts(const std::vector<fs::path>& files) {
  std::string folder = (fs::temp_directory_path() / "private_fonts.XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("no temporary folder");
  root_ = folder;
  fs::create_directory(fonts());
  for (const fs::path& file : files) fs::copy_file(file, fonts() / file.filename());
  platform::loadFontConfiguration();
  system_ = FcConfigReference(nullptr);
  useConfiguration();
}

privateFonts::~privateFonts() {
  FcConfigSetCurrent(system_);
  FcConfigDestroy(system_);
  fs::remove_all(root_);
}

fs::path privateFonts::installed(const fs::path& file) const {
  return fonts() / file.filename();
}

void privateFonts::install(const fs::path& file) {
  fs::copy_file(file, installed(file));
  useConfiguration();
}

void privateFonts::age() const {
  const auto past = fs::file_time_type::clock::now() - AGE;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
    fs::last_write_time(entry.path(), past);
  }
  fs::last_write_time(root_, past);
}

fs::path privateFonts::fonts() const {
  return root_ / "fonts";
}

void privateFonts::useConfiguration() {
  FcConfig* config = FcConfigCreate();
  const std::string text = "<fontconfig><dir>" + fonts().string() + "</dir><cachedir>" +
                           (root_ / "cache").string() + "</cachedir>" + GENERIC_FAMILIES +
                           "</fontconfig>";
  FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()), FcTrue);
  FcConfigBuildFonts(config);
  FcConfigSetCurrent(config);
  FcConfigDestroy(config);  // the current configuration holds its own reference
}

}  // namespace shell::testing
