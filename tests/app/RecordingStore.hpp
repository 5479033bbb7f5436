// A settings store in memory for the window tests: names matched without
// regard to letter case, every write kept in order, and a switch that makes
// writing fail.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/u_SettingsStore.hpp"

namespace test_support {

inline std::string Fold(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

// A store in memory that keeps every write in order.
class RecordingStore final : public u_SettingsStore::SettingsStore {
 public:
  std::string ReadString(std::string_view section, std::string_view name,
                         std::string_view fallback) const override {
    const auto it = values_.find(Fold(section) + "/" + Fold(name));
    return it == values_.end() ? std::string(fallback) : it->second;
  }
  void WriteString(std::string_view section, std::string_view name,
                   std::string_view value) override {
    if (failing)
      throw std::runtime_error("cannot write the store: disk full");
    writes.push_back(std::string(section) + "/" + std::string(name) + "=" + std::string(value));
    values_[Fold(section) + "/" + Fold(name)] = value;
  }

  std::vector<std::string> writes;
  bool failing = false;

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace test_support
