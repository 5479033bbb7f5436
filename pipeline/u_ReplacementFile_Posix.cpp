#include "pipeline/u_ReplacementFile.hpp"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace u_ReplacementFile {

namespace {

[[noreturn]] void ThrowWriteError(int error, const std::string& path) {
  throw std::system_error(error, std::generic_category(), "cannot write " + path);
}

// The longest part of the target's name that goes into the temporary name,
// bytes; keeps ".<name>.XXXXXX" within the 255 bytes a file name may have.
constexpr std::size_t MaxNameInTemporary = 200;

// The temporary files that a termination signal removes. A signal handler
// may only read memory that it cannot catch half-written: each slot's path is
// written while the slot is unused, and the lock-free flag publishes it.
struct PendingSlot {
  std::atomic<bool> used{false};
  char path[PATH_MAX];
};
static_assert(std::atomic<bool>::is_always_lock_free);

PendingSlot PendingFiles[MaxPendingFiles];

// Lists Path for removal on a termination signal; returns its slot, or -1
// when every slot is taken or the path does not fit.
int ListPending(const std::string& path) {
  if (path.size() >= PATH_MAX) {
    return -1;
  }
  for (int slot = 0; slot < MaxPendingFiles; ++slot) {
    PendingSlot& pending = PendingFiles[slot];
    if (!pending.used.load()) {
      std::memcpy(pending.path, path.c_str(), path.size() + 1);
      pending.used.store(true);
      return slot;
    }
  }
  return -1;
}

void Unlist(int slot) {
  if (slot >= 0) {
    PendingFiles[slot].used.store(false);
  }
}

// Only async-signal-safe calls: unlink, signal and raise. SA_RESETHAND has
// put the default action back; the raised signal is delivered once the
// handler returns, and ends the process.
void RemovePendingAndTerminate(int signal) {
  for (PendingSlot& pending : PendingFiles) {
    if (pending.used.load()) {
      ::unlink(pending.path);
    }
  }
  std::raise(signal);
}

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
  pendingSlot_ = ListPending(temporary_);
  // mkstemp creates the file for its owner only.
  if (::fchmod(fd_, 0666 & ~CurrentUmask()) != 0) {
    const int error = errno;
    Discard();
    ThrowWriteError(error, target_);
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
  Unlist(pendingSlot_);
  pendingSlot_ = -1;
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
  Unlist(pendingSlot_);
  pendingSlot_ = -1;
}

void RemoveTemporariesOnTermination() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction previous {};
    if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) {
      continue;
    }
    struct sigaction action {};
    action.sa_handler = RemovePendingAndTerminate;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGHUP);
    ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace u_ReplacementFile
