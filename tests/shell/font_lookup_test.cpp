#include "platform/font_lookup.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/text_drawing.h"

namespace shell::testing {
namespace {

namespace fs = std::filesystem;

// Font files of the packages the set-up installs.
const fs::path DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const fs::path DEJAVU_SANS_MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const fs::path COMIC_NEUE = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf";
const fs::path COMIC_NEUE_BOLD = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";

// Every system configuration names a preferred face for both generic families; here they are
// told apart, so that a lookup that falls back to the wrong one shows.
constexpr const char* GENERIC_FAMILIES = R"(
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>)";

// For the life of the object, fontconfig sees only copies of the given font files, in a folder
// of the test's own, and the system's configuration is set aside.
class privateFonts {
 public:
  explicit privateFonts(const std::vector<fs::path>& files) {
    std::string folder = (fs::temp_directory_path() / "font_lookup_test.XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("no temporary folder");
    root_ = folder;
    fs::create_directory(fonts());
    for (const fs::path& file : files) fs::copy_file(file, fonts() / file.filename());
    FcConfig* config = FcConfigCreate();
    const std::string text = "<fontconfig><dir>" + fonts().string() + "</dir><cachedir>" +
                             (root_ / "cache").string() + "</cachedir>" + GENERIC_FAMILIES +
                             "</fontconfig>";
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()), FcTrue);
    FcConfigBuildFonts(config);
    system_ = FcConfigReference(nullptr);
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current configuration holds its own reference
  }
  ~privateFonts() {
    FcConfigSetCurrent(system_);
    FcConfigDestroy(system_);
    fs::remove_all(root_);
  }
  privateFonts(const privateFonts&) = delete;
  privateFonts& operator=(const privateFonts&) = delete;

  // Where the copy of an installed file lies.
  fs::path installed(const fs::path& file) const { return fonts() / file.filename(); }

 private:
  fs::path fonts() const { return root_ / "fonts"; }

  fs::path root_;
  FcConfig* system_ = nullptr;
};

TEST(FontLookup, FamiliesMatchIgnoringCaseAndBlanks) {
  EXPECT_TRUE(platform::sameFamily("Comic Sans MS", "comicsansms"));
  EXPECT_TRUE(platform::sameFamily("DejaVu Sans", "DEJAVUSANS"));
  EXPECT_FALSE(platform::sameFamily("DejaVu Sans Mono", "dejavusans"));
  EXPECT_FALSE(platform::sameFamily("Comic Neue", "comicsansms"));
}

struct lookupCase {
  const char* name;
  std::vector<fs::path> installed;
  std::vector<std::string> wanted;
  fs::path expected;
};

void PrintTo(const lookupCase& c, std::ostream* out) {
  *out << c.name;
}

class FontLookupCase : public ::testing::TestWithParam<lookupCase> {};

TEST_P(FontLookupCase, GivesTheFirstInstalledFamilysFile) {
  const lookupCase& c = GetParam();
  const privateFonts fonts(c.installed);
  const platform::fontFile found = platform::findFont(c.wanted);
  EXPECT_EQ(found.path, fonts.installed(c.expected));
  EXPECT_EQ(found.faceIndex, 0);
}

const std::vector<fs::path> WITH_COMIC_NEUE = {DEJAVU_SANS, DEJAVU_SANS_MONO, COMIC_NEUE,
                                               COMIC_NEUE_BOLD};
const std::vector<fs::path> WITHOUT_COMIC_NEUE = {DEJAVU_SANS, DEJAVU_SANS_MONO};

INSTANTIATE_TEST_SUITE_P(
    FontLookup, FontLookupCase,
    ::testing::Values(lookupCase{"TheTextFontsFallBackToComicNeueInItsRegularFace", WITH_COMIC_NEUE,
                                 TEXT_FONTS, COMIC_NEUE},
                      lookupCase{"TheTextFontsFallBackToTheDefaultSansSerifWithoutComicNeue",
                                 WITHOUT_COMIC_NEUE, TEXT_FONTS, DEJAVU_SANS},
                      lookupCase{"AMissingFamilyGivesTheDefaultSansSerif",
                                 WITH_COMIC_NEUE,
                                 {"nosuchfamilyanywhere"},
                                 DEJAVU_SANS},
                      lookupCase{"AnInstalledFamilyIsFoundWhateverItsCaseAndBlanks",
                                 WITHOUT_COMIC_NEUE,
                                 {"DEJAVU SANS MONO"},
                                 DEJAVU_SANS_MONO},
                      lookupCase{"TheFirstInstalledFamilyOfTheListWins",
                                 WITH_COMIC_NEUE,
                                 {"nosuchfamilyanywhere", "dejavusansmono", "Comic Neue"},
                                 DEJAVU_SANS_MONO},
                      lookupCase{"TheListOrderDecidesNotTheFontOrder",
                                 WITH_COMIC_NEUE,
                                 {"Comic Neue", "dejavusansmono"},
                                 COMIC_NEUE}),
    [](const ::testing::TestParamInfo<lookupCase>& param) { return param.param.name; });

}  // namespace
}  // namespace shell::testing
