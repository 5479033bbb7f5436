#include "pipeline/u_ReplacementFile.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace u_ReplacementFile {

namespace {

[[noreturn]] void ThrowWriteError(int error, const std::string& path) {
  throw std::system_error(error, std::generic_category(), "cannot write " + path);
}

// The longest part of the target's name that goes into the temporary name,
// bytes; keeps ".<name>.XXXXXX" within the 255 bytes a file name may have.
constexpr std::size_t MaxNameInTemporary = 200;

// Bytes gathered before they are written out.
constexpr std::size_t BufferSize = 64 * 1024;

// The process's file creation mask. Reading it means setting it for a
// moment; the program writes its files from one thread only.
mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& target) : target_(target) {
  const std::size_t slash = target.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  temporary_ =
      target.substr(0, nameStart) + "." + target.substr(nameStart, MaxNameInTemporary) + ".XXXXXX";
  fd_ = ::mkstemp(temporary_.data());
  if (fd_ < 0) {
    ThrowWriteError(errno, target_);
  }
  // mkstemp creates the file for its owner only.
  if (::fchmod(fd_, 0666 & ~CurrentUmask()) != 0) {
    const int error = errno;
    Discard();
    ThrowWriteError(error, target_);
  }
}

ReplacementFile::~ReplacementFile() {
  if (!committed_) {
    Discard();
  }
}

void ReplacementFile::Write(std::string_view bytes) {
  buffer_ += bytes;
  if (buffer_.size() >= BufferSize) {
    Flush();
  }
}

void ReplacementFile::Commit() {
  Flush();
  if (::fsync(fd_) != 0) {
    ThrowWriteError(errno, target_);
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    ThrowWriteError(errno, target_);
  }
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    ThrowWriteError(errno, target_);
  }
  committed_ = true;
}

void ReplacementFile::Flush() {
  std::string_view rest = buffer_;
  while (!rest.empty()) {
    const ssize_t written = ::write(fd_, rest.data(), rest.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      ThrowWriteError(errno, target_);
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  buffer_.clear();
}

void ReplacementFile::Discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  ::unlink(temporary_.c_str());
}

}  // namespace u_ReplacementFile
