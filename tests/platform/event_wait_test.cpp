// The frame loop's sleep on a real X display: it ends at once for an event already read into
// Xlib's queue, where a frame's round trip to the server leaves whatever came meanwhile, for an
// event that comes while it sleeps and for its alarm; and for nothing else, however long.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/events.h"
#include "platform/image.h"
#include "platform/lifecycle.h"
#include "platform/window.h"
#include "tests/platform/x_client.h"

namespace platform::testing {
namespace {

using namespace std::chrono_literals;
using clockType = std::chrono::steady_clock;

constexpr int WINDOW_EDGE = 100;
// At once on a loaded machine; the old loop looked around every quarter of a second.
constexpr auto AT_ONCE = 1s;
// Before another thread acts, so that the wait is asleep by then.
constexpr auto WHILE_ASLEEP = 300ms;
// Many times the old loop's look-around.
constexpr auto LONG_REST = 1500ms;
// Rings should the wait not end by itself, so that a fault fails the test instead of hanging it.
constexpr auto LAST_RESORT = 10s;

bool closeRequested() {
  const std::vector<event> events = pendingEvents();
  return std::any_of(events.begin(), events.end(),
                     [](const event& e) { return e.kind == eventKind::closeRequest; });
}

// A pipe that a thread of its own makes readable after a while, unless told first that it need
// not.
class alarm {
 public:
  explicit alarm(clockType::duration after) {
    EXPECT_EQ(::pipe(ends_), 0);
    ringer_ = std::thread([this, after] {
      std::unique_lock lock(mutex_);
      if (!changed_.wait_for(lock, after, [this] { return cancelled_; })) ring();
    });
  }
  ~alarm() {
    {
      const std::lock_guard lock(mutex_);
      cancelled_ = true;
    }
    changed_.notify_all();
    ringer_.join();
    ::close(ends_[0]);
    ::close(ends_[1]);
  }
  int descriptor() const { return ends_[0]; }

 private:
  void ring() {
    const char mark = 1;
    EXPECT_EQ(::write(ends_[1], &mark, 1), 1);
  }

  int ends_[2] = {-1, -1};
  std::mutex mutex_;
  std::condition_variable changed_;
  bool cancelled_ = false;
  std::thread ringer_;
};

clockType::duration timedWait(int alarmDescriptor) {
  const auto start = clockType::now();
  waitForEvent(alarmDescriptor);
  return clockType::now() - start;
}

class EventWait : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(initialise()) << lastError();
    ASSERT_TRUE(openWindow(WINDOW_EDGE, WINDOW_EDGE, "Event wait", image()).has_value());
  }
  static void TearDownTestSuite() { shutdown(); }

  // Whatever opening the window brought is read and handled, so that the wait has nothing left.
  void SetUp() override {
    roundTrip();
    pendingEvents();
  }
};

TEST_F(EventWait, AnEventAlreadyInXlibsQueueEndsItAtOnce) {
  askToClose(gameWindow());
  roundTrip();
  ASSERT_GT(queuedInXlib(), 0);
  const alarm lastResort(LAST_RESORT);
  EXPECT_LT(timedWait(lastResort.descriptor()), AT_ONCE);
  EXPECT_TRUE(closeRequested());
}

TEST_F(EventWait, AnEventThatComesWhileItSleepsEndsIt) {
  const alarm lastResort(LAST_RESORT);
  std::thread other([window = gameWindow()] {
    std::this_thread::sleep_for(WHILE_ASLEEP);
    askToClose(window);
  });
  const clockType::duration waited = timedWait(lastResort.descriptor());
  other.join();
  EXPECT_GE(waited, WHILE_ASLEEP);
  EXPECT_LT(waited, WHILE_ASLEEP + AT_ONCE);
  EXPECT_TRUE(closeRequested());
}

TEST_F(EventWait, OnlyTheAlarmEndsALongRest) {
  const alarm ringing(LONG_REST);
  const clockType::duration waited = timedWait(ringing.descriptor());
  EXPECT_GE(waited, LONG_REST);
  EXPECT_LT(waited, LONG_REST + AT_ONCE);
  EXPECT_FALSE(closeRequested());
}

}  // namespace
}  // namespace platform::testing
