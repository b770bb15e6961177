#include "streams/descriptor_streams.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "streams/descriptor_writing.h"

namespace streams {
namespace {

constexpr std::size_t BLOCK_BYTES = 64 * 1024;

std::string reasonFor(int error) {
  return std::error_code(error, std::generic_category()).message();
}

}  // namespace

descriptorInput::descriptorInput(int descriptor, inputGuards guards)
    : descriptor_(descriptor), guards_(guards), buffer_(BLOCK_BYTES) {}

descriptorInput::int_type descriptorInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  const std::size_t got = readSome(buffer_.data(), buffer_.size());
  if (got == 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
  return traits_type::to_int_type(*gptr());
}

// Returns what one read gives rather than waiting for `count` bytes, so that a reader of a pipe
// sees each line as it comes.
std::streamsize descriptorInput::xsgetn(char* into, std::streamsize count) {
  if (count <= 0) return 0;
  const auto buffered = static_cast<std::streamsize>(egptr() - gptr());
  if (buffered > 0) {
    const std::streamsize taken = std::min(buffered, count);
    std::memcpy(into, gptr(), static_cast<std::size_t>(taken));
    gbump(static_cast<int>(taken));
    return taken;
  }
  return static_cast<std::streamsize>(readSome(into, static_cast<std::size_t>(count)));
}

bool descriptorInput::waitForInput() {
  if (guards_.stopDescriptor < 0) return waitUntilReady(descriptor_, POLLIN) == 0;
  pollfd watched[] = {{descriptor_, POLLIN, 0}, {guards_.stopDescriptor, POLLIN, 0}};
  while (::poll(watched, 2, -1) < 0) {
    if (errno != EINTR) return false;
  }
  stopped_ = (watched[1].revents & POLLIN) != 0;
  return !stopped_;
}

std::size_t descriptorInput::readSome(char* into, std::size_t room) {
  while (!ended_) {
    // With a stop descriptor the wait comes first, so that a signal between the check and the
    // read cannot leave the read blocked.
    if (guards_.stopDescriptor >= 0 && !waitForInput()) break;
    const ssize_t got = ::read(descriptor_, into, room);
    if (got > 0) return withinLineLimit(into, static_cast<std::size_t>(got));
    if (got == 0) break;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (guards_.stopDescriptor < 0 && !waitForInput()) break;
      continue;
    }
    error_ = errno;
    break;
  }
  ended_ = true;
  return 0;
}

std::size_t descriptorInput::withinLineLimit(const char* bytes, std::size_t count) {
  if (guards_.lineLimit == 0) return count;
  std::size_t start = 0;
  while (start < count) {
    const void* newline = std::memchr(bytes + start, '\n', count - start);
    const std::size_t end =
        newline == nullptr ? count
                           : static_cast<std::size_t>(static_cast<const char*>(newline) - bytes);
    if (lineLength_ + (end - start) > guards_.lineLimit) {
      overlongLine_ = lineNumber_;
      ended_ = true;
      return start + (guards_.lineLimit - lineLength_);
    }
    if (newline == nullptr) {
      lineLength_ += end - start;
      break;
    }
    lineLength_ = 0;
    ++lineNumber_;
    start = end + 1;
  }
  return count;
}

descriptorOutput::descriptorOutput(int descriptor) : descriptor_(descriptor) {
  held_.reserve(BLOCK_BYTES);
}

bool descriptorOutput::writeHeld() {
  if (error_ == 0 && !held_.empty()) error_ = writeAll(descriptor_, held_);
  held_.clear();
  return error_ == 0;
}

descriptorOutput::int_type descriptorOutput::overflow(int_type c) {
  if (error_ != 0) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  held_.push_back(traits_type::to_char_type(c));
  if (held_.size() >= BLOCK_BYTES && !writeHeld()) return traits_type::eof();
  return c;
}

std::streamsize descriptorOutput::xsputn(const char* text, std::streamsize count) {
  if (error_ != 0) return 0;
  held_.append(text, static_cast<std::size_t>(count));
  if (held_.size() >= BLOCK_BYTES && !writeHeld()) return 0;
  return count;
}

int descriptorOutput::sync() {
  return writeHeld() ? 0 : -1;
}

int descriptorOutput::finish() {
  if (finished_) return error_;
  finished_ = true;
  writeHeld();
  // Some file systems report a failed write only when the file is closed.
  if (::close(descriptor_) != 0 && error_ == 0) error_ = errno;
  return error_;
}

std::string cannotRead(const std::string& name, int error) {
  return "cannot read " + name + ": " + reasonFor(error);
}

std::string cannotWrite(const std::string& name, int error) {
  return "cannot write " + name + ": " + reasonFor(error);
}

}  // namespace streams
