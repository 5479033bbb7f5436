// Tasklume.exe: the window in which a pilot picks a flight plan, the Condor
// folder and a destination folder, and turns the task into a KML file.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <memory>

#include "app/u_SettingsStore.hpp"
#include "app/win32/Unit_About.hpp"
#include "app/win32/Unit_Main.hpp"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/,
                   int show) {
  // The shell's folder picker needs COM on this thread.
  ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);

  const std::unique_ptr<u_SettingsStore::SettingsStore> settings =
      u_SettingsStore::OpenUserSettings();
  TAboutBox aboutBox;
  TForm_Main formMain(*settings, u_SettingsStore::StartupDefaults(), aboutBox);
  ::ShowWindow(formMain.Handle(), show);
  MSG message;
  while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (!::IsDialogMessageA(formMain.Handle(), &message)) {
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
  }
  ::CoUninitialize();
  return 0;
}
