// Writing bytes to a file descriptor in full, whatever the kernel takes per call.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace streams {

// Called with the count of bytes each successful write(2) took.
using progressNote = std::function<void(std::size_t)>;

// Receives each one-line report of a problem, as written to standard error.
using problemReport = std::function<void(const std::string&)>;

// Writes every byte, in pieces a pipe takes whole, going on after interrupted and partial
// writes and waiting, as a blocking write does, on a descriptor that is non-blocking; returns 0
// once all are written, else the errno of the write that failed.
int writeAll(int descriptor, std::string_view bytes, const progressNote& noteProgress = {});

// Waits without a limit until poll(2) finds one of `events` (or an error or hang-up) on the
// descriptor; 0, or the errno that ended the wait.
int waitUntilReady(int descriptor, short events);

// The line and a newline in one write to standard error, so that reports from two threads never
// interleave.
void reportOnStandardError(const std::string& line);

}  // namespace streams
