#include "platform/font_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "shell/text_drawing.h"
#include "tests/shell/private_fonts.h"

namespace shell::testing {
namespace {

namespace fs = std::filesystem;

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
