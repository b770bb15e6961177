// Stream buffers over a file descriptor that keep the errno of what failed instead of throwing
// or forgetting it, for the filters that read a file and write standard output.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

namespace streams {

// Reads a file descriptor in blocks, through sgetn alone (as boundedLines reads): each call
// gives what one read gives, so that a reader of a pipe sees each line as it comes. It holds no
// buffer of its own, so a read of single characters (an istream's >> or getline) sees no input.
class descriptorInput : public std::streambuf {
 public:
  // `stopDescriptor`, if not -1, turns readable when reading should stop (a caught signal).
  explicit descriptorInput(int descriptor, int stopDescriptor = -1);

  // The errno of the read that failed, 0 if none did.
  int error() const { return error_; }
  // True once the stop descriptor ended the input.
  bool stopped() const { return stopped_; }

 protected:
  std::streamsize xsgetn(char* into, std::streamsize count) override;

 private:
  bool waitForInput();

  const int descriptor_;
  const int stopDescriptor_;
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
