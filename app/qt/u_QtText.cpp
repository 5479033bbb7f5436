#include "app/qt/u_QtText.hpp"

#include <QFile>
#include <QWidget>

#include "pipeline/u_Text.hpp"

namespace u_QtText {

QString FromPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ToPath(const QString& text) {
  return QFile::encodeName(text).toStdString();
}

QString ForDisplay(std::string_view bytes) {
  return QString::fromStdString(u_Text::ForDisplay(bytes));
}

QString PlainToolTip(const QString& text) {
  return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

void UseWindowFont(QWidget& window) {
  QFont font = window.font();
  font.setPixelSize(11);
  window.setFont(font);
}

}  // namespace u_QtText
