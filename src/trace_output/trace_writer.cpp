#include "trace_output/trace_writer.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <utility>

#include "streams/descriptor_writing.h"
#include "trace_output/trace_problems.h"

namespace traceOutput {
namespace {

// Queued text is held in blocks of this size, filled before the next is begun, so that what
// waits in memory is what the bound counts: a string handed over keeps whatever spare capacity
// it grew, which held as it is would about double the memory the bound allows.
constexpr std::size_t BLOCK_BYTES = 64 * 1024;

std::uint64_t linesIn(std::string_view text) {
  return static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'));
}

// The length of the longest run of whole lines at the start of `text` that fits in `room`.
std::size_t wholeLinesWithin(std::string_view text, std::size_t room) {
  const std::size_t lastNewline = text.substr(0, std::min(room, text.size())).rfind('\n');
  return lastNewline == std::string_view::npos ? 0 : lastNewline + 1;
}

}  // namespace

struct traceWriter::sharedState {
  // Whole lines handed over together, with their count kept for the reports.
  struct block {
    std::string text;
    std::uint64_t lines;
  };

  sharedState(int descriptorToWrite, std::size_t bound, streams::problemReport reportTo)
      : descriptor(descriptorToWrite), byteBound(bound), report(std::move(reportTo)) {}

  void submit(std::string_view text);
  // Appends to the queued blocks, filling the last before starting another.
  void queue(std::string_view text);
  void drain();
  // Writes one block with the lock released; false if the write failed.
  bool writeBlock(std::unique_lock<std::mutex>& lock, const block& taken);
  // Returns with the lock held, once everything is written, a write failed or the output stalled.
  bool waitUntilWritten(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds limit);

  const int descriptor;
  const std::size_t byteBound;
  const streams::problemReport report;

  std::mutex mutex;
  std::condition_variable work;      // the thread waits here for text or the end
  std::condition_variable progress;  // finish() waits here for bytes taken or the end
  std::deque<block> queued;
  std::size_t waitingBytes = 0;  // queued text and the unwritten rest of the block in hand
  std::uint64_t linesSubmitted = 0;
  std::uint64_t linesWritten = 0;
  std::uint64_t linesDropped = 0;
  std::uint64_t bytesWritten = 0;
  bool cut = false;
  bool failed = false;
  bool closing = false;    // finish() was called: write what waits, then end
  bool abandoned = false;  // nobody waits for the thread any more: end without a word
  bool drained = false;    // the thread wrote everything and ended
};

void traceWriter::sharedState::submit(std::string_view text) {
  const std::uint64_t lines = linesIn(text);
  std::unique_lock lock(mutex);
  if (cut || failed || abandoned) {
    linesDropped += lines;
    return;
  }
  std::size_t kept = text.size();
  const bool cutsHere = waitingBytes + text.size() > byteBound;
  if (cutsHere) {
    kept = wholeLinesWithin(text, byteBound - waitingBytes);
    cut = true;
  }
  const std::uint64_t keptLines = linesIn(text.substr(0, kept));
  const std::uint64_t firstDropped = linesSubmitted + keptLines + 1;
  linesSubmitted += keptLines;
  linesDropped += lines - keptLines;
  if (kept > 0) {
    waitingBytes += kept;
    queue(text.substr(0, kept));
  }
  lock.unlock();
  if (kept > 0) work.notify_one();
  if (cutsHere) report(traceCut(firstDropped, byteBound));
}

void traceWriter::sharedState::queue(std::string_view text) {
  while (!text.empty()) {
    if (queued.empty() || queued.back().text.size() == BLOCK_BYTES) {
      queued.push_back({std::string(), 0});
      queued.back().text.reserve(BLOCK_BYTES);
    }
    block& last = queued.back();
    const std::string_view piece = text.substr(0, BLOCK_BYTES - last.text.size());
    last.text.append(piece);
    last.lines += linesIn(piece);
    text.remove_prefix(piece.size());
  }
}

bool traceWriter::sharedState::writeBlock(std::unique_lock<std::mutex>& lock, const block& taken) {
  lock.unlock();
  const int error = streams::writeAll(descriptor, taken.text, [this](std::size_t count) {
    {
      std::lock_guard noteLock(mutex);
      waitingBytes -= count;
      bytesWritten += count;
    }
    progress.notify_all();
  });
  lock.lock();
  if (error == 0) {
    linesWritten += taken.lines;
    return true;
  }
  failed = true;
  linesDropped += linesSubmitted - linesWritten;
  queued.clear();
  waitingBytes = 0;
  const bool silent = abandoned;
  lock.unlock();
  if (!silent) report(writeFailure(error));
  progress.notify_all();
  lock.lock();
  return false;
}

void traceWriter::sharedState::drain() {
  std::unique_lock lock(mutex);
  while (true) {
    work.wait(lock, [this] { return !queued.empty() || closing || abandoned; });
    if (abandoned) return;
    if (queued.empty()) break;
    const block taken = std::move(queued.front());
    queued.pop_front();
    if (!writeBlock(lock, taken)) return;
  }
  drained = true;
  lock.unlock();
  progress.notify_all();
}

bool traceWriter::sharedState::waitUntilWritten(std::unique_lock<std::mutex>& lock,
                                                std::chrono::milliseconds limit) {
  while (!drained && !failed) {
    const std::uint64_t before = bytesWritten;
    const bool moved =
        progress.wait_for(lock, limit, [&] { return drained || failed || bytesWritten != before; });
    if (!moved) return false;
  }
  return true;
}

traceWriter::traceWriter(int descriptor, std::size_t byteBound, streams::problemReport report)
    : state_(std::make_shared<sharedState>(descriptor, byteBound, std::move(report))) {}

traceWriter::~traceWriter() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(state_->mutex);
    state_->abandoned = true;
  }
  state_->work.notify_one();
  thread_.detach();
}

void traceWriter::submit(std::string_view lines) {
  // Started with the first lines, not at start-up: with the thread there from the start, the
  // game took about 3 ms longer to show its title.
  if (!thread_.joinable()) thread_ = std::thread([state = state_] { state->drain(); });
  state_->submit(lines);
}

bool traceWriter::finish(std::chrono::milliseconds stallLimit) {
  // Nothing was ever queued, so nothing can be waiting.
  if (!thread_.joinable()) return true;
  sharedState& state = *state_;
  std::unique_lock lock(state.mutex);
  state.closing = true;
  state.work.notify_one();
  if (!state.waitUntilWritten(lock, stallLimit)) {
    state.abandoned = true;
    const std::uint64_t notWritten = state.linesSubmitted - state.linesWritten;
    lock.unlock();
    // The thread may stay blocked in write(2) until the program ends; it holds the state itself.
    thread_.detach();
    state.report(outputStalled(stallLimit, notWritten));
    return false;
  }
  const bool whole = !state.cut && !state.failed;
  lock.unlock();
  thread_.join();
  return whole;
}

std::uint64_t traceWriter::droppedLines() const {
  std::lock_guard lock(state_->mutex);
  return state_->linesDropped;
}


}  // namespace traceOutput
