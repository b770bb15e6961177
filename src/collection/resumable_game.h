// The game a program left unfinished beside the collection, claimed by this program so that it
// can be played on: no other program takes it while it is held.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "collection/kept_drops.h"
#include "collection/record_files.h"

namespace collection {

class resumableGame {
 public:
  // Claims the newest game left in progress beside the collection by a program that no longer
  // runs, if it was left unfinished with its drops whole. A newest left-over that cannot be
  // resumed is left for the collection, and when its drops are cut or not of this program
  // `problem` says why in one line.
  static std::optional<resumableGame> claimNewest(const std::filesystem::path& collection,
                                                  fileProblem& problem);

  // Its file, which stays beside the collection until a newer save holds the game.
  const std::filesystem::path& file() const { return file_; }
  // The game as its last save left it: the record, then the drops below it.
  const std::string& saved() const { return saved_; }
  const keptDrops& drops() const { return drops_; }

 private:
  resumableGame(std::filesystem::path file, std::unique_ptr<fileLock> claim, std::string saved,
                keptDrops drops)
      : file_(std::move(file)),
        claim_(std::move(claim)),
        saved_(std::move(saved)),
        drops_(std::move(drops)) {}

  std::filesystem::path file_;
  std::unique_ptr<fileLock> claim_;  // the owner's lock, held for as long as the claim stands
  std::string saved_;
  keptDrops drops_;
};

}  // namespace collection
