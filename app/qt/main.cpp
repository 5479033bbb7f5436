// tasklume: the window in which a pilot picks a flight plan, the Condor
// folder and a destination folder, and turns the task into a KML file.

#include <QApplication>
#include <QIcon>
#include <memory>

#include "app/qt/Unit_About.hpp"
#include "app/qt/Unit_Main.hpp"
#include "app/u_SettingsStore.hpp"
#include "pipeline/u_ReplacementFile.hpp"

int main(int argc, char** argv) {
  // Logging out or a kill while a KML file is written leaves no temporary
  // file behind.
  u_ReplacementFile::RemoveTemporariesOnTermination();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tasklume"));
  QApplication::setApplicationVersion(QStringLiteral(TASKLUME_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("tasklume"));
  QApplication::setWindowIcon(QIcon(TAboutBox::ProgramPicture()));

  const std::unique_ptr<u_SettingsStore::SettingsStore> settings =
      u_SettingsStore::OpenUserSettings();
  TAboutBox aboutBox;
  TForm_Main formMain(*settings, u_SettingsStore::StartupDefaults(), aboutBox);
  formMain.show();
  return QApplication::exec();
}
