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
#include "collection/record_text.h"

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
        id(newGameId()),
        started(std::time(nullptr)) {}

  void keep();
  // Takes the texts queued; false once the game has ended and every text is taken.
  bool takeQueued();
  void saveInProgress();
  // Writes the record over the game in progress; what went wrong, if anything.
  fileProblem save(const std::string& record);
  void keepFinished();
  void note(const fileProblem& problem);
  // Says what of a game the collection could not take is kept, and where.
  void reportLost(const fileProblem& why);
  gameOrigin origin();

  const std::filesystem::path collection;
  const std::filesystem::path inProgress;
  const streams::problemReport report;
  const std::string id;

  record::traceRecorder game;
  std::optional<fileLock> owned;  // held from the first save on
  int pliesSaved = 0;
  bool commentSaved = false;
  bool saved = false;  // whether the game in progress holds any state of this game

  std::string taken;  // the thread's, swapped with the queue's: neither side allocates per drop

  std::mutex mutex;
  std::condition_variable work;
  std::string queued;
  bool closing = false;
  gameEnding ending = gameEnding::leftUnfinished;
  bool failed = false;
  std::time_t started;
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

void gameKeeper::sharedState::reportLost(const fileProblem& why) {
  {
    std::lock_guard lock(mutex);
    failed = true;
  }
  const std::string kept = saved ? inProgress.string() + " holds " + std::to_string(pliesSaved) +
                                       " of its " + std::to_string(game.plyCount()) +
                                       " moves for the next start to append"
                                 : "none of its moves could be saved";
  report("game record: the game was not kept: " + why + "; " + kept);
}

gameOrigin gameKeeper::sharedState::origin() {
  std::lock_guard lock(mutex);
  return {started, id};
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

fileProblem gameKeeper::sharedState::save(const std::string& record) {
  if (!owned) {
    if (fileProblem problem = makeFolderFor(collection); !problem.empty()) return problem;
    owned.emplace(ownerLock(inProgress));
    if (!owned->held()) {
      fileProblem problem = owned->problem();
      owned.reset();
      return problem;
    }
  }
  fileProblem problem = replaceWhole(inProgress, record);
  saved = saved || problem.empty();
  return problem;
}

// Saved only when the record changed, so a refused drop or a take-back costs no disk write; a
// save that failed is made again at the next change, once the disk may take it.
void gameKeeper::sharedState::saveInProgress() {
  const bool commented = !game.record().closingComment.empty();
  if (game.plyCount() == pliesSaved && commented == commentSaved) return;
  if (const fileProblem problem = save(keptRecord(game, gameEnding::interrupted, origin()));
      !problem.empty()) {
    return note(problem);
  }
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
  const std::string record = keptRecord(game, how, origin());
  fileProblem problem = makeFolderFor(collection);
  if (problem.empty()) problem = appendWhole(collection, record, LOCK_LIMIT);
  if (problem.empty()) {
    // Without the lock nothing was saved, and the files of that name are another program's.
    if (owned) note(removeGameInProgress(inProgress));
    return;
  }
  // Kept for the next start to append, as the game ended if the disk takes that much; the line
  // that follows says how much of it is kept.
  if (save(record).empty()) pliesSaved = game.plyCount();
  reportLost(problem);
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

void gameKeeper::gameStarted() {
  std::lock_guard lock(state_->mutex);
  state_->started = std::time(nullptr);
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
