#include "collection/game_keeper.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "collection/collection_paths.h"
#include "collection/record_files.h"
#include "collection/record_text.h"

namespace collection {
namespace {

// Another game appending holds the lock for a few milliseconds; far longer means it is stuck.
constexpr std::chrono::milliseconds LOCK_LIMIT = std::chrono::seconds(5);
// What the next start does with a game kept beside the collection: one that ended goes to the
// collection, one left unfinished is offered.
constexpr const char* APPEND = "append";
constexpr const char* RESUME = "resume";

}  // namespace

struct gameKeeper::sharedState {
  // A drop, or a place of resuming, queued after so many bytes of the text queued with it.
  struct queuedEntry {
    std::size_t after;
    keptEntry entry;
  };

  sharedState(const std::filesystem::path& collectionFile, streams::problemReport reportTo)
      : collection(std::filesystem::absolute(collectionFile)),
        inProgress(inProgressFile(collection, ::getpid())),
        report(std::move(reportTo)),
        id(newGameId()),
        started(std::time(nullptr)) {}

  void keep();
  // Takes what was queued; false once the game has ended and everything is taken.
  bool takeQueued();
  // Hands the rules' text to the record up to each drop taken, and keeps the drops in order; the
  // text after the last drop waits for that drop.
  void takeInOrder();
  void feed(std::string_view text);
  fileProblem saveInProgress();
  // The game in progress as saved: its record, and below it the drops so far.
  std::string inProgressText();
  // Writes the text over the game in progress; what went wrong, if anything.
  fileProblem save(const std::string& text);
  void keepFinished();
  void keepEnded(gameEnding how);
  void note(const fileProblem& problem);
  // Says what of a game the collection could not take is kept, where, and what the next start
  // does with it: appends it, or offers it to resume.
  void reportLost(const fileProblem& why, const char* nextStart);
  gameOrigin origin();

  const std::filesystem::path collection;
  const std::filesystem::path inProgress;
  const streams::problemReport report;

  record::traceRecorder game;
  std::optional<fileLock> owned;  // held from the first save on
  int pliesSaved = 0;
  bool commentSaved = false;
  std::size_t entriesSaved = 0;
  bool saved = false;  // whether the game in progress holds any state of this game
  std::vector<keptEntry> entries;
  traceSum trace;                        // of the text handed to the record
  std::vector<std::size_t> resumedAt;    // the plies at each place of resuming
  std::optional<resumableGame> earlier;  // the left-over this game goes on from, until saved

  // The thread's, swapped with the queue's: neither side allocates per drop.
  std::string taken;
  std::vector<queuedEntry> takenEntries;
  std::string untaken;  // text whose drop has not come yet

  std::mutex mutex;
  std::condition_variable work;
  std::string queued;
  std::vector<queuedEntry> queuedEntries;
  std::optional<resumableGame> resumedFrom;
  std::optional<resumableGame> leftOver;
  bool closing = false;
  gameEnding ending = gameEnding::leftUnfinished;
  bool failed = false;
  std::string id;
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

void gameKeeper::sharedState::reportLost(const fileProblem& why, const char* nextStart) {
  {
    std::lock_guard lock(mutex);
    failed = true;
  }
  const std::string kept = saved ? inProgress.string() + " holds " + std::to_string(pliesSaved) +
                                       " of its " + std::to_string(game.plyCount()) +
                                       " moves for the next start to " + nextStart
                                 : "none of its moves could be saved";
  report("game record: the game was not kept: " + why + "; " + kept);
}

gameOrigin gameKeeper::sharedState::origin() {
  std::lock_guard lock(mutex);
  return {started, id};
}

bool gameKeeper::sharedState::takeQueued() {
  taken.clear();
  takenEntries.clear();
  std::optional<resumableGame> over;
  {
    std::unique_lock lock(mutex);
    work.wait(lock, [this] {
      return !queued.empty() || !queuedEntries.empty() || leftOver || resumedFrom || closing;
    });
    if (queued.empty() && queuedEntries.empty() && !leftOver && !resumedFrom) return false;
    taken.swap(queued);
    takenEntries.swap(queuedEntries);
    over = std::exchange(leftOver, std::nullopt);
    if (resumedFrom) earlier = std::exchange(resumedFrom, std::nullopt);
  }
  if (over) note(collection::keepLeftOver(collection, over->file(), over->saved(), LOCK_LIMIT));
  takeInOrder();
  return true;
}

void gameKeeper::sharedState::feed(std::string_view text) {
  game.takeText(text);
  trace.add(text);
}

void gameKeeper::sharedState::takeInOrder() {
  const std::size_t before = untaken.size();
  untaken += taken;
  std::size_t fed = 0;
  for (queuedEntry& queuedOne : takenEntries) {
    const std::size_t end = before + queuedOne.after;
    feed(std::string_view(untaken).substr(fed, end - fed));
    fed = end;
    if (queuedOne.entry.resumedHere) resumedAt.push_back(game.plyCount());
    entries.push_back(std::move(queuedOne.entry));
  }
  untaken.erase(0, fed);
}

std::string gameKeeper::sharedState::inProgressText() {
  const gameOrigin from = origin();
  std::string text = keptRecord(game, gameEnding::interrupted, from, resumedAt);
  if (!entries.empty()) text += dropsText({from.id, from.started, entries, trace});
  return text;
}

fileProblem gameKeeper::sharedState::save(const std::string& text) {
  if (!owned) {
    if (fileProblem problem = makeFolderFor(collection); !problem.empty()) return problem;
    owned.emplace(ownerLock(inProgress));
    if (!owned->held()) {
      fileProblem problem = owned->problem();
      owned.reset();
      return problem;
    }
  }
  fileProblem problem = replaceWhole(inProgress, text);
  saved = saved || problem.empty();
  return problem;
}

// Saved once a move has stood, after every drop, refused ones too, since playing the game again
// needs them all; a save that failed is made again at the next drop, once the disk may take it.
// The files of a game this one goes on from go once this one's are saved.
fileProblem gameKeeper::sharedState::saveInProgress() {
  const bool commented = !game.record().closingComment.empty();
  if (!worthKeeping(game)) return {};
  if (game.plyCount() == pliesSaved && commented == commentSaved &&
      entries.size() == entriesSaved) {
    return {};
  }
  if (fileProblem problem = save(inProgressText()); !problem.empty()) return problem;
  pliesSaved = game.plyCount();
  commentSaved = commented;
  entriesSaved = entries.size();
  if (!earlier) return {};
  fileProblem problem = removeGameInProgress(earlier->file());
  earlier.reset();
  return problem;
}

void gameKeeper::sharedState::keepEnded(gameEnding how) {
  const std::string record = keptRecord(game, how, origin(), resumedAt);
  fileProblem problem = makeFolderFor(collection);
  if (problem.empty()) problem = appendWhole(collection, record, LOCK_LIMIT);
  if (problem.empty()) {
    // Without the lock nothing was saved, and the files of that name are another program's.
    if (owned) note(removeGameInProgress(inProgress));
    if (earlier) note(removeGameInProgress(earlier->file()));
    return;
  }
  // Kept for the next start to append, as the game ended if the disk takes that much; the line
  // that follows says how much of it is kept.
  const bool ended = save(record).empty();
  if (ended) pliesSaved = game.plyCount();
  reportLost(problem, ended ? APPEND : RESUME);
}

void gameKeeper::sharedState::keepFinished() {
  feed(untaken);
  untaken.clear();
  game.endOfTrace();
  if (!worthKeeping(game)) return;
  gameEnding how = gameEnding::leftUnfinished;
  {
    std::lock_guard lock(mutex);
    how = ending;
  }
  if (how != gameEnding::leftUnfinished) return keepEnded(how);
  // Left for the next start to resume, as it stood after its last drop.
  if (const fileProblem problem = saveInProgress(); !problem.empty()) reportLost(problem, RESUME);
}

void gameKeeper::sharedState::keep() {
  // Woken at every drop, the thread would otherwise take the game's core from it at once when
  // no other core is free; batch threads wait their turn.
  const sched_param batch{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
  note(recoverLeftOvers(collection, LOCK_LIMIT));
  while (takeQueued()) note(saveInProgress());
  keepFinished();
}

gameKeeper::gameKeeper(const std::filesystem::path& collection, streams::problemReport report)
    : state_(std::make_shared<sharedState>(collection, std::move(report))),
      thread_([state = state_] { state->keep(); }) {}

gameKeeper::~gameKeeper() {
  finish(gameEnding::leftUnfinished);
}

const std::filesystem::path& gameKeeper::collection() const {
  return state_->collection;
}

void gameKeeper::queue(std::string_view text) {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->closing) return;
    state_->queued.append(text);
  }
  state_->work.notify_one();
}

void gameKeeper::queueDrop(std::string drop) {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->closing) return;
    state_->queuedEntries.push_back({state_->queued.size(), {std::move(drop), false}});
  }
  state_->work.notify_one();
}

void gameKeeper::markResumed() {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->closing) return;
    state_->queuedEntries.push_back({state_->queued.size(), {"", true}});
  }
  state_->work.notify_one();
}

void gameKeeper::gameStarted() {
  std::lock_guard lock(state_->mutex);
  state_->started = std::time(nullptr);
}

void gameKeeper::continueGame(resumableGame earlier) {
  {
    std::lock_guard lock(state_->mutex);
    state_->id = earlier.drops().gameId;
    state_->started = earlier.drops().started;
    state_->resumedFrom = std::move(earlier);
  }
  state_->work.notify_one();
}

void gameKeeper::keepLeftOver(resumableGame earlier) {
  {
    std::lock_guard lock(state_->mutex);
    state_->leftOver = std::move(earlier);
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
