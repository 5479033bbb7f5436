// The Windows replacement file: a temporary file made by GetTempFileNameA in
// the target's folder, written through the C runtime's descriptor, flushed to
// the disk and moved over the target by MoveFileExA, which, unlike rename,
// replaces an existing file.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "pipeline/u_ReplacementFile.hpp"

namespace u_ReplacementFile {

namespace {

[[noreturn]] void ThrowWriteError(int error, const std::string& path) {
  throw std::system_error(error, std::generic_category(), "cannot write " + path);
}

// The system's error code Error as the errno value that names it, so that the
// message reads the same as on other systems.
int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    default:
      return EIO;
  }
}

[[noreturn]] void ThrowLastError(const std::string& path) {
  ThrowWriteError(ErrnoOf(::GetLastError()), path);
}

// The folder part of Target, for GetTempFileNameA: up to and including its
// last "\", "/" or ":" (so that "C:\x.kml" gives the root "C:\"), or "."
// when it names a file in the current folder.
std::string FolderOf(const std::string& target) {
  const std::size_t end = target.find_last_of("\\/:");
  return end == std::string::npos ? std::string(".") : target.substr(0, end + 1);
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& target) : target_(target) {
  char name[MAX_PATH];
  // Creates an empty file of a new name, with the permissions that the
  // folder gives every new file.
  const std::string folder = FolderOf(target);
  if (::GetTempFileNameA(folder.c_str(), "tlm", 0, name) == 0) {
    // The system says "invalid directory name" both for a folder that does
    // not exist and for a file in its place.
    const DWORD attributes = ::GetFileAttributesA(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      ThrowWriteError(ENOENT, target_);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      ThrowWriteError(ENOTDIR, target_);
    }
    ThrowLastError(target_);
  }
  temporary_ = name;
  fd_ = ::_open(temporary_.c_str(), _O_WRONLY | _O_BINARY | _O_TRUNC);
  if (fd_ < 0) {
    const int error = errno;
    Discard();
    ThrowWriteError(error, target_);
  }
}

void ReplacementFile::Commit() {
  Flush();
  if (::_commit(fd_) != 0) {
    ThrowWriteError(errno, target_);
  }
  const int fd = fd_;
  fd_ = -1;
  if (::_close(fd) != 0) {
    ThrowWriteError(errno, target_);
  }
  if (!::MoveFileExA(temporary_.c_str(), target_.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ThrowLastError(target_);
  }
  committed_ = true;
}

void ReplacementFile::Flush() {
  std::string_view rest = buffer_;
  while (!rest.empty()) {
    // The runtime writes at most INT_MAX bytes at a time.
    const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(rest.size(), 1 << 30));
    const int written = ::_write(fd_, rest.data(), chunk);
    if (written < 0) {
      ThrowWriteError(errno, target_);
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  buffer_.clear();
}

void ReplacementFile::Discard() {
  if (fd_ >= 0) {
    ::_close(fd_);
    fd_ = -1;
  }
  ::DeleteFileA(temporary_.c_str());
}

void RemoveTemporariesOnTermination() {}

}  // namespace u_ReplacementFile
