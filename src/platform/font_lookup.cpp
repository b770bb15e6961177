#include "platform/font_lookup.h"

#include <fontconfig/fontconfig.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "streams/user_folders.h"

namespace platform {
namespace {

constexpr const char* DEFAULT_FAMILY = "sans-serif";

struct patternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct objectSetDeleter {
  void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct fontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct stringListDeleter {
  void operator()(FcStrList* l) const { FcStrListDone(l); }
};
using patternPtr = std::unique_ptr<FcPattern, patternDeleter>;
using stringListPtr = std::unique_ptr<FcStrList, stringListDeleter>;

std::string folded(const std::string& name) {
  std::string result;
  for (const char c : name) {
    if (std::isspace(static_cast<unsigned char>(c)) == 0) {
      result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return result;
}

const char* text(const FcChar8* s) {
  return reinterpret_cast<const char*>(s);
}

// A pattern lists each of its families; any of them may be the one asked for.
std::optional<std::string> matchingFamily(const FcPattern* pattern, const std::string& wanted) {
  FcChar8* family = nullptr;
  for (int n = 0; FcPatternGetString(pattern, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
    if (sameFamily(text(family), wanted)) return std::string(text(family));
  }
  return std::nullopt;
}

// The installed name of the first wanted family that some installed font carries.
std::optional<std::string> firstInstalledFamily(const std::vector<std::string>& wanted) {
  const patternPtr all(FcPatternCreate());
  const std::unique_ptr<FcObjectSet, objectSetDeleter> families(
      FcObjectSetBuild(FC_FAMILY, nullptr));
  const std::unique_ptr<FcFontSet, fontSetDeleter> fonts(
      FcFontList(nullptr, all.get(), families.get()));
  if (!fonts) return std::nullopt;
  for (const std::string& family : wanted) {
    for (int i = 0; i < fonts->nfont; ++i) {
      if (auto installed = matchingFamily(fonts->fonts[i], family)) return installed;
    }
  }
  return std::nullopt;
}

// Lets fontconfig pick the face a plain request for this family gets: the regular one.
fontFile bestFace(const std::string& family) {
  const patternPtr request(FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())));
  FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
  FcDefaultSubstitute(request.get());
  FcResult result = FcResultNoMatch;
  const patternPtr match(FcFontMatch(nullptr, request.get(), &result));
  fontFile found;
  FcChar8* file = nullptr;
  if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
    found.path = text(file);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.faceIndex);
  }
  return found;
}

// Where fontconfig's own user configuration goes, which it reads only once it appears. A new
// entry in a folder changes the folder's time, so the folder stands for what it may come to hold.
std::vector<std::filesystem::path> userConfigurationPlaces() {
  const std::filesystem::path home = streams::environmentPath("HOME");
  std::filesystem::path configHome = streams::environmentPath("XDG_CONFIG_HOME");
  if (configHome.empty() && !home.empty()) configHome = home / ".config";
  std::vector<std::filesystem::path> places;
  if (!configHome.empty()) places.push_back(configHome / "fontconfig");
  if (!home.empty()) {
    places.push_back(home / ".fonts.conf");
    places.push_back(home / ".fonts.conf.d");
  }
  return places;
}

void addAll(std::set<std::filesystem::path>& paths, FcStrList* list) {
  const stringListPtr owned(list);
  if (!owned) return;
  for (FcChar8* path = FcStrListNext(owned.get()); path != nullptr;
       path = FcStrListNext(owned.get())) {
    paths.emplace(text(path));
  }
}

}  // namespace

std::vector<std::filesystem::path> lookupInputs(const fontFile& found) {
  FcConfig* config = FcConfigGetCurrent();
  std::set<std::filesystem::path> configuration;
  addAll(configuration, FcConfigGetConfigFiles(config));
  std::set<std::filesystem::path> inputs = configuration;
  // A file added beside one that was read, such as a local configuration, changes its folder.
  for (const std::filesystem::path& file : configuration) inputs.insert(file.parent_path());
  addAll(inputs, FcConfigGetFontDirs(config));
  addAll(inputs, FcConfigGetCacheDirs(config));
  for (const std::filesystem::path& place : userConfigurationPlaces()) inputs.insert(place);
  if (!found.path.empty()) inputs.insert(found.path);
  return {inputs.begin(), inputs.end()};
}

int fontconfigVersion() {
  return FcGetVersion();
}

bool sameFamily(const std::string& installed, const std::string& wanted) {
  return folded(installed) == folded(wanted);
}

// fontconfig loses a block of its own while it parses the system's configuration. The leak
// checker passes over that load alone: a pattern or a list of ours never freed is still found.
void loadFontConfiguration() {
#if defined(__SANITIZE_ADDRESS__)
  const __lsan::ScopedDisabler configurationLoad;
#endif
  FcInit();
}

fontFile findFont(const std::vector<std::string>& families) {
  loadFontConfiguration();
  return bestFace(firstInstalledFamily(families).value_or(DEFAULT_FAMILY));
}

}  // namespace platform
