#include "collection/game_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "collection/collection_paths.h"

namespace collection {
namespace {

// 0, EWOULDBLOCK when another program holds the lock, or the errno.
int lockNow(int file) {
  while (::flock(file, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace

gameLock gameLock::created(const std::filesystem::path& file) {
  streams::descriptor made;
  std::filesystem::path standIn;
  if (fileProblem problem = streams::createUnpredictable(
          file.string(), std::string(streams::TEMPORARY_SUFFIX), FILE_MODE, made, standIn);
      !problem.empty()) {
    return {file, streams::descriptor(), problem};
  }
  // Locked under a name nobody knows, then given its own: link() never replaces a name.
  int error = lockNow(made.get());
  if (error == 0 && ::link(standIn.c_str(), file.c_str()) != 0) error = errno;
  ::unlink(standIn.c_str());
  if (error != 0) return {file, streams::descriptor(), streams::problemWith("lock", file, error)};
  return {file, std::move(made), {}};
}

gameLock gameLock::taken(const std::filesystem::path& file) {
  streams::descriptor opened(::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!opened.open()) {
    return {file, streams::descriptor(),
            errno == ENOENT ? "" : streams::openingProblem(file, errno)};
  }
  struct stat status {};
  if (::fstat(opened.get(), &status) != 0) {
    return {file, streams::descriptor(), streams::problemWith("lock", file, errno)};
  }
  if (fileProblem problem = streams::notOwnRegular(file, status); !problem.empty()) {
    return {file, streams::descriptor(), problem};
  }
  if (const int error = lockNow(opened.get()); error != 0) {
    return {file, streams::descriptor(),
            error == EWOULDBLOCK ? "" : streams::problemWith("lock", file, error)};
  }
  // Its program may have removed it meanwhile, the game ended; the next one has another.
  if (!streams::stillNamed(opened.get(), file)) return {file, streams::descriptor(), {}};
  return {file, std::move(opened), {}};
}

}  // namespace collection
