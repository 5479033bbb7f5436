#include "kml/u_MakeKML.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "kml/u_KmlText.hpp"
#include "kml/u_TaskFolders.hpp"

namespace u_MakeKML {

std::string KmlFolder;

namespace {

[[noreturn]] void ThrowWriteError(int error, const std::string& path) {
  throw std::system_error(error, std::generic_category(), "cannot write " + path);
}

// The longest part of the target's name that goes into the temporary name,
// bytes; keeps ".<name>.XXXXXX" within the 255 bytes a file name may have.
constexpr std::size_t MaxNameInTemporary = 200;

// Bytes gathered before they are written out.
constexpr std::size_t BufferSize = 64 * 1024;

// The document's file while it is written: a hidden temporary file beside
// the target, buffered, that replaces the target on Commit. Until then the
// target is not touched; a file that is never committed is removed.
// Earlier versions emptied an existing file before writing and left a
// half-written one behind when a write failed, losing the previous task.
class ReplacementFile final : public u_KmlText::KmlSink {
 public:
  explicit ReplacementFile(const std::string& target) : target_(target) {
    const std::size_t slash = target.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    temporary_ = target.substr(0, nameStart) + "." + target.substr(nameStart, MaxNameInTemporary) +
                 ".XXXXXX";
    fd_ = ::mkstemp(temporary_.data());
    if (fd_ < 0) {
      ThrowWriteError(errno, target_);
    }
    // mkstemp creates the file for its owner only; the document gets the
    // permissions that a plain creation would give it.
    if (::fchmod(fd_, 0666 & ~CurrentUmask()) != 0) {
      const int error = errno;
      Discard();
      ThrowWriteError(error, target_);
    }
  }

  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  ~ReplacementFile() override {
    if (!committed_) {
      Discard();
    }
  }

  void Append(std::string_view bytes) override {
    buffer_ += bytes;
    if (buffer_.size() >= BufferSize) {
      Flush();
    }
  }

  // Writes out what is buffered, makes it durable, closes the file and puts
  // it in place of the target. Throws std::system_error on any failure; the
  // temporary file is then removed by the destructor.
  void Commit() {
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

 private:
  // The process's file creation mask. Reading it means setting it for a
  // moment; the program writes its document from one thread only.
  static mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
  }

  void Flush() {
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

  void Discard() {
    if (fd_ >= 0) {
      ::close(fd_);
      fd_ = -1;
    }
    ::unlink(temporary_.c_str());
  }

  std::string target_;
  std::string temporary_;
  std::string buffer_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace

void MakeKML(const std::string& name) {
  // The separator is added whatever the folder ends with; the folder is
  // neither created nor checked: a missing one fails the creation.
  const std::string path = KmlFolder + "/" + name;
  ReplacementFile file(path);
  {
    const u_KmlText::SinkScope current(file);
    WriteKmlHeader();
    u_TaskFolders::WriteTaskFolders();
    WriteKmlFooter();
  }
  file.Commit();
}

void WriteKmlHeader() {
  using u_KmlText::WriteLine;
  WriteLine("<kml xmlns=\"http://earth.google.com/kml/2.0\">");
  WriteLine("<Document>");
  WriteLine("  <open>1</open>");
  WriteLine("  <Style id=\"blueline\">");
  WriteLine("    <LineStyle>");
  WriteLine("      <color>ffff0000</color>");
  WriteLine("      <width>2</width>");
  WriteLine("    </LineStyle>");
  WriteLine("    <PolyStyle>");
  WriteLine("      <color>7fffffff</color>");
  WriteLine("    </PolyStyle>");
  WriteLine("  </Style>");
  WriteLine("  <Style id=\"Waypoints\">");
  WriteLine("    <IconStyle>");
  WriteLine("      <color>ff0000ff</color>");
  WriteLine("      <scale>0.2</scale>");
  WriteLine("    </IconStyle>");
  WriteLine("    <LabelStyle>");
  WriteLine("      <color>ffff00ff</color>");
  WriteLine("      <scale>0.7</scale>");
  WriteLine("    </LabelStyle>");
  WriteLine("  </Style>");
  WriteLine("  <description> Condor Flight Plan</description>");
}

void WriteKmlFooter() {
  u_KmlText::WriteLine("</Document>");
  u_KmlText::WriteLine("</kml>");
}

void Reset() {
  KmlFolder.clear();
}

}  // namespace u_MakeKML
