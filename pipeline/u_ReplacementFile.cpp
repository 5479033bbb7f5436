#include "pipeline/u_ReplacementFile.hpp"

namespace u_ReplacementFile {

namespace {

// Bytes gathered before they are written out.
constexpr std::size_t BufferSize = 64 * 1024;

}  // namespace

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

}  // namespace u_ReplacementFile
