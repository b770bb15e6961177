// A pipe for a writer under test to write into, read by the test at its own pace.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace traceOutput::testing {

class testPipe {
 public:
  // A pipe that holds as little as the kernel allows, so that a few lines fill it.
  testPipe();
  ~testPipe();
  testPipe(const testPipe&) = delete;
  testPipe& operator=(const testPipe&) = delete;

  int writeEnd() const { return writeEnd_; }
  // Fills the pipe to the brim, so that the next write blocks until the test reads; returns
  // the filler, which the test reads back before the writer's text.
  std::string fill();
  // Reads until `count` bytes have come or `timeout` passed, returning what came.
  std::string read(std::size_t count, std::chrono::milliseconds timeout);
  // Closes the write end and reads everything up to the end of the pipe.
  std::string readToEnd();
  void closeReadEnd();
  void closeWriteEnd();

 private:
  int readEnd_ = -1;
  int writeEnd_ = -1;
};

// Keeps every report of a writer; shared, so that a thread left behind never writes into a
// test that has ended.
class reportLog {
 public:
  void add(const std::string& line);
  std::vector<std::string> lines() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

// A report sink for a writer that appends to the log.
std::function<void(const std::string&)> reportInto(const std::shared_ptr<reportLog>& log);

// Tells when the writer's thread has ended: the last copy of the report sink it holds is gone.
class endWatch {
 public:
  endWatch();
  // The sink, wrapped so that the watch sees its last copy go.
  std::function<void(const std::string&)> watch(std::function<void(const std::string&)> sink);
  // True once the last copy has gone within `timeout`.
  bool waitForEnd(std::chrono::seconds timeout);

 private:
  std::shared_ptr<std::promise<void>> ended_;
  std::future<void> end_;
};

// Room for every line a test writes, and a wait that only a hung writer runs out of.
inline constexpr std::size_t GENEROUS_BOUND = 1024 * 1024;
inline constexpr std::chrono::seconds PATIENT{20};

// A test of the writer, with a log of its reports.
class writerTest : public ::testing::Test {
 protected:
  // As in the game: a write to a closed pipe must fail, not end the test program.
  void SetUp() override;

  std::shared_ptr<reportLog> reports_ = std::make_shared<reportLog>();
};

}  // namespace traceOutput::testing
