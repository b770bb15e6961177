// SIGINT and SIGTERM taken as the end of chess-pgn's input, so that Ctrl-C on a pipeline still
// leaves the record of what was read.
#pragma once

namespace record {

class inputInterrupt {
 public:
  // Catches both signals from here on, unless ignored; each makes stopDescriptor() readable.
  inputInterrupt();
  // Gives both signals back the action they had.
  ~inputInterrupt();
  inputInterrupt(const inputInterrupt&) = delete;
  inputInterrupt& operator=(const inputInterrupt&) = delete;

  // Readable once a signal came; -1 if it could not be made (then the signals keep their
  // action).
  int stopDescriptor() const { return stopRead_; }
  // The signal that came, 0 if none.
  int signalNumber() const;
  // Gives both signals back the action they had: once the input has ended, a second Ctrl-C
  // ends a write that hangs.
  void release();

 private:
  int stopRead_ = -1;
  bool caught_ = false;
};

}  // namespace record
