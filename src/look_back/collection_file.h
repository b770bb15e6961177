// A collection opened for looking back: a regular file, read at any offset as it stood when it
// was opened, every read bounded and counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace look_back {

struct openedFile;

class collectionFile {
 public:
  // The file at `path` opened for reading, a link followed. Anything but a regular file (a
  // folder, a device, a FIFO, a socket) is refused before it is opened, and again after, should
  // it have been swapped meanwhile; opening never waits, not even on a FIFO put there in between.
  static openedFile open(const std::string& path);

  ~collectionFile();
  collectionFile(const collectionFile&) = delete;
  collectionFile& operator=(const collectionFile&) = delete;

  // Its length when it was opened: what a game played meanwhile appends is not read.
  std::uint64_t size() const { return size_; }
  // Up to `count` bytes from `offset`, never past size(); fewer where the file was cut shorter
  // since it was opened, or a read failed.
  std::string readAt(std::uint64_t offset, std::size_t count);
  // Every byte read so far.
  std::uint64_t bytesRead() const { return bytesRead_; }

 private:
  collectionFile(int descriptor, std::uint64_t size) : descriptor_(descriptor), size_(size) {}

  int descriptor_;
  std::uint64_t size_;
  std::uint64_t bytesRead_ = 0;
};

struct openedFile {
  std::unique_ptr<collectionFile> file;  // null when it cannot be read
  bool missing = false;                  // no file by that name: no game kept yet
  std::string refusal;                   // one line of why not, when file is null
};

}  // namespace look_back
