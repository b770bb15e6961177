// Signals that end a program caught instead, so that it can end in its own time: the first that
// came is kept, and a descriptor turns readable, so that a program asleep on its input or on its
// window wakes for it.
#pragma once

#include <csignal>
#include <span>
#include <vector>

namespace streams {

// One at a time: the signal handler has one place to report to.
class caughtSignals {
 public:
  // Catches each of `signals` from here on, reads and writes they interrupt restarted, unless
  // the program was started with it ignored (nohup, a job in the background).
  explicit caughtSignals(std::span<const int> signals);
  // Gives every signal back the action it had.
  ~caughtSignals();
  caughtSignals(const caughtSignals&) = delete;
  caughtSignals& operator=(const caughtSignals&) = delete;

  // Readable once a signal came; -1 if it could not be made, and then no signal is caught: a
  // program that could not be woken for one would sleep through it.
  int wakeDescriptor() const { return wakeRead_; }
  // The first signal that came, 0 if none.
  int first() const;
  // Gives every signal back the action it had, so that a second one does what it always did.
  void release();

 private:
  std::vector<int> signals_;
  std::vector<struct sigaction> previous_;
  int wakeRead_ = -1;
  bool caught_ = false;
};

}  // namespace streams
