// The main window on the Win32 API: three paths, each in a group with its
// "Browse..." button ("Latest" too for the flight plan), the information box
// that shows the log of the last conversion, "Create" and "Exit", and the
// menu item "About".
//
// The window is a view: every handler passes its event to the window core
// (u_MainCore), which holds the paths and makes every decision, and shows
// what comes back. Text reaches the controls through the "A" functions, in
// the ANSI code page, as the core holds it.
#pragma once

#include <windows.h>

#include <memory>

#include "app/u_MainCore.hpp"
#include "app/u_SettingsStore.hpp"

class TAboutBox;

class TForm_Main {
 public:
  // The controls' identifiers, unique in the window; the edit boxes and
  // their buttons are children of their group boxes.
  enum ControlId : int {
    GroupBox_FPL_Id = 100,
    Button_FlightPlan_Id,
    Button_Latest_Id,
    Edit_FlightPlan_Id,
    GroupBox_CondorPath_Id,
    Button_CondorPath_Id,
    Edit_CondorPath_Id,
    GroupBox_KMLpath_Id,
    Button_KMLpath_Id,
    Edit_KMLpath_Id,
    Memo_Info_Id,
    Button_GO_Id,
    Button_Exit_Id,
    Menu_About_Id,
  };

  // Creates the window, hidden, and loads the three paths from Settings (with
  // Defaults where a value is missing). Settings and AboutBox must outlive
  // the window.
  TForm_Main(u_SettingsStore::SettingsStore& settings, const u_SettingsStore::Defaults& defaults,
             TAboutBox& aboutBox);
  ~TForm_Main();
  TForm_Main(const TForm_Main&) = delete;
  TForm_Main& operator=(const TForm_Main&) = delete;

  HWND Handle() const { return Form_Main; }

 private:
  class MemoLog;

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void CreateControls();
  void FormCreate(u_SettingsStore::SettingsStore& settings,
                  const u_SettingsStore::Defaults& defaults);
  void Command(int id, int code);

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

  HWND EditOf(u_MainCore::PathBox box) const;
  void EnterBox(u_MainCore::PathBox box);
  void LeaveBox(u_MainCore::PathBox box);
  // The box's text (the full path while it has the focus) and its hint.
  void ShowPath(u_MainCore::PathBox box);
  // The box's hint: always the full path.
  void ShowHint(u_MainCore::PathBox box);
  void TakeOverTypedPaths();
  void Show(const u_MainCore::Reaction& reaction);

  HWND Form_Main = nullptr;
  HFONT Font = nullptr;
  HWND Hints = nullptr;
  HWND GroupBox_FPL = nullptr;
  HWND Button_FlightPlan = nullptr;
  HWND Button_Latest = nullptr;
  HWND Edit_FlightPlan = nullptr;
  HWND GroupBox_CondorPath = nullptr;
  HWND Button_CondorPath = nullptr;
  HWND Edit_CondorPath = nullptr;
  HWND GroupBox_KMLpath = nullptr;
  HWND Button_KMLpath = nullptr;
  HWND Edit_KMLpath = nullptr;
  HWND Memo_Info = nullptr;
  HWND Button_GO = nullptr;
  HWND Button_Exit = nullptr;

  // The control that had the focus when the window was last deactivated.
  HWND FocusedControl = nullptr;
  // While the window is inactive, or gets the focus back, an edit box
  // losing or gaining the focus is not left or entered.
  bool Inactive = false;
  bool Returning = false;

  TAboutBox& AboutBox;
  std::unique_ptr<MemoLog> Log;
};
