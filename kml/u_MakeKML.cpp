#include "kml/u_MakeKML.hpp"

#include <string_view>

#include "kml/u_KmlText.hpp"
#include "kml/u_TaskFolders.hpp"
#include "pipeline/u_Files.hpp"
#include "pipeline/u_ReplacementFile.hpp"

namespace u_MakeKML {

std::string KmlFolder;

namespace {

// The document's file as the sink of its lines.
class DocumentSink final : public u_KmlText::KmlSink {
 public:
  explicit DocumentSink(u_ReplacementFile::ReplacementFile& file) : file_(file) {}
  void Append(std::string_view bytes) override { file_.Write(bytes); }

 private:
  u_ReplacementFile::ReplacementFile& file_;
};

}  // namespace

void MakeKML(const std::string& name) {
  // The separator is added whatever the folder ends with; the folder is
  // neither created nor checked: a missing one fails the creation.
  const std::string path = KmlFolder + u_Files::PathSeparator + name;
  // A file of that name stays as it was until the new document is whole.
  u_ReplacementFile::ReplacementFile file(path);
  DocumentSink sink(file);
  {
    const u_KmlText::SinkScope current(sink);
    WriteKmlHeader();
    u_TaskFolders::WriteTaskFolders();
    WriteKmlFooter();
  }
  file.Commit();
}

void WriteKmlHeader() {
  using u_KmlText::WriteLine;
  WriteLine("<kml xmlns=\"http://earth.google.com/kml/2.0\">");
  WriteLine("<Document>");
  WriteLine("  <open>1</open>");
  WriteLine("  <Style id=\"blueline\">");
  WriteLine("    <LineStyle>");
  WriteLine("      <color>ffff0000</color>");
  WriteLine("      <width>2</width>");
  WriteLine("    </LineStyle>");
  WriteLine("    <PolyStyle>");
  WriteLine("      <color>7fffffff</color>");
  WriteLine("    </PolyStyle>");
  WriteLine("  </Style>");
  WriteLine("  <Style id=\"Waypoints\">");
  WriteLine("    <IconStyle>");
  WriteLine("      <color>ff0000ff</color>");
  WriteLine("      <scale>0.2</scale>");
  WriteLine("    </IconStyle>");
  WriteLine("    <LabelStyle>");
  WriteLine("      <color>ffff00ff</color>");
  WriteLine("      <scale>0.7</scale>");
  WriteLine("    </LabelStyle>");
  WriteLine("  </Style>");
  WriteLine("  <description> Condor Flight Plan</description>");
}

void WriteKmlFooter() {
  u_KmlText::WriteLine("</Document>");
  u_KmlText::WriteLine("</kml>");
}

void Reset() {
  KmlFolder.clear();
}

}  // namespace u_MakeKML
