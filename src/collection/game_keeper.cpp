#include "collection/game_keeper.h"

#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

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
  // A drop, or a place of resuming, with the length of the trace it wrote.
  struct queuedEntry {
    std::size_t traceBytes;
    keptEntry entry;
  };

  // What the game's thread hands to the keeper's, under the lock.
  struct inbox {
    std::string traces;  // the queued drops' traces, one after another
    std::vector<queuedEntry> entries;
    std::vector<leftOver> toKeep;  // left-overs to append to the collection
    std::optional<leftOver> goesOnFrom;
    gameOrigin origin;
    bool closing = false;
    gameEnding ending = gameEnding::leftUnfinished;

    bool empty() const {
      return entries.empty() && toKeep.empty() && !goesOnFrom && traces.empty();
    }
  };

  // The game as its records give it.
  struct playedGame {
    record::traceRecorder record;
    std::vector<keptEntry> entries;
    traceSum trace;                           // of the drops' traces
    std::vector<record::moveComment> placed;  // where it was resumed, or taken from
  };

  // What of the game its file beside the collection holds.
  struct savedState {
    int plies = 0;
    bool commented = false;
    std::size_t entries = 0;
    friend bool operator==(const savedState&, const savedState&) = default;
  };

  static savedState stateOf(const playedGame& game) {
    return {game.record.plyCount(), !game.record.record().closingComment.empty(),
            game.entries.size()};
  }

  sharedState(const std::filesystem::path& collectionFile, streams::problemReport reportTo,
              std::vector<leftOver> leftOvers, std::string offered)
      : collection(std::filesystem::absolute(collectionFile)),
        report(std::move(reportTo)),
        offeredGameId(std::move(offered)) {
    queued.toKeep = std::move(leftOvers);
    queued.origin = {std::time(nullptr), newGameId()};
  }

  void keep();
  void lookAtTheCollection();
  // Takes what was queued; false once the game has ended and everything is taken.
  bool takeQueued();
  void take(inbox& taken);
  // Hands each drop's trace to the record, and keeps the drops in order.
  void feed(inbox& taken);
  fileProblem saveInProgress();
  // The game in progress as saved, ended as given: its record, and below it the drops so far.
  std::string savedText(gameEnding ending);
  // The game's own file, named by the game.
  const std::filesystem::path& ownFile();
  // Writes the text over the game in progress, holding its lock from the first save on.
  fileProblem save(const std::string& text);
  // The files of the game this one goes on from that are not this game's own; then none.
  std::vector<std::filesystem::path> takeEarlierFiles();
  void keepFinished();
  void keepEnded(gameEnding how);
  void note(const fileProblem& problem);
  // Says what of a game the collection could not take is kept, where, and what the next start
  // does with it: appends it, or offers it to resume.
  void reportLost(const fileProblem& why, const char* nextStart);

  const std::filesystem::path collection;
  const streams::problemReport report;
  const std::string offeredGameId;

  // The thread's own.
  playedGame game;
  gameOrigin origin;
  std::optional<collectionMark> mark;  // the collection as it stood when the program started
  struct {
    std::filesystem::path file;  // named by the game, once it is saved
    gameLock lock;               // held from the first save on, for the game's whole life
    std::uint64_t count = 0;     // of the saves made, in every sitting
    savedState state;
    // Where the game's last save lies, and how many moves it holds there: the file the game
    // went on from until this one's first save.
    std::filesystem::path keptAt;
    int pliesKept = 0;
  } saves;
  std::optional<leftOver> earlier;  // the left-over this game goes on from, until it is saved

  std::mutex mutex;
  std::condition_variable work;
  inbox queued;
  bool failed = false;
  std::condition_variable looked;
  bool lookedAtTheCollection = false;
  std::optional<std::size_t> offeredPliesKept;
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
  const std::string kept = saves.keptAt.empty() ? "none of its moves could be saved"
                                                : saves.keptAt.string() + " holds " +
                                                      std::to_string(saves.pliesKept) + " of its " +
                                                      std::to_string(game.record.plyCount()) +
                                                      " moves for the next start to " + nextStart;
  report("game record: the game was not kept: " + why + "; " + kept);
}

// Done first, so that a resume asking how much of its game the collection holds waits least; the
// appends that follow are read again, as what came after, at the game's own append.
void gameKeeper::sharedState::lookAtTheCollection() {
  mark = markCollection(collection, offeredGameId);
  std::lock_guard lock(mutex);
  lookedAtTheCollection = true;
  if (mark && !offeredGameId.empty()) offeredPliesKept = mark->scan.heldPlies();
  looked.notify_all();
}

bool gameKeeper::sharedState::takeQueued() {
  inbox taken;
  {
    std::unique_lock lock(mutex);
    work.wait(lock, [this] { return !queued.empty() || queued.closing; });
    if (queued.empty()) return false;
    std::swap(taken.traces, queued.traces);
    std::swap(taken.entries, queued.entries);
    std::swap(taken.toKeep, queued.toKeep);
    std::swap(taken.goesOnFrom, queued.goesOnFrom);
    origin = queued.origin;
  }
  take(taken);
  return true;
}

void gameKeeper::sharedState::take(inbox& taken) {
  for (const leftOver& over : taken.toKeep) note(over.keepIn(collection, LOCK_LIMIT));
  if (taken.goesOnFrom) {
    earlier = std::move(taken.goesOnFrom);
    saves.count = earlier->drops() ? earlier->drops()->saveNumber : 0;
    saves.keptAt = earlier->savedIn();
    saves.pliesKept = static_cast<int>(earlier->plies());
    // Its file is this game's own: the lock it was claimed by stays held.
    if (earlier->name() == origin.id) saves.lock = earlier->handOverLock();
  }
  feed(taken);
}

void gameKeeper::sharedState::feed(inbox& taken) {
  std::size_t fed = 0;
  for (queuedEntry& queuedOne : taken.entries) {
    const std::string_view trace = std::string_view(taken.traces).substr(fed, queuedOne.traceBytes);
    fed += queuedOne.traceBytes;
    game.record.takeText(trace);
    game.trace.add(trace);
    const auto plies = static_cast<std::size_t>(game.record.plyCount());
    if (queuedOne.entry.resumedHere) game.placed.push_back({plies, RESUMED_HERE});
    if (!queuedOne.entry.note.empty()) game.placed.push_back({plies, queuedOne.entry.note});
    game.entries.push_back(std::move(queuedOne.entry));
  }
}

std::string gameKeeper::sharedState::savedText(gameEnding ending) {
  std::string text = keptRecord(game.record, ending, origin, game.placed);
  if (!game.entries.empty()) {
    text += dropsText({origin.id, origin.started, game.entries, game.trace, saves.count});
  }
  return text;
}

// Named once the game's name is final: a game played on takes its name before its first drop.
const std::filesystem::path& gameKeeper::sharedState::ownFile() {
  if (saves.file.empty()) saves.file = inProgressFile(collection, origin.id);
  return saves.file;
}

fileProblem gameKeeper::sharedState::save(const std::string& text) {
  if (!saves.lock.held()) {
    if (fileProblem problem = makeFolderFor(collection); !problem.empty()) return problem;
    saves.lock = gameLock::created(ownerLock(ownFile()));
    if (!saves.lock.held()) return saves.lock.problem();
  }
  fileProblem problem = replaceWhole(ownFile(), text);
  if (problem.empty()) {
    saves.keptAt = saves.file;
    saves.pliesKept = game.record.plyCount();
  }
  return problem;
}

std::vector<std::filesystem::path> gameKeeper::sharedState::takeEarlierFiles() {
  std::vector<std::filesystem::path> others;
  if (!earlier) return others;
  for (const std::filesystem::path& file : earlier->files()) {
    if (file != ownFile() && file != saves.lock.file()) others.push_back(file);
  }
  earlier.reset();
  return others;
}

// Saved once a move has stood, after every drop, refused ones too, since playing the game again
// needs them all; a save that failed is made again at the next drop, once the disk may take it.
// The files of a game this one goes on from go once this one's are saved.
fileProblem gameKeeper::sharedState::saveInProgress() {
  if (!worthKeeping(game.record) || stateOf(game) == saves.state) return {};
  ++saves.count;
  if (fileProblem problem = save(savedText(gameEnding::interrupted)); !problem.empty()) {
    return problem;
  }
  saves.state = stateOf(game);
  return removeFiles(takeEarlierFiles());
}

void gameKeeper::sharedState::keepEnded(gameEnding how) {
  const std::string record = keptRecord(game.record, how, origin, game.placed);
  fileProblem problem = makeFolderFor(collection);
  if (problem.empty()) problem = appendWhole(collection, record, LOCK_LIMIT, mark);
  if (problem.empty()) {
    std::vector<std::filesystem::path> files = takeEarlierFiles();
    // Without the lock nothing was saved, and the files of that name are not this game's; the
    // lock goes last, so that no other program takes what is left for a game left over.
    if (saves.lock.held()) {
      files.push_back(ownFile());
      files.push_back(saves.lock.file());
    }
    note(removeFiles(files));
    return;
  }
  // Kept for the next start to append, as the game ended if the disk takes that much; the line
  // that follows says how much of it is kept, and where.
  ++saves.count;
  const bool ended = save(savedText(how)).empty();
  if (ended) note(removeFiles(takeEarlierFiles()));
  reportLost(problem, ended ? APPEND : RESUME);
}

void gameKeeper::sharedState::keepFinished() {
  game.record.endOfTrace();
  if (!worthKeeping(game.record)) return;
  gameEnding how = gameEnding::leftUnfinished;
  {
    std::lock_guard lock(mutex);
    how = queued.ending;
    origin = queued.origin;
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
  lookAtTheCollection();
  while (takeQueued()) note(saveInProgress());
  keepFinished();
}

gameKeeper::gameKeeper(const std::filesystem::path& collection, streams::problemReport report,
                       std::vector<leftOver> leftOvers, const std::string& offeredGameId)
    : state_(std::make_shared<sharedState>(collection, std::move(report), std::move(leftOvers),
                                           offeredGameId)),
      thread_([state = state_] { state->keep(); }) {}

gameKeeper::~gameKeeper() {
  finish(gameEnding::leftUnfinished);
}

const std::filesystem::path& gameKeeper::collection() const {
  return state_->collection;
}

void gameKeeper::queueDrop(std::string_view drop, std::string_view trace) {
  {
    std::lock_guard lock(state_->mutex);
    sharedState::inbox& queued = state_->queued;
    if (queued.closing) return;
    queued.traces.append(trace);
    queued.entries.push_back({trace.size(), keptEntry::dropOf(std::string(drop))});
  }
  state_->work.notify_one();
}

void gameKeeper::markResumed() {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->queued.closing) return;
    state_->queued.entries.push_back({0, keptEntry::resumed()});
  }
  state_->work.notify_one();
}

void gameKeeper::notePlace(std::string note) {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->queued.closing) return;
    state_->queued.entries.push_back({0, keptEntry::noteOf(std::move(note))});
  }
  state_->work.notify_one();
}

void gameKeeper::gameStarted() {
  std::lock_guard lock(state_->mutex);
  state_->queued.origin.started = std::time(nullptr);
}

std::optional<std::size_t> gameKeeper::pliesKeptOfOffered() {
  std::unique_lock lock(state_->mutex);
  state_->looked.wait(lock, [this] { return state_->lookedAtTheCollection; });
  return state_->offeredPliesKept;
}

void gameKeeper::continueGame(leftOver earlier) {
  {
    std::lock_guard lock(state_->mutex);
    sharedState::inbox& queued = state_->queued;
    if (earlier.drops()) queued.origin = {earlier.drops()->started, earlier.drops()->gameId};
    queued.goesOnFrom = std::move(earlier);
  }
  state_->work.notify_one();
}

void gameKeeper::keepLeftOver(leftOver earlier) {
  {
    std::lock_guard lock(state_->mutex);
    state_->queued.toKeep.push_back(std::move(earlier));
  }
  state_->work.notify_one();
}

bool gameKeeper::finish(gameEnding ending) {
  if (finished_) return whole_;
  finished_ = true;
  {
    std::lock_guard lock(state_->mutex);
    state_->queued.closing = true;
    state_->queued.ending = ending;
  }
  state_->work.notify_one();
  thread_.join();
  whole_ = !state_->failed;
  return whole_;
}

}  // namespace collection
