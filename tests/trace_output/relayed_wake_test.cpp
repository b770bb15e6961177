// The wake-up of a second thread that takes the same text, the game's record, passed on by the
// writer's thread: it must reach that thread after every text, whatever the output does.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "tests/trace_output/test_pipe.h"
#include "trace_output/trace_writer.h"

namespace traceOutput {
namespace {

using namespace testing;

constexpr int ROUNDS = 20;
// Drops come far apart: long enough for the writer's thread to write a line and wait again.
constexpr auto PAUSE_BETWEEN_ROUNDS = std::chrono::milliseconds(5);

std::string roundLine(int number) {
  return "line " + std::to_string(number) + '\n';
}

// Stands in for the record's thread: asleep until woken, then takes whatever was queued, as the
// game keeper's thread does. Shared, so that a writer's thread left behind never wakes a test
// that has ended.
class recordStandIn : public std::enable_shared_from_this<recordStandIn> {
 public:
  ~recordStandIn() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    woken_.notify_one();
    thread_.join();
  }
  void start() {
    thread_ = std::thread([this] { takeWhileWoken(); });
  }

  void queue() {
    std::lock_guard lock(mutex_);
    ++queued_;
  }
  // Wakes the thread; counts the wake-ups given by any thread but the test's.
  std::function<void()> waker() {
    return [self = shared_from_this(), test = std::this_thread::get_id()] {
      if (std::this_thread::get_id() != test) {
        std::lock_guard lock(self->mutex_);
        ++self->relayed_;
      }
      self->woken_.notify_one();
    };
  }
  // True once the thread has taken `count` texts.
  bool waitUntilTaken(int count) {
    std::unique_lock lock(mutex_);
    return took_.wait_for(lock, PATIENT, [&] { return taken_ >= count; });
  }
  int relayed() {
    std::lock_guard lock(mutex_);
    return relayed_;
  }

 private:
  void takeWhileWoken() {
    std::unique_lock lock(mutex_);
    while (true) {
      woken_.wait(lock, [this] { return queued_ > taken_ || closing_; });
      if (closing_) return;
      taken_ = queued_;
      took_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable woken_;
  std::condition_variable took_;
  int queued_ = 0;
  int taken_ = 0;
  int relayed_ = 0;
  bool closing_ = false;
  std::thread thread_;
};

class RelayedWake : public writerTest {
 protected:
  // Each round as the game hands a drop over: the record's text queued, the trace's submitted,
  // then the wake-up relayed. Each must reach the record before the next round. `afterEach`,
  // when given, runs at the end of each round with its number.
  void playRounds(traceWriter& writer, const std::function<void(int)>& afterEach = {}) {
    writer.relayWakesTo(record_->waker());
    for (int round = 1; round <= ROUNDS; ++round) {
      record_->queue();
      writer.submit(roundLine(round));
      writer.relayWake();
      ASSERT_TRUE(record_->waitUntilTaken(round)) << "the record was not woken in round " << round;
      written_ += roundLine(round);
      if (afterEach) afterEach(round);
      std::this_thread::sleep_for(PAUSE_BETWEEN_ROUNDS);
    }
  }

  std::shared_ptr<recordStandIn> record_ = startedStandIn();
  std::string written_;

 private:
  static std::shared_ptr<recordStandIn> startedStandIn() {
    auto standIn = std::make_shared<recordStandIn>();
    standIn->start();
    return standIn;
  }
};

TEST_F(RelayedWake, ComesFromTheWritersThreadWhileTheOutputKeepsUp) {
  testPipe pipe;
  std::string received;
  traceWriter writer(pipe.writeEnd(), GENEROUS_BOUND, reportInto(reports_));
  // Each line read as it comes, so that the writer has written it before the next round.
  playRounds(writer, [&](int round) { received += pipe.read(roundLine(round).size(), PATIENT); });
  EXPECT_TRUE(writer.finish(PATIENT));
  EXPECT_EQ(received, written_);
  // The caller wakes the record itself when the writer was still writing at that moment, which
  // on a loaded machine may be the case for many rounds, but hardly for every one.
  EXPECT_GT(record_->relayed(), 0);
}

// The writer's thread is held in a write for as long as the test does not read: the record must
// not wait for it.
TEST_F(RelayedWake, ReachesTheRecordWhileTheOutputTakesNothing) {
  testPipe pipe;
  const std::string filler = pipe.fill();
  traceWriter writer(pipe.writeEnd(), GENEROUS_BOUND, reportInto(reports_));
  playRounds(writer);
  std::string received;
  std::thread reader([&] { received = pipe.read(filler.size() + written_.size(), PATIENT); });
  EXPECT_TRUE(writer.finish(PATIENT));
  reader.join();
  EXPECT_EQ(received, filler + written_);
}

TEST_F(RelayedWake, ReachesTheRecordAfterTheOutputFailed) {
  testPipe pipe;
  pipe.closeReadEnd();
  traceWriter writer(pipe.writeEnd(), GENEROUS_BOUND, reportInto(reports_));
  playRounds(writer);
  EXPECT_FALSE(writer.finish(PATIENT));
}

}  // namespace
}  // namespace traceOutput
