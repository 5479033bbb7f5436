// Writing a file so that it replaces an existing one only once it is whole.
//
// The new content goes to a temporary file beside the target (a hidden one
// where names beginning with "." are hidden); Commit makes it durable and
// puts it in place of the target in one step. Until then
// the target is not touched, and a file that is never committed is removed.
// Replacing a file is done differently on each platform; this header is the
// one interface, its platform parts in one source file per platform.
//
// A program that can be interrupted while it writes (the command line) asks
// with RemoveTemporariesOnTermination for the temporary files to be removed
// when a termination signal ends it; the target stays as it was.
#pragma once

#include <string>
#include <string_view>

namespace u_ReplacementFile {

class ReplacementFile {
 public:
  // Creates the temporary file for Target in Target's folder, with the
  // permissions that a plain creation of Target would give it.
  // Throws std::system_error (the operating system's error, "cannot write "
  // and Target in the message) when it cannot be created.
  explicit ReplacementFile(const std::string& target);
  // Removes the temporary file unless it was committed.
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Appends Bytes, buffered. Throws std::system_error on a failed write.
  void Write(std::string_view bytes);

  // Writes out what is buffered, makes it durable, closes the file and puts
  // it in place of Target. Throws std::system_error on any failure; Target is
  // then as it was and the temporary file is removed by the destructor.
  // REQUIRES: not committed yet.
  void Commit();

 private:
  void Flush();
  void Discard();

  std::string target_;
  std::string temporary_;
  std::string buffer_;
  int fd_ = -1;
  bool committed_ = false;
  // Where the temporary file is listed for removal on a termination signal;
  // negative when it is not listed.
  int pendingSlot_ = -1;
};

// From now on, an interrupt, a termination request or a hang-up (Ctrl-C,
// SIGTERM, SIGHUP on POSIX systems) first removes the temporary file of every
// ReplacementFile that is neither committed nor destroyed (up to
// MaxPendingFiles at a time), then ends the process as the signal would have.
// A signal that the process ignores when this is called stays ignored.
// Call once, early in main, before any ReplacementFile is created.
// On Windows it installs nothing yet: a file still open for writing cannot be
// deleted from the console's control handler, so an interrupted run may leave
// its temporary file behind there.
void RemoveTemporariesOnTermination();

// How many uncommitted ReplacementFiles at a time RemoveTemporariesOnTermination
// can clean up after; the program writes one at a time.
inline constexpr int MaxPendingFiles = 8;

}  // namespace u_ReplacementFile
