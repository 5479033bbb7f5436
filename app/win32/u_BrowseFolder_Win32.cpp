/*
 * Shows the shell's folder picker with a title and a preselected folder, and returns the chosen
 * file-system folder, or an empty string on cancel or when the choice has no path.
 */
#include <windows.h>

#include <shlobj.h>

#include "app/u_BrowseFolder.hpp"

namespace u_BrowseFolder {

namespace {

// The folder that the picker selects when it opens; its callback reads it.
std::string InitialFolder;

int CALLBACK SelectInitialFolder(HWND picker, UINT message, LPARAM /*lParam*/, LPARAM /*data*/) {
  // BFFM_INITIALIZED comes once the picker is ready; TRUE says the LPARAM is a path string, not an
  // item list.
  if (message == BFFM_INITIALIZED) {
    ::SendMessageA(picker, BFFM_SETSELECTIONA, TRUE,
                   reinterpret_cast<LPARAM>(InitialFolder.c_str()));
  }
  return 0;
}

}  // namespace

std::string BrowseForFolder(const std::string& title, const std::string& initialFolder) {
  InitialFolder = initialFolder;
  char displayName[MAX_PATH] = "";
  BROWSEINFOA info{};
  info.pszDisplayName = displayName;
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  info.lpfn = SelectInitialFolder;
  PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderA(&info);
  if (chosen == nullptr) {
    return {};
  }
  char path[MAX_PATH] = "";
  const bool hasPath = ::SHGetPathFromIDListA(chosen, path);
  ::CoTaskMemFree(chosen);
  return hasPath ? std::string(path) : std::string();
}

}  // namespace u_BrowseFolder
