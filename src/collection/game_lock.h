// The lock a game holds on a file of its own for as long as it is played, so that no other
// program takes its files for a game left over; and the lock a program takes on the files of a
// game left over, so that no other takes them too.
#pragma once

#include <filesystem>

#include "streams/own_files.h"

namespace collection {

// One line naming the file and what went wrong with it; empty when all went well.
using streams::fileProblem;

class gameLock {
 public:
  // No lock.
  gameLock() = default;
  // The lock file made where there was none, locked before its name appears, so that no other
  // program can take it for a lock nobody holds; fails where anything stands under that name.
  static gameLock created(const std::filesystem::path& file);
  // The lock of the player's own lock file, if nobody holds it. Not held, without a problem, when
  // another program holds it or has removed it, its game ended.
  static gameLock taken(const std::filesystem::path& file);

  bool held() const { return file_.open(); }
  // Why the lock is not held, when not because another program holds it.
  const fileProblem& problem() const { return problem_; }
  const std::filesystem::path& file() const { return path_; }

 private:
  gameLock(std::filesystem::path path, streams::descriptor file, fileProblem problem)
      : path_(std::move(path)), file_(std::move(file)), problem_(std::move(problem)) {}

  std::filesystem::path path_;
  streams::descriptor file_;
  fileProblem problem_;
};

}  // namespace collection
