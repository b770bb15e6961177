#include "tests/trace_output/test_pipe.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace traceOutput::testing {
namespace {

constexpr int SMALLEST_PIPE = 4096;
constexpr std::size_t READ_PIECE = 4096;

void closeIfOpen(int& descriptor) {
  if (descriptor >= 0) ::close(descriptor);
  descriptor = -1;
}

}  // namespace

testPipe::testPipe() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
  readEnd_ = ends[0];
  writeEnd_ = ends[1];
  ::fcntl(writeEnd_, F_SETPIPE_SZ, SMALLEST_PIPE);
}

testPipe::~testPipe() {
  closeIfOpen(readEnd_);
  closeIfOpen(writeEnd_);
}

std::string testPipe::fill() {
  const int flags = ::fcntl(writeEnd_, F_GETFL);
  ::fcntl(writeEnd_, F_SETFL, flags | O_NONBLOCK);
  std::string filler;
  const std::string piece(READ_PIECE, '.');
  while (true) {
    const ssize_t taken = ::write(writeEnd_, piece.data(), piece.size());
    if (taken > 0) filler.append(piece, 0, static_cast<std::size_t>(taken));
    if (taken < 0 && errno == EAGAIN) break;
  }
  // A single byte may still fit where a whole piece did not.
  while (::write(writeEnd_, ".", 1) == 1) filler += '.';
  ::fcntl(writeEnd_, F_SETFL, flags);
  return filler;
}

std::string testPipe::read(std::size_t count, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string text;
  char piece[READ_PIECE];
  while (text.size() < count) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd ready{readEnd_, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t got = ::read(readEnd_, piece, std::min(sizeof piece, count - text.size()));
    if (got <= 0) break;
    text.append(piece, static_cast<std::size_t>(got));
  }
  return text;
}

std::string testPipe::readToEnd() {
  closeWriteEnd();
  std::string text;
  char piece[READ_PIECE];
  ssize_t got = 0;
  while ((got = ::read(readEnd_, piece, sizeof piece)) > 0) {
    text.append(piece, static_cast<std::size_t>(got));
  }
  return text;
}

void testPipe::closeReadEnd() {
  closeIfOpen(readEnd_);
}

void testPipe::closeWriteEnd() {
  closeIfOpen(writeEnd_);
}

void reportLog::add(const std::string& line) {
  std::lock_guard lock(mutex_);
  lines_.push_back(line);
}

std::vector<std::string> reportLog::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::function<void(const std::string&)> reportInto(const std::shared_ptr<reportLog>& log) {
  return [log](const std::string& line) { log->add(line); };
}

endWatch::endWatch() : ended_(std::make_shared<std::promise<void>>()), end_(ended_->get_future()) {}

std::function<void(const std::string&)> endWatch::watch(
    std::function<void(const std::string&)> sink) {
  // The promise is kept by the wrapper alone, and fulfilled as its last copy is destroyed.
  std::shared_ptr<void> guard(nullptr, [ended = ended_](void*) { ended->set_value(); });
  ended_.reset();
  return [guard, sink = std::move(sink)](const std::string& line) { sink(line); };
}

bool endWatch::waitForEnd(std::chrono::seconds timeout) {
  return end_.wait_for(timeout) == std::future_status::ready;
}

void writerTest::SetUp() {
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace traceOutput::testing
