// The whole conversion: the first 36 bytes of the input are the landscape
// header (fewer make a short one), the rest the flight plan, which names the
// landscape. The run must either write its KML file or report why (a log line
// or an error with a message), leave nothing else behind, and every file it
// writes must be well-formed UTF-8 XML with no "Nan" or "Inf" for a number.
#include <libxml/parser.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "fpl/u_Condor_FPL.hpp"
#include "fpl/u_Condor_NaviconDLL.hpp"
#include "fpl/u_LandscapeEngine.hpp"
#include "fpl/u_ProfileIni.hpp"
#include "kml/u_MakeKML.hpp"
#include "pipeline/u_ConversionRun.hpp"
#include "pipeline/u_GenericTask.hpp"
#include "pipeline/u_Text.hpp"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// The scratch folder of this process: in memory where the system has one,
// since every written document is made durable.
const fs::path& Scratch() {
  static const fs::path scratch = [] {
    const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
    std::string pattern = (base / "tasklume-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      Fail("cannot create a scratch folder");
    }
    return fs::path(pattern);
  }();
  return scratch;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool IsUsableName(const std::string& name) {
  return !name.empty() && name.size() < 100 && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// Every number of the document is in a line of its own; names (in <name>
// elements and the camera's id) are the only other text and may say "Nan".
void CheckDocument(const std::string& document) {
  if (u_Text::ToUtf8(document) != document) {
    Fail("the document is not UTF-8");
  }
  xmlDocPtr xml = xmlReadMemory(document.data(), static_cast<int>(document.size()), "task.kml",
                                nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (xml == nullptr) {
    Fail("the document is not well-formed XML");
  }
  xmlFreeDoc(xml);
  std::size_t start = 0;
  while (start < document.size()) {
    const std::size_t end = std::min(document.find('\n', start), document.size());
    const std::string_view line = std::string_view(document).substr(start, end - start);
    start = end + 1;
    if (line.find("<name>") == std::string_view::npos &&
        line.find("<Camera id=") == std::string_view::npos &&
        (line.find("Nan") != std::string_view::npos ||
         line.find("Inf") != std::string_view::npos)) {
      Fail("a number that is no number: " + std::string(line));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  xmlInitParser();
  fs::create_directories(Scratch() / "Condor");
  WriteFile(Scratch() / "Condor" / "NaviCon.dll", "placeholder");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view header = input.substr(0, u_LandscapeEngine::HeaderSize);
  const std::string_view plan = input.substr(header.size());

  const fs::path condor = Scratch() / "Condor";
  const fs::path out = Scratch() / "out";
  fs::remove_all(condor / "Landscapes");
  fs::remove_all(out);
  fs::create_directory(out);
  WriteFile(Scratch() / "task.fpl", plan);
  const std::string landscape =
      u_ProfileIni::GetString(u_ProfileIni::Profile{std::string(plan)}, "Task", "Landscape");
  if (IsUsableName(landscape)) {
    fs::create_directories(condor / "Landscapes" / landscape);
    WriteFile(condor / "Landscapes" / landscape / (landscape + ".trn"), header);
  }

  u_GenericTask::Reset();
  u_Condor_FPL::Reset();
  u_Condor_NaviconDLL::Reset();
  u_MakeKML::Reset();
  u_GenericTask::LineList log;
  bool written = false;
  try {
    written = u_ConversionRun::RunConversion((Scratch() / "task.fpl").string(), condor.string(),
                                             out.string(), log);
    if (!written && log.Lines().empty()) {
      Fail("the run failed without a line");
    }
  } catch (const std::exception& error) {
    if (std::string_view(error.what()).empty()) {
      Fail("the run raised an error without a message");
    }
  }

  std::size_t files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(out)) {
    ++files;
    if (!written || entry.path().filename() != "task.kml") {
      Fail("left behind: " + entry.path().string());
    }
    CheckDocument(ReadFile(entry.path()));
  }
  if (written && files != 1) {
    Fail("reported written, but there is no file");
  }
  return 0;
}
