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

#include "output/trace_writer.h"
#include "test_pipe.h"

namespace output {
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
  // Reads in small pieces until more than `count` bytes came or the writer's end closed.
  std::string read(std::size_t count) const {
    std::string text;
    char piece[97];  // odd, so that reads and writes never line up
    while (text.size() <= count) {
      const ssize_t got = ::read(ends_[0], piece, sizeof piece);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      text.append(piece, static_cast<std::size_t>(got));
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

std::string numberedLines(int count) {
  std::string text;
  char line[32];
  for (int number = 1; number <= count; ++number) {
    std::snprintf(line, sizeof line, "line %06d of the trace\n", number);
    text += line;
  }
  return text;
}

using InterruptedOutput = writerTest;

TEST_F(InterruptedOutput, EveryByteArrivesThroughShortAndInterruptedWrites) {
  constexpr int LINES = 40000;  // 1 MB
  constexpr auto SIGNAL_GAP = 50us;
  const std::string expected = numberedLines(LINES);
  smallSocketPair output;
  interruptingSignal handler;
  signalsCaught = 0;

  traceWriter writer(output.writeEnd(), 2 * expected.size(), reportInto(reports_));
  // The writer's thread starts here, with the signal open to it...
  writer.submit(expected.substr(0, expected.find('\n') + 1));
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
  std::string received;
  std::thread reader([&] { received = output.read(expected.size()); });
  for (std::size_t at = expected.find('\n') + 1; at < expected.size();) {
    const std::size_t next = expected.find('\n', at + 4000) + 1;
    const std::size_t end = next == 0 ? expected.size() : next;
    writer.submit(expected.substr(at, end - at));
    at = end;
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
  EXPECT_GT(signalsCaught.load(), 100);
}

}  // namespace
}  // namespace output
