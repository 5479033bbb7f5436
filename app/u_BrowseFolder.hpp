// The folder picker of the main window's two "Browse..." buttons for folders.
// One implementation per window toolkit.
#pragma once

#include <string>

namespace u_BrowseFolder {

// Shows the system's folder picker, modal and without an owner window, with
// Title above the folders and InitialFolder selected when it exists, and
// returns the full path of the chosen folder; empty when the user cancels.
std::string BrowseForFolder(const std::string& title, const std::string& initialFolder);

}  // namespace u_BrowseFolder
