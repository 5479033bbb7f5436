// The INI reader's index against a scan of the text from the top, the way
// the profile rules read it. Input: a section name line, a key name line,
// then the INI text. Both readings must find the same value for that pair and
// for the names a flight plan reading asks for.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fpl/u_ProfileIni.hpp"
#include "pipeline/u_Text.hpp"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Stripped(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// The value of Key in the first section named Section, by a scan from the top.
std::optional<std::string_view> ScanValue(std::string_view text, std::string_view section,
                                          std::string_view key) {
  bool inSection = false;
  bool sectionSeen = false;
  while (!text.empty()) {
    const std::size_t lineEnd = text.find('\n');
    std::string_view line = text.substr(0, lineEnd);
    text = lineEnd == std::string_view::npos ? std::string_view() : text.substr(lineEnd + 1);
    if (line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    line = Stripped(line);
    if (line.empty() || line[0] == ';') {
      continue;
    }
    if (line[0] == '[') {
      if (inSection) {
        return std::nullopt;
      }
      const std::string_view name = Stripped(line.substr(1, line.find(']', 1) - 1));
      inSection = !sectionSeen && u_Text::EqualNoCase(name, section);
      sectionSeen = sectionSeen || inSection;
    } else if (const std::size_t equals = line.find('='); inSection && equals != line.npos) {
      if (u_Text::EqualNoCase(Stripped(line.substr(0, equals)), key)) {
        std::string_view value = Stripped(line.substr(equals + 1));
        if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') &&
            value.back() == value[0]) {
          value = value.substr(1, value.size() - 2);
        }
        return value;
      }
    }
  }
  return std::nullopt;
}

void Compare(const u_ProfileIni::Profile& profile, std::string_view text, std::string_view section,
             std::string_view key) {
  if (profile.Find(section, key) != ScanValue(text, section, key)) {
    std::fprintf(stderr, "index and scan differ for [%.*s] %.*s\n",
                 static_cast<int>(section.size()), section.data(), static_cast<int>(key.size()),
                 key.data());
    std::abort();
  }
  if (u_ProfileIni::GetString(profile, section, key).size() > u_ProfileIni::MaxValueLength) {
    std::abort();
  }
  u_ProfileIni::GetInt(profile, section, key, -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t sectionEnd = std::min(input.find('\n'), input.size());
  const std::string_view section = input.substr(0, sectionEnd);
  input.remove_prefix(std::min(sectionEnd + 1, input.size()));
  const std::size_t keyEnd = std::min(input.find('\n'), input.size());
  const std::string_view key = input.substr(0, keyEnd);
  const std::string_view text = input.substr(std::min(keyEnd + 1, input.size()));

  const u_ProfileIni::Profile profile{std::string(text)};
  Compare(profile, text, section, key);
  for (const std::string_view name : {"Landscape", "Count", "TPName1", "TPPosX1", "TPWidth2"}) {
    Compare(profile, text, "Task", name);
  }
  return 0;
}
