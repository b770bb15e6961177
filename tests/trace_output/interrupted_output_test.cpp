// The trace writer against an output that takes less than asked while signals keep arriving,
// as in the game, whose signal handlers are installed without SA_RESTART.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/trace_output/test_pipe.h"
#include "trace_output/trace_writer.h"

namespace traceOutput {
namespace {

using namespace std::chrono_literals;
using namespace testing;

std::atomic<int> signalsCaught{0};

extern "C" void countSignal(int) {
  signalsCaught.fetch_add(1, std::memory_order_relaxed);
}

// A stream socket pair with buffers as small as the kernel allows: a blocking write waits for
// the reader after a few hundred bytes, and a signal during that wait cuts the write short
// (or, when nothing was taken yet, fails it with EINTR).
class smallSocketPair {
 public:
  smallSocketPair() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends_) != 0) std::abort();
    const int smallest = 1;  // raised by the kernel to its minimum
    ::setsockopt(ends_[0], SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
    ::setsockopt(ends_[1], SOL_SOCKET, SO_SNDBUF, &smallest, sizeof smallest);
  }
  ~smallSocketPair() {
    ::close(ends_[0]);
    ::close(ends_[1]);
  }
  smallSocketPair(const smallSocketPair&) = delete;
  smallSocketPair& operator=(const smallSocketPair&) = delete;

  int writeEnd() const { return ends_[1]; }
  // The reader sees the end after what was written, so that a lost byte fails, not hangs.
  void endWriting() const { ::shutdown(ends_[1], SHUT_WR); }
  // Reads in small pieces until the writer's end closed, counting what came in `count`.
  std::string readToEnd(std::atomic<std::size_t>& count) const {
    std::string text;
    char piece[97];  // odd, so that reads and writes never line up
    while (true) {
      const ssize_t got = ::read(ends_[0], piece, sizeof piece);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      text.append(piece, static_cast<std::size_t>(got));
      count = text.size();
    }
    return text;
  }

 private:
  int ends_[2];
};

// Installs a handler for SIGUSR1 without SA_RESTART; restores the old one at the end.
class interruptingSignal {
 public:
  interruptingSignal() {
    struct sigaction action {};
    action.sa_handler = countSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    ::sigaction(SIGUSR1, &action, &previous_);
  }
  ~interruptingSignal() { ::sigaction(SIGUSR1, &previous_, nullptr); }
  interruptingSignal(const interruptingSignal&) = delete;
  interruptingSignal& operator=(const interruptingSignal&) = delete;

 private:
  struct sigaction previous_ {};
};

// Blocks SIGUSR1 in the calling thread (and in the threads it starts from now on).
class blockedSignal {
 public:
  blockedSignal() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGUSR1);
    ::pthread_sigmask(SIG_BLOCK, &set, &previous_);
  }
  ~blockedSignal() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  blockedSignal(const blockedSignal&) = delete;
  blockedSignal& operator=(const blockedSignal&) = delete;

 private:
  sigset_t previous_;
};

// Lines numbered from `first`, about `size` bytes of them.
std::string numberedLines(int& first, std::size_t size) {
  std::string text;
  char line[32];
  while (text.size() < size) {
    std::snprintf(line, sizeof line, "line %07d of the trace\n", first++);
    text += line;
  }
  return text;
}

// At least this much text, written through at least this many signals; on a loaded machine the
// signals come slower, so the test writes on until both are reached or the time is up.
constexpr std::size_t LEAST_BYTES = std::size_t{1} << 20;
constexpr int LEAST_SIGNALS = 100;
constexpr auto LONGEST_RUN = 60s;
constexpr std::size_t SUBMISSION = 4000;  // about a drop's trace
// How far the writer may run ahead of the reader, so that the text waiting stays small.
constexpr std::size_t LEAD = 64 * SUBMISSION;
constexpr auto SIGNAL_GAP = 50us;

using InterruptedOutput = writerTest;

TEST_F(InterruptedOutput, EveryByteArrivesThroughShortAndInterruptedWrites) {
  smallSocketPair output;
  interruptingSignal handler;
  signalsCaught = 0;
  int nextLine = 1;
  std::string expected = numberedLines(nextLine, 1);

  traceWriter writer(output.writeEnd(), 4 * LEAD, reportInto(reports_));
  // The writer's thread starts here, with the signal open to it...
  writer.submit(expected);
  // ...and every thread started from now on, this one included, keeps the signal out, so that
  // each one sent to the process lands on the writer's thread.
  blockedSignal blocked;
  std::atomic<bool> reading{true};
  std::thread interrupter([&] {
    while (reading) {
      ::kill(::getpid(), SIGUSR1);
      std::this_thread::sleep_for(SIGNAL_GAP);
    }
  });
  std::atomic<std::size_t> receivedCount{0};
  std::string received;
  std::thread reader([&] { received = output.readToEnd(receivedCount); });
  const auto deadline = std::chrono::steady_clock::now() + LONGEST_RUN;
  // A writer that has given up reports it; nothing more would arrive then.
  const auto going = [&] {
    return std::chrono::steady_clock::now() < deadline && reports_->lines().empty();
  };
  while ((expected.size() < LEAST_BYTES || signalsCaught.load() < LEAST_SIGNALS) && going()) {
    const std::string lines = numberedLines(nextLine, SUBMISSION);
    writer.submit(lines);
    expected += lines;
    while (expected.size() > receivedCount.load() + LEAD && going()) {
      std::this_thread::sleep_for(100us);
    }
  }
  const bool whole = writer.finish(PATIENT);
  output.endWriting();
  reader.join();
  reading = false;
  interrupter.join();

  EXPECT_TRUE(whole);
  EXPECT_EQ(reports_->lines(), std::vector<std::string>{});
  EXPECT_EQ(received.size(), expected.size());
  EXPECT_TRUE(received == expected)
      << "the first difference is at byte "
      << std::mismatch(received.begin(), received.end(), expected.begin(), expected.end()).first -
             received.begin();
  // Without signals caught during the writes, this test would show nothing.
  EXPECT_GE(signalsCaught.load(), LEAST_SIGNALS);
}

}  // namespace
}  // namespace traceOutput
