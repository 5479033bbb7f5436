// What the program's windows share: how their window class is registered,
// their font, and how a control is put on them.
#pragma once

#include <windows.h>

namespace u_Win32Form {

// A control's place in its parent's client area, pixels.
struct Bounds {
  int Left;
  int Top;
  int Width;
  int Height;
};

// Registers the window class Name of this program with WindowProc, the arrow
// cursor and the button face as background, unless it is registered already
// (a window created again finds it). Icon may be null.
void RegisterFormClass(const char* name, WNDPROC windowProc, HICON icon);

// The windows' font, "MS Sans Serif" at 8 points (11 pixels high at 96 dots
// per inch). The caller deletes it with DeleteObject.
HFONT CreateFormFont();

// A visible child control of Parent of the window class WindowClass, showing
// Text in Font, with Style and ExStyle added to WS_CHILD | WS_VISIBLE.
HWND AddControl(HWND parent, const char* windowClass, const char* text, DWORD style, DWORD exStyle,
                Bounds bounds, int id, HFONT font);

}  // namespace u_Win32Form
