#include "fpl/u_ProfileIni.hpp"

#include <algorithm>
#include <climits>
#include <fstream>
#include <optional>

#include "pipeline/u_Text.hpp"

namespace u_ProfileIni {

namespace {

constexpr std::string_view Blanks = " \t";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) {
    return {};
  }
  const std::size_t last = text.find_last_not_of(Blanks);
  return text.substr(first, last - first + 1);
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The trimmed, unquoted value of Key in the first section named Section of
// Text, or nullopt when there is none.
std::optional<std::string_view> FindValue(std::string_view text, std::string_view section,
                                          std::string_view key) {
  bool inSection = false;
  bool sectionSeen = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    line = Trim(line);
    if (line.empty() || line.front() == ';') {
      continue;
    }
    if (line.front() == '[') {
      if (inSection) {
        // Only the first section of the name counts.
        return std::nullopt;
      }
      std::string_view name = line.substr(1);
      name = name.substr(0, name.find(']'));
      inSection = !sectionSeen && u_Text::EqualNoCase(Trim(name), section);
      sectionSeen = inSection;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inSection || equals == std::string_view::npos) {
      continue;
    }
    if (u_Text::EqualNoCase(Trim(line.substr(0, equals)), key)) {
      return Unquote(Trim(line.substr(equals + 1)));
    }
  }
  return std::nullopt;
}

}  // namespace

// Read through istream::read, which reports a failing read as a state
// instead of an exception.
std::string ReadProfile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  std::string text;
  char chunk[4096];
  while (in) {
    in.read(chunk, sizeof chunk);
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) {
    return {};
  }
  return text;
}

std::string GetString(std::string_view profile, std::string_view section, std::string_view key) {
  const std::optional<std::string_view> value = FindValue(profile, section, key);
  if (!value) {
    return {};
  }
  return std::string(value->substr(0, MaxValueLength));
}

int GetInt(std::string_view profile, std::string_view section, std::string_view key,
           int defaultValue) {
  const std::optional<std::string_view> value = FindValue(profile, section, key);
  if (!value) {
    return defaultValue;
  }
  std::string_view rest = value->substr(std::min(value->find_first_not_of(Blanks), value->size()));
  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  // Capped at INT_MAX + 1, which is enough for INT_MIN and cannot overflow.
  long long magnitude = 0;
  for (const char c : rest) {
    if (c < '0' || c > '9') {
      break;
    }
    magnitude = std::min(magnitude * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  if (negative) {
    return static_cast<int>(-magnitude);
  }
  return static_cast<int>(std::min(magnitude, static_cast<long long>(INT_MAX)));
}

}  // namespace u_ProfileIni
