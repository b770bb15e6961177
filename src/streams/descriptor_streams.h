// Stream buffers over a file descriptor that keep the errno of what failed instead of throwing
// or forgetting it, for the filters that read a file and write standard output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

namespace streams {

struct inputGuards {
  // A line longer than this many bytes ends the input after its first `lineLimit` bytes;
  // 0 for no limit.
  std::size_t lineLimit = 0;
  // A descriptor that turns readable when reading should stop (a signal handler writes to it);
  // -1 for none.
  int stopDescriptor = -1;
};

class descriptorInput : public std::streambuf {
 public:
  explicit descriptorInput(int descriptor, inputGuards guards = {});

  // The errno of the read that failed, 0 if none did.
  int error() const { return error_; }
  // True once the stop descriptor ended the input.
  bool stopped() const { return stopped_; }
  // The number of the line that was too long, if one was.
  std::optional<std::uint64_t> overlongLine() const { return overlongLine_; }

 protected:
  int_type underflow() override;
  std::streamsize xsgetn(char* into, std::streamsize count) override;

 private:
  // Reads at most `room` bytes into `into`; 0 at the end of the input, a failure or a stop.
  std::size_t readSome(char* into, std::size_t room);
  bool waitForInput();
  // The part of what was just read that lies within the line limit.
  std::size_t withinLineLimit(const char* bytes, std::size_t count);

  const int descriptor_;
  const inputGuards guards_;
  std::vector<char> buffer_;
  std::size_t lineLength_ = 0;
  std::uint64_t lineNumber_ = 1;
  std::optional<std::uint64_t> overlongLine_;
  int error_ = 0;
  bool stopped_ = false;
  bool ended_ = false;
};

// Buffers what is written and writes it in full (see writeAll) when full, at each flush and at
// finish(); after the first failure it takes nothing more.
class descriptorOutput : public std::streambuf {
 public:
  explicit descriptorOutput(int descriptor);

  // Writes what is held and closes the descriptor; the errno of the first write or of the
  // close that failed, 0 if all went out.
  int finish();
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  bool writeHeld();

  const int descriptor_;
  std::string held_;
  int error_ = 0;
  bool finished_ = false;
};

// "cannot read NAME: <strerror text>", and the same for writing.
std::string cannotRead(const std::string& name, int error);
std::string cannotWrite(const std::string& name, int error);

}  // namespace streams
