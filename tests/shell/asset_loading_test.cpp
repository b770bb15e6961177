#include "shell/asset_loading.h"

#include <gtest/gtest.h>

#include <fstream>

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

TEST_F(AssetLoading, TheIconLoads) {
  EXPECT_FALSE(loadAsset(iconPath(root_)).empty());
}

}  // namespace
}  // namespace shell::testing
