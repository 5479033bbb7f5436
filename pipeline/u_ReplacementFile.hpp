// Writing a file so that it replaces an existing one only once it is whole.
//
// The new content goes to a temporary file beside the target (a hidden one
// where names beginning with "." are hidden); Commit makes it durable and
// puts it in place of the target in one step. Until then
// the target is not touched, and a file that is never committed is removed.
// Replacing a file is done differently on each platform; this header is the
// one interface, with one source file per platform.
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
};

}  // namespace u_ReplacementFile
