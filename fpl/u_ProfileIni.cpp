#include "fpl/u_ProfileIni.hpp"

#include <algorithm>
#include <climits>
#include <fstream>
#include <unordered_set>
#include <utility>

#include "pipeline/u_Text.hpp"

namespace u_ProfileIni {

namespace {

using u_Text::Blanks;
using u_Text::Trim;

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Name folded as names are matched: a-z and A-Z alike, every other byte as it is.
void AppendFolded(std::string& out, std::string_view name) {
  for (const char c : name) {
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
}

std::string IndexKey(std::string_view section, std::string_view key) {
  std::string folded;
  folded.reserve(section.size() + 1 + key.size());
  AppendFolded(folded, section);
  folded += '\n';
  AppendFolded(folded, key);
  return folded;
}

}  // namespace

Profile::Profile(std::string text) : text_(std::move(text)) {
  const std::string_view all = text_;
  // Folded names of the sections met so far: only the first of a name counts.
  std::unordered_set<std::string> sectionsSeen;
  // Most lines hold a key: one bucket a line spares rehashing as it grows.
  values_.reserve(static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) + 1);
  std::string section;
  bool inSection = false;
  std::size_t start = 0;
  while (start < all.size()) {
    const std::size_t end = std::min(all.find('\n', start), all.size());
    std::string_view line = all.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    line = Trim(line);
    if (line.empty() || line.front() == ';') {
      continue;
    }
    if (line.front() == '[') {
      std::string_view name = line.substr(1);
      name = Trim(name.substr(0, name.find(']')));
      section.clear();
      AppendFolded(section, name);
      inSection = sectionsSeen.insert(section).second;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inSection || equals == std::string_view::npos) {
      continue;
    }
    const std::string_view value = Unquote(Trim(line.substr(equals + 1)));
    // emplace keeps an existing entry: the first key of a name wins.
    values_.emplace(IndexKey(section, Trim(line.substr(0, equals))),
                    Span{static_cast<std::size_t>(value.data() - all.data()), value.size()});
  }
}

std::optional<std::string_view> Profile::Find(std::string_view section,
                                              std::string_view key) const {
  const auto found = values_.find(IndexKey(section, key));
  if (found == values_.end()) {
    return std::nullopt;
  }
  return std::string_view(text_).substr(found->second.Offset, found->second.Length);
}

// Read through istream::read, which reports a failing read as a state
// instead of an exception.
Profile ReadProfile(const std::string& fileName) {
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
  return Profile(std::move(text));
}

std::string GetString(const Profile& profile, std::string_view section, std::string_view key) {
  const std::optional<std::string_view> value = profile.Find(section, key);
  if (!value) {
    return {};
  }
  return std::string(value->substr(0, MaxValueLength));
}

int GetInt(const Profile& profile, std::string_view section, std::string_view key,
           int defaultValue) {
  const std::optional<std::string_view> value = profile.Find(section, key);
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
