// Text between the window core (bytes: paths as the file system spells them,
// log lines as the stages produce them) and Qt's widgets (QString).
#pragma once

#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace u_QtText {

// A path's bytes as Qt shows them, decoded as the file system's names are.
QString FromPath(const std::string& path);

// The bytes of a path typed or chosen in a widget, as the file system spells
// them; FromPath of a file system's name gives the same bytes back.
std::string ToPath(const QString& text);

// A log line or error message as the command line shows it: valid UTF-8 as it
// is, anything else read as Windows-1252, control characters made visible.
QString ForDisplay(std::string_view bytes);

// ForDisplay of each line of Bytes, the lines kept apart by "\n".
QString LinesForDisplay(std::string_view bytes);

// Text for a tool tip that Qt shows as written, never as rich text.
QString PlainToolTip(const QString& text);

// The windows' font: the system's, 11 pixels high like the original design.
void UseWindowFont(QWidget& window);

}  // namespace u_QtText
