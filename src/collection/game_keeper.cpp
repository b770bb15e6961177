#include "collection/game_keeper.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "collection/collection_paths.h"
#include "collection/record_files.h"

namespace collection {
namespace {

// Another game appending holds the lock for a few milliseconds; far longer means it is stuck.
constexpr std::chrono::milliseconds LOCK_LIMIT = std::chrono::seconds(5);

}  // namespace

struct gameKeeper::sharedState {
  sharedState(const std::filesystem::path& collectionFile, streams::problemReport reportTo)
      : collection(std::filesystem::absolute(collectionFile)),
        inProgress(inProgressFile(collection, ::getpid())),
        report(std::move(reportTo)),
        started(std::time(nullptr)) {}

  void keep();
  // Takes the texts queued; false once the game has ended and every text is taken.
  bool takeQueued();
  void saveInProgress();
  void keepFinished();
  void note(const fileProblem& problem);

  const std::filesystem::path collection;
  const std::filesystem::path inProgress;
  const streams::problemReport report;
  const std::time_t started;

  record::traceRecorder game;
  std::optional<fileLock> owned;  // held from the first save on
  int pliesSaved = 0;
  bool commentSaved = false;

  std::string taken;  // the thread's, swapped with the queue's: neither side allocates per drop

  std::mutex mutex;
  std::condition_variable work;
  std::string queued;
  bool closing = false;
  gameEnding ending = gameEnding::leftUnfinished;
  bool failed = false;
};

void gameKeeper::sharedState::note(const fileProblem& problem) {
  if (problem.empty()) return;
  bool first = false;
  {
    std::lock_guard lock(mutex);
    first = !failed;
    failed = true;
  }
  if (first) report("game record: " + problem);
}

bool gameKeeper::sharedState::takeQueued() {
  taken.clear();
  {
    std::unique_lock lock(mutex);
    work.wait(lock, [this] { return !queued.empty() || closing; });
    if (queued.empty()) return false;
    taken.swap(queued);
  }
  game.takeText(taken);
  return true;
}

// Saved only when the record changed, so a refused drop or a take-back costs no disk write.
void gameKeeper::sharedState::saveInProgress() {
  const bool commented = !game.record().closingComment.empty();
  if (game.plyCount() == pliesSaved && commented == commentSaved) return;
  if (!owned) {
    if (fileProblem problem = makeFolderFor(collection); !problem.empty()) return note(problem);
    owned.emplace(ownerLock(inProgress));
    if (!owned->held()) {
      note(owned->problem());
      owned.reset();
      return;
    }
  }
  const fileProblem problem =
      replaceWhole(inProgress, keptRecord(game, gameEnding::interrupted, started));
  if (!problem.empty()) return note(problem);
  pliesSaved = game.plyCount();
  commentSaved = commented;
}

void gameKeeper::sharedState::keepFinished() {
  game.endOfTrace();
  if (!worthKeeping(game)) return;
  gameEnding how = gameEnding::leftUnfinished;
  {
    std::lock_guard lock(mutex);
    how = ending;
  }
  if (fileProblem problem = makeFolderFor(collection); !problem.empty()) return note(problem);
  const fileProblem problem = appendWhole(collection, keptRecord(game, how, started), LOCK_LIMIT);
  // Kept for the next start to append, should the collection not take the finished record.
  if (!problem.empty()) return note(problem);
  std::error_code ignored;
  std::filesystem::remove(inProgress, ignored);
  std::filesystem::remove(ownerLock(inProgress), ignored);
}

void gameKeeper::sharedState::keep() {
  // Woken at every drop, the thread would otherwise take the game's core from it at once when
  // no other core is free; batch threads wait their turn.
  const sched_param batch{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
  note(recoverLeftOvers(collection, LOCK_LIMIT));
  while (takeQueued()) saveInProgress();
  keepFinished();
}

gameKeeper::gameKeeper(const std::filesystem::path& collection, streams::problemReport report)
    : state_(std::make_shared<sharedState>(collection, std::move(report))),
      thread_([state = state_] { state->keep(); }) {}

gameKeeper::~gameKeeper() {
  finish(gameEnding::leftUnfinished);
}

void gameKeeper::queue(std::string_view text) {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->closing) return;
    state_->queued.append(text);
  }
  state_->work.notify_one();
}

bool gameKeeper::finish(gameEnding ending) {
  if (finished_) return whole_;
  finished_ = true;
  {
    std::lock_guard lock(state_->mutex);
    state_->closing = true;
    state_->ending = ending;
  }
  state_->work.notify_one();
  thread_.join();
  whole_ = !state_->failed;
  return whole_;
}

}  // namespace collection
