// The KML document writer: the current task as one KML file for Google Earth.
#pragma once

#include <string>

namespace u_MakeKML {

// The destination folder; set by the conversion run before MakeKML.
extern std::string KmlFolder;

// Writes the whole document to KmlFolder + u_Files::PathSeparator + Name.
// The file is written under a temporary name in the same folder and replaces
// Name only when it is complete. Throws std::system_error (the operating
// system's error code, the path in the message) when it cannot be written;
// an existing file of that name is then left as it was.
void MakeKML(const std::string& name);

// Appends the 23 head lines of the document (root, document, the styles
// "blueline" and "Waypoints", the description) to u_KmlText::KmlFile.
// REQUIRES: KmlFile is set. Throws whatever the sink throws.
void WriteKmlHeader();

// Appends the 2 closing lines "</Document>" and "</kml>" to u_KmlText::KmlFile.
// REQUIRES: KmlFile is set. Throws whatever the sink throws.
void WriteKmlFooter();

// Back to the start-up state. For tests.
void Reset();

}  // namespace u_MakeKML
