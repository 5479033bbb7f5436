/*
 * Converts between the core's byte strings and Qt's QString: file names in the file system's
 * encoding, log text through u_Text::ForDisplay, and tool tips made into escaped HTML.
 */
#include "app/qt/u_QtText.hpp"

#include <QFile>
#include <QStringList>
#include <QWidget>

#include "pipeline/u_Text.hpp"

namespace u_QtText {

QString FromPath(const std::string& path) {
  // Uses Qt's file-name encoding, the inverse of encodeName in ToPath.
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ToPath(const QString& text) {
  return QFile::encodeName(text).toStdString();
}

QString ForDisplay(std::string_view bytes) {
  return QString::fromStdString(u_Text::ForDisplay(bytes));
}

QString LinesForDisplay(std::string_view bytes) {
  QStringList lines;
  while (true) {
    // Example: "a\nb\n" gives the lines "a", "b" and "", which join back to "a\nb\n", so a
    // trailing newline is kept.
    const std::size_t end = bytes.find('\n');
    lines.append(ForDisplay(bytes.substr(0, end)));
    if (end == std::string_view::npos) {
      return lines.join(QLatin1Char('\n'));
    }
    bytes.remove_prefix(end + 1);
  }
}

QString PlainToolTip(const QString& text) {
  // The text is escaped and then wrapped in a paragraph with "white-space:pre", so tags show as
  // written and spaces are not merged.
  return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

void UseWindowFont(QWidget& window) {
  QFont font = window.font();
  font.setPixelSize(11);
  window.setFont(font);
}

}  // namespace u_QtText
