/*
 * Keeps settings in an INI file that each call reads whole from disk. ReadString and WriteString
 * split the text into line views, and Find uses Parse to locate the section and the value.
 * ReadString unescapes the value it finds. WriteString replaces, inserts or appends one line and
 * writes every line back through a ReplacementFile, which must be committed. Values pass through
 * EscapeValue and UnescapeValue, so paths come back byte for byte.
 */
#include "app/u_IniSettings.hpp"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "pipeline/u_ReplacementFile.hpp"
#include "pipeline/u_Text.hpp"

namespace u_IniSettings {

namespace {

namespace fs = std::filesystem;

using u_Text::Trim;

bool IsBlank(std::string_view line) {
  // A line of nothing but spaces, tabs and carriage returns counts as blank.
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// One line of the file as the reader sees it.
struct ParsedLine {
  enum class Kind { Other, Section, Value } kind = Kind::Other;
  std::string_view name;   // section name or value name, trimmed
  std::string_view value;  // for a value: the text after the first "=", as written
};

ParsedLine Parse(std::string_view line) {
  // Drops the carriage return of a CRLF line, so such files parse like LF ones.
  if (line.ends_with('\r')) {
    line.remove_suffix(1);
  }
  const std::string_view trimmed = Trim(line);
  if (trimmed.starts_with('[')) {
    const std::size_t close = trimmed.find(']');
    if (close != std::string_view::npos) {
      // The name runs between "[" and the first "]", trimmed; text after "]" is ignored. Example:
      // "[ Paths ] x" gives "Paths".
      return {ParsedLine::Kind::Section, Trim(trimmed.substr(1, close - 1)), {}};
    }
    // A "[" with no "]" is neither section nor value, and the line is kept as it is.
    return {};
  }
  if (trimmed.starts_with(';') || trimmed.starts_with('#')) {
    return {};
  }
  const std::size_t equals = trimmed.find('=');
  // With no "=" the line is not a value, nor with "=" first, since that leaves no name ("=x").
  if (equals == std::string_view::npos || equals == 0) {
    return {};
  }
  // The value is left untrimmed here; UnescapeValue trims it, after an escaped space has been
  // protected.
  return {ParsedLine::Kind::Value, Trim(trimmed.substr(0, equals)), trimmed.substr(equals + 1)};
}

// The lines of Text, each without its "\n".
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    // A final "\n" adds no empty line: "a\nb\n" gives "a" and "b", while "a\n\nb" gives "a", ""
    // and "b".
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// Where a value is, or would go, among the lines of a file.
struct Place {
  // npos means no matching section or value was found.
  std::size_t section = std::string_view::npos;  // index of the section's line
  std::size_t value = std::string_view::npos;    // index of the value's line
  // A new value is inserted here, before any blank lines that part this section from the next.
  std::size_t sectionEnd = 0;  // one past the section's last line that is not blank
};

Place Find(const std::vector<std::string_view>& lines, std::string_view section,
           std::string_view name) {
  Place place;
  bool inSection = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ParsedLine line = Parse(lines[i]);
    if (line.kind == ParsedLine::Kind::Section) {
      if (inSection) {
        // Any header after the matching section ends the search, so only the first section of a
        // name is searched.
        break;
      }
      inSection = u_Text::EqualNoCase(line.name, section);
      if (inSection) {
        place.section = i;
        place.sectionEnd = i + 1;
      }
    } else if (inSection) {
      if (!IsBlank(lines[i])) {
        place.sectionEnd = i + 1;
      }
      if (line.kind == ParsedLine::Kind::Value && u_Text::EqualNoCase(line.name, name)) {
        place.value = i;
        // The first value of a name wins; later duplicates are never seen.
        return place;
      }
    }
  }
  return place;
}

enum class ReadStatus { Read, Missing, Refused };

// The whole file at Path into Text. Refused: unreadable or too large, with
// the reason in Problem.
ReadStatus ReadWhole(const std::string& path, std::string& text, std::string& problem) {
  text.clear();
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // A missing file is not an error: reads give the fallback and a write creates the file.
  if (status.type() == fs::file_type::not_found) {
    return ReadStatus::Missing;
  }
  if (error || status.type() != fs::file_type::regular) {
    problem = error ? error.message() : "not a regular file";
    return ReadStatus::Refused;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    problem = std::generic_category().message(errno);
    return ReadStatus::Refused;
  }
  char buffer[16 * 1024];
  std::size_t got;
  // Reading stops once the text exceeds MaxFileSize, so at most one more buffer, 16 KiB, is held.
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && text.size() <= MaxFileSize) {
    text.append(buffer, got);
  }
  const bool failed = std::ferror(file) != 0;
  // Closed before the outcome is checked, so every path after a successful open closes the file.
  std::fclose(file);
  if (failed) {
    problem = "read error";
    return ReadStatus::Refused;
  }
  if (text.size() > MaxFileSize) {
    problem = "larger than a settings file can be";
    return ReadStatus::Refused;
  }
  return ReadStatus::Read;
}

bool NeedsEscape(unsigned char c) {
  // Control characters, DEL and the backslash itself.
  return c < 0x20 || c == 0x7F || c == '\\';
}

char HexDigit(unsigned value) {
  // Only the low four bits count, so HexDigit(c >> 4) and HexDigit(c) give the two digits of a
  // byte.
  return "0123456789ABCDEF"[value & 0xF];
}

int HexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string EscapeValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    // Spaces are escaped only at either end, because UnescapeValue trims there: " a b " is written
    // "\x20a b\x20".
    const bool edge = i == 0 || i + 1 == value.size();
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (NeedsEscape(c) || (edge && c == ' ')) {
      out += "\\x";
      out += HexDigit(c >> 4);
      out += HexDigit(c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string UnescapeValue(std::string_view text) {
  // Trimming comes first, so padding around the written value goes, while an escaped space at
  // either end survives.
  text = Trim(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash that is the last character is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char kind = text[i + 1];
    if (kind == '\\' || kind == 'n' || kind == 'r' || kind == 't') {
      out += kind == 'n' ? '\n' : kind == 'r' ? '\r' : kind == 't' ? '\t' : '\\';
      ++i;
    } else if (kind == 'x' && i + 3 < text.size() && HexValue(text[i + 2]) >= 0 &&
               HexValue(text[i + 3]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 2]) * 16 + HexValue(text[i + 3]));
      i += 3;
    } else {
      // An unknown escape keeps its backslash, and the next pass copies the character after it.
      out += '\\';
    }
  }
  return out;
}

IniSettings::IniSettings(std::string path) : path_(std::move(path)) {}

std::string IniSettings::ReadString(std::string_view section, std::string_view name,
                                    std::string_view fallback) const {
  std::string text;
  std::string problem;
  // A missing or refused file both give the fallback; the reason in Problem is not used.
  if (ReadWhole(path_, text, problem) != ReadStatus::Read) {
    return std::string(fallback);
  }
  const std::vector<std::string_view> lines = SplitLines(text);
  const Place place = Find(lines, section, name);
  if (place.value == std::string_view::npos) {
    return std::string(fallback);
  }
  std::string_view line = lines[place.value];
  if (line.ends_with('\r')) {
    line.remove_suffix(1);
  }
  return UnescapeValue(Parse(line).value);
}

void IniSettings::WriteString(std::string_view section, std::string_view name,
                              std::string_view value) {
  std::error_code error;
  std::string target = path_;
  // A link is resolved so that the replacement goes to the file it points to and the link itself
  // stays.
  if (fs::is_symlink(target, error)) {
    target = fs::weakly_canonical(target, error).string();
    if (error) {
      throw std::system_error(error, "cannot write " + path_);
    }
  }

  std::string text;
  std::string problem;
  // Only a refused read throws; a missing file starts as empty text.
  if (ReadWhole(target, text, problem) == ReadStatus::Refused) {
    throw std::runtime_error("cannot write " + path_ + ": it cannot be read (" + problem +
                             "), and replacing it would lose what it holds");
  }

  // The lines are views into Text, ValueLine and SectionLine, which must all live until the write
  // loop below ends.
  std::vector<std::string_view> lines = SplitLines(text);
  const std::string valueLine = std::string(name) + "=" + EscapeValue(value);
  const std::string sectionLine = "[" + std::string(section) + "]";
  const Place place = Find(lines, section, name);
  if (place.value != std::string_view::npos) {
    // An existing value is replaced in place, with the name spelt as the caller gives it.
    lines[place.value] = valueLine;
  } else if (place.section != std::string_view::npos) {
    // A new name in an existing section goes after its last non-blank line.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place.sectionEnd), valueLine);
  } else {
    // A new section is parted from the text before it by one blank line, unless there is one
    // already.
    if (!lines.empty() && !IsBlank(lines.back())) {
      lines.emplace_back();
    }
    lines.emplace_back(sectionLine);
    lines.emplace_back(valueLine);
  }

  // A bare file name has no parent folder, so nothing is created for it.
  const fs::path folder = fs::path(target).parent_path();
  if (!folder.empty()) {
    fs::create_directories(folder, error);
    if (error) {
      throw std::system_error(error, "cannot write " + path_);
    }
  }
  // The lines reach Target only at Commit, which replaces the file in one step.
  u_ReplacementFile::ReplacementFile file(target);
  for (const std::string_view line : lines) {
    file.Write(line);
    // Every line, the last included, ends with "\n". Lines read from a CRLF file keep their "\r",
    // while new lines get "\n" only.
    file.Write("\n");
  }
  file.Commit();
}

}  // namespace u_IniSettings
