/*
 * Holds the Win32 plumbing the program's forms share: class registration that is skipped when
 * already done, one font factory, and a helper that creates a visible child control and hands it
 * that font.
 */
#include "app/win32/u_Win32Form.hpp"

namespace u_Win32Form {

void RegisterFormClass(const char* name, WNDPROC windowProc, HICON icon) {
  const HINSTANCE instance = ::GetModuleHandleA(nullptr);
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // Success means this module already registered Name, so the rest is skipped.
  if (::GetClassInfoExA(instance, name, &windowClass)) {
    return;
  }
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = icon;
  windowClass.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  // A class background may be a system colour index plus one instead of a brush handle.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name;
  ::RegisterClassExA(&windowClass);
}

HFONT CreateFormFont() {
  // The negative height asks for an 11-pixel character height rather than cell height.
  return ::CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
}

HWND AddControl(HWND parent, const char* windowClass, const char* text, DWORD style, DWORD exStyle,
                Bounds bounds, int id, HFONT font) {
  // For a child window the menu argument carries its control id, which WM_COMMAND then reports to
  // the parent.
  const HWND control = ::CreateWindowExA(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style,
                                         bounds.Left, bounds.Top, bounds.Width, bounds.Height,
                                         parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                         ::GetModuleHandleA(nullptr), nullptr);
  ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

}  // namespace u_Win32Form
