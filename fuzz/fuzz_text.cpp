// The text re-encoding: whatever the bytes, the UTF-8 text is valid (ToUtf8
// keeps it as it is), the XML form holds no character that XML forbids, the
// display form no control character but tab, and a placemark name no markup.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kml/u_KmlText.hpp"
#include "pipeline/u_Text.hpp"

namespace {

void Require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

bool IsValidUtf8(const std::string& text) {
  return u_Text::ToUtf8(text) == text;
}

// True when Text holds a C0 control character for which Allowed is false.
template <typename Allowed>
bool HasControl(std::string_view text, Allowed allowed) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 && !allowed(c)) {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string utf8 = u_Text::ToUtf8(bytes);
  Require(IsValidUtf8(utf8));
  Require(!IsValidUtf8(std::string(bytes)) || utf8 == bytes);

  const std::string xml = u_Text::ForXml(bytes);
  Require(IsValidUtf8(xml));
  Require(!HasControl(xml, [](char c) { return c == '\t' || c == '\n' || c == '\r'; }));
  Require(xml.find("\xEF\xBF\xBE") == std::string::npos);  // U+FFFE
  Require(xml.find("\xEF\xBF\xBF") == std::string::npos);  // U+FFFF

  const std::string display = u_Text::ForDisplay(bytes);
  Require(IsValidUtf8(display));
  Require(!HasControl(display, [](char c) { return c == '\t'; }));

  const std::string name = u_KmlText::PlacemarkName(bytes);
  Require(IsValidUtf8(name));
  Require(name.find_first_of("<>\"'") == std::string::npos);
  for (std::size_t at = name.find('&'); at != std::string::npos; at = name.find('&', at + 1)) {
    const std::string_view entity = std::string_view(name).substr(at);
    Require(entity.starts_with("&amp;") || entity.starts_with("&lt;") ||
            entity.starts_with("&gt;") || entity.starts_with("&quot;") ||
            entity.starts_with("&#39;"));
  }
  return 0;
}
