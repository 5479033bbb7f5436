// The main window: three paths, each in a group with its "Browse..." button
// ("Latest" too for the flight plan), the information box that shows the log
// of the last conversion, "Create" and "Exit", and the menu item "About".
//
// The window is a view: every handler passes its event to the window core
// (u_MainCore), which holds the paths and makes every decision, and shows
// what comes back.
#pragma once

#include <QMainWindow>
#include <memory>

#include "app/u_MainCore.hpp"
#include "app/u_SettingsStore.hpp"

class QAction;
class QFileDialog;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TAboutBox;

class TForm_Main final : public QMainWindow {
  Q_OBJECT

 public:
  // Loads the three paths from Settings (with Defaults where a value is
  // missing). Settings and AboutBox must outlive the window.
  TForm_Main(u_SettingsStore::SettingsStore& settings, const u_SettingsStore::Defaults& defaults,
             TAboutBox& aboutBox);
  ~TForm_Main() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class MemoLog;

  void CreateControls();
  void FormCreate(u_SettingsStore::SettingsStore& settings,
                  const u_SettingsStore::Defaults& defaults);

  void Edit_FlightPlanEnter();
  void Edit_FlightPlanExit();
  void Edit_CondorPathEnter();
  void Edit_CondorPathExit();
  void Edit_KMLpathEnter();
  void Edit_KMLpathExit();
  void Button_FlightPlanClick();
  void Button_LatestClick();
  void Button_CondorPathClick();
  void Button_KMLpathClick();
  void Button_GOClick();
  void Button_ExitClick();
  void Menu_AboutClick();

  QLineEdit* EditOf(u_MainCore::PathBox box) const;
  void EnterBox(u_MainCore::PathBox box);
  void LeaveBox(u_MainCore::PathBox box);
  void ShowPath(u_MainCore::PathBox box);
  void TakeOverTypedPaths();
  void Show(const u_MainCore::Reaction& reaction);

  QGroupBox* GroupBox_FPL;
  QPushButton* Button_FlightPlan;
  QPushButton* Button_Latest;
  QLineEdit* Edit_FlightPlan;
  QGroupBox* GroupBox_CondorPath;
  QPushButton* Button_CondorPath;
  QLineEdit* Edit_CondorPath;
  QGroupBox* GroupBox_KMLpath;
  QPushButton* Button_KMLpath;
  QLineEdit* Edit_KMLpath;
  QPlainTextEdit* Memo_Info;
  QPushButton* Button_GO;
  QPushButton* Button_Exit;
  QFileDialog* OpenDialog_FLightPlan;
  QAction* Menu_About;

  TAboutBox& AboutBox;
  std::unique_ptr<MemoLog> Log;
};
