#include "shell/asset_loading.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "shell/game_state.h"
#include "shell/start_up_failure.h"

namespace shell::testing {
namespace {

namespace fs = std::filesystem;

// A private copy of the repository's assets folder that a test may break.
class AssetLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("chess-assets-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::copy(fs::path(CHESS_SOURCE_DIR) / "assets", root_, fs::copy_options::recursive);
  }
  void TearDown() override {
    fs::remove_all(root_);
    releaseState();
  }

  fs::path black() const { return pieceFolder(root_, "black_pieces"); }

  // The message of the startUpFailure the call throws, or "" if it throws none.
  template <typename Call>
  static std::string failureOf(Call call) {
    try {
      call();
    } catch (const startUpFailure& failure) {
      return failure.what();
    }
    return "";
  }

  fs::path root_;
};

TEST_F(AssetLoading, FoldersAreListedInNameOrderAndEveryEntryLoads) {
  fs::copy_file(black() / "rook.png", black() / "zebra.png");
  loadPieceAssets(root_);
  EXPECT_EQ(blackPiecesDir,
            (std::vector<std::string>{"bishop.png", "king.png", "knight.png", "pawn.png",
                                      "queen.png", "rook.png", "zebra.png"}));
  EXPECT_EQ(whitePiecesDir.size(), 6u);
  ASSERT_EQ(blackPieces.size(), 7u);
  ASSERT_EQ(whitePieces.size(), 6u);
  for (const auto& image : blackPieces) EXPECT_FALSE(image.empty());
  for (const auto& image : whitePieces) EXPECT_FALSE(image.empty());
}

TEST_F(AssetLoading, BothFoldersAreListedBeforeAnyImageIsRead) {
  std::ofstream(black() / "notes.txt") << "not a picture";
  fs::remove_all(pieceFolder(root_, "white_pieces"));
  EXPECT_NE(failureOf([&] { loadPieceAssets(root_); }).find("white_pieces"), std::string::npos);
}

TEST_F(AssetLoading, EachBrokenAssetStopsWithAMessageNamingIt) {
  fs::remove(black() / "rook.png");
  EXPECT_NE(failureOf([&] { listPieceFolder(black()); }).find("black_pieces holds 5 entries"),
            std::string::npos);

  const fs::path missing = pieceFolder(root_, "white_pieces") / "gone";
  EXPECT_NE(failureOf([&] { listPieceFolder(missing); }).find(missing.string()), std::string::npos);

  std::ofstream(black() / "notes.txt") << "not a picture";
  EXPECT_NE(
      failureOf([&] { loadPieceImages(black(), listPieceFolder(black())); }).find("notes.txt"),
      std::string::npos);

  fs::remove(iconPath(root_));
  EXPECT_NE(failureOf([&] { loadAsset(iconPath(root_)); }).find("icon.png"), std::string::npos);
}

TEST_F(AssetLoading, AnEntryThatIsNoPictureStopsWithOneMessageNamingIt) {
  const fs::path pawn = black() / "pawn.png";
  std::ifstream original(pawn, std::ios::binary);
  const std::string pngBytes{std::istreambuf_iterator<char>(original), {}};
  struct spoiltEntry {
    std::string what;
    std::function<void(const fs::path&)> make;
    std::string named;  // why, as the message must say besides the path
  };
  // SDL_image's words for bytes that no decoder it has will take.
  const std::string unknownFormat = "Unsupported image format";
  const std::vector<spoiltEntry> entries = {
      {"a folder", [](const fs::path& at) { fs::create_directory(at); }, "it is a folder"},
      // Opening a pipe for reading waits for a writer, so it must never reach the decoder.
      {"a named pipe", [](const fs::path& at) { mkfifo(at.c_str(), 0600); }, "not a regular file"},
      {"an empty file", [](const fs::path& at) { std::ofstream{at}; }, unknownFormat},
      {"a PNG cut in half",
       [&](const fs::path& at) {
         std::ofstream(at, std::ios::binary) << pngBytes.substr(0, pngBytes.size() / 2);
       },
       "libpng error"},
      {"other bytes under a PNG name",
       [](const fs::path& at) { std::ofstream(at, std::ios::binary) << std::string(4096, '\x7f'); },
       unknownFormat},
  };
  for (const auto& entry : entries) {
    const fs::path file = black() / ("spoilt " + entry.what + ".png");
    entry.make(file);
    ::testing::internal::CaptureStderr();
    const std::string message = failureOf([&] { loadAsset(file); });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << entry.what;
    EXPECT_NE(message.find(file.string()), std::string::npos) << entry.what << ": " << message;
    EXPECT_NE(message.find(entry.named), std::string::npos) << entry.what << ": " << message;
  }
}

TEST_F(AssetLoading, TheIconLoads) {
  EXPECT_FALSE(loadAsset(iconPath(root_)).empty());
}

TEST(WindowIcon, ALargePictureIsShrunkToTheLargestIconEdgeKeepingItsShape) {
  const std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> sizes = {
      {{64, 64}, {64, 64}},       {{ICON_LARGEST_EDGE, 40}, {ICON_LARGEST_EDGE, 40}},
      {{1000, 1000}, {128, 128}}, {{1000, 500}, {128, 64}},
      {{300, 600}, {64, 128}},    {{5000, 10}, {128, 1}},
  };
  for (const auto& [from, to] : sizes) {
    const platform::image icon =
        asWindowIcon(platform::image::blank(from.first, from.second, {0, 255, 0}));
    EXPECT_EQ(std::pair(icon.width(), icon.height()), to) << from.first << " x " << from.second;
  }
}

}  // namespace
}  // namespace shell::testing
