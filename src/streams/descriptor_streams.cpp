#include "streams/descriptor_streams.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "streams/descriptor_writing.h"

namespace streams {
namespace {

constexpr std::size_t BLOCK_BYTES = 64 * 1024;

std::string reasonFor(int error) {
  return std::error_code(error, std::generic_category()).message();
}

}  // namespace

descriptorInput::descriptorInput(int descriptor, int stopDescriptor)
    : descriptor_(descriptor), stopDescriptor_(stopDescriptor) {}

bool descriptorInput::waitForInput() {
  if (stopDescriptor_ < 0) return waitUntilReady(descriptor_, POLLIN) == 0;
  pollfd watched[] = {{descriptor_, POLLIN, 0}, {stopDescriptor_, POLLIN, 0}};
  while (::poll(watched, 2, -1) < 0) {
    if (errno != EINTR) return false;
  }
  stopped_ = (watched[1].revents & POLLIN) != 0;
  return !stopped_;
}

std::streamsize descriptorInput::xsgetn(char* into, std::streamsize count) {
  if (count <= 0) return 0;
  while (!ended_) {
    // With a stop descriptor the wait comes first, so that a signal between the check and the
    // read cannot leave the read blocked.
    if (stopDescriptor_ >= 0 && !waitForInput()) break;
    const ssize_t got = ::read(descriptor_, into, static_cast<std::size_t>(count));
    if (got > 0) return got;
    if (got == 0) break;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (stopDescriptor_ < 0 && !waitForInput()) break;
      continue;
    }
    error_ = errno;
    break;
  }
  ended_ = true;
  return 0;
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
