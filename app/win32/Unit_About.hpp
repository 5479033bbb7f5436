// The About dialog: the product name, the program icon, the version and the
// credits, with "OK". It has no behaviour of its own beyond being shown
// modally and closed.
#pragma once

#include <windows.h>

class TAboutBox {
 public:
  // Creates the dialog, hidden, centred on the screen.
  TAboutBox();
  ~TAboutBox();
  TAboutBox(const TAboutBox&) = delete;
  TAboutBox& operator=(const TAboutBox&) = delete;

  // Shows the dialog and returns when it is closed ("OK", Enter, Escape or
  // its close box); Owner accepts no input meanwhile.
  void ShowModal(HWND owner);

  HWND Handle() const { return AboutBox; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND AboutBox = nullptr;
  HFONT Font = nullptr;
  bool Shown = false;
};
