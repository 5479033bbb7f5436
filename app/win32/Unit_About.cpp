/*
 * Builds the About window by hand with Win32 calls and runs it modally. The constructor registers
 * the class and creates the hidden window and its controls. ShowModal runs a private message loop
 * until the Shown flag drops, and WindowProc clears that flag on OK, Escape or the close box. The
 * window is hidden rather than destroyed on closing, so one TAboutBox can be shown again; the
 * destructor frees the window and then the font its controls share.
 */
#include "app/win32/Unit_About.hpp"

#include <algorithm>
#include <cstring>

#include "app/win32/resource.h"
#include "app/win32/u_Win32Form.hpp"

namespace {

constexpr const char* WindowClass = "TAboutBox";
constexpr int ClientWidth = 210;
constexpr int ClientHeight = 181;
constexpr int PanelWidth = 193;

using u_Win32Form::AddControl;

HWND AddLabel(HWND parent, const char* text, int left, int top, int width, HFONT font,
              DWORD style = SS_LEFTNOWORDWRAP) {
  // Every label is 13 pixels high and has no control id.
  return AddControl(parent, "STATIC", text, style, 0, {left, top, width, 13}, -1, font);
}

// The width of Text in Font, pixels.
int TextWidth(const char* text, HFONT font) {
  // The screen's device context is borrowed, the font selected into it, and the previous object
  // put back before the context is released.
  const HDC screen = ::GetDC(nullptr);
  const HGDIOBJ previous = ::SelectObject(screen, font);
  SIZE size{};
  ::GetTextExtentPoint32A(screen, text, static_cast<int>(std::strlen(text)), &size);
  ::SelectObject(screen, previous);
  ::ReleaseDC(nullptr, screen);
  return size.cx;
}

}  // namespace

TAboutBox::TAboutBox() {
  const HINSTANCE instance = ::GetModuleHandleA(nullptr);
  u_Win32Form::RegisterFormClass(WindowClass, WindowProc, nullptr);
  Font = u_Win32Form::CreateFormFont();

  // A dialog border: fixed size, no minimise or maximise box; centred.
  constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  constexpr DWORD exStyle = WS_EX_DLGMODALFRAME;
  // AdjustWindowRectEx grows the client rectangle by the frame and caption, so the client area
  // ends up exactly 210 by 181.
  RECT frame{0, 0, ClientWidth, ClientHeight};
  ::AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // The window is centred by halving the difference between the screen size and its outer size.
  AboutBox = ::CreateWindowExA(exStyle, WindowClass, "About", style,
                               (::GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                               (::GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                               nullptr, nullptr, instance, this);
  ::SetWindowLongPtrA(AboutBox, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

  // The etched frame is the parent of the icon and the labels, so their positions are relative to
  // it.
  const HWND Panel1 =
      AddControl(AboutBox, "STATIC", "", SS_ETCHEDFRAME, 0, {8, 8, PanelWidth, 133}, -1, Font);
  const HWND ProgramIcon =
      AddControl(Panel1, "STATIC", "", SS_ICON | SS_REALSIZECONTROL, 0, {18, 10, 33, 33}, -1, Font);
  ::SendMessageA(ProgramIcon, STM_SETICON,
                 reinterpret_cast<WPARAM>(::LoadImageA(instance, MAKEINTRESOURCEA(TASKLUME_ICON),
                                                       IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR)),
                 0);
  AddLabel(Panel1, "Tasklume", 68, 16, 90, Font);    // ProductName
  AddLabel(Panel1, "for Condor", 68, 32, 82, Font);  // Label1
  // The version must be read whole: in a wider font than the design's (a
  // substitute for "MS Sans Serif") it takes the width it needs, moving left
  // rather than past the panel's edge.
  constexpr const char* version = "Version " TASKLUME_VERSION;
  const int versionWidth = std::max(70, TextWidth(version, Font));
  // Example: with the version 70 pixels wide, the left edge is min(116, 119) = 116; at 90 pixels
  // it is 99, keeping 4 pixels to the panel's right edge.
  AddLabel(Panel1, version, std::min(116, PanelWidth - 4 - versionWidth), 56, versionWidth, Font);
  AddLabel(Panel1, "Made by", 10, 56, 100, Font);
  AddLabel(Panel1, "the Tasklume developers", 18, 72, 170, Font, SS_LEFT);
  AddLabel(Panel1, "Landscape positions:", 8, 96, 180, Font);
  AddLabel(Panel1, "Condor's NaviCon.dll", 16, 112, 172, Font);
  AddControl(AboutBox, "BUTTON", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {71, 150, 75, 25}, IDOK,
             Font);
}

// The window and its controls go first, since they still use the font deleted after them.
TAboutBox::~TAboutBox() {
  ::DestroyWindow(AboutBox);
  ::DeleteObject(Font);
}

// The owner is disabled first, so only the dialog takes input while the loop below runs.
void TAboutBox::ShowModal(HWND owner) {
  ::EnableWindow(owner, FALSE);
  ::ShowWindow(AboutBox, SW_SHOW);
  ::SetFocus(::GetDlgItem(AboutBox, IDOK));
  Shown = true;
  MSG message;
  // The loop also ends when GetMessageA returns WM_QUIT or an error, so a quit request does not
  // leave the dialog waiting.
  while (Shown && ::GetMessageA(&message, nullptr, 0, 0) > 0) {
    // IsDialogMessageA turns Tab, Enter and Escape into dialog navigation and into IDOK or
    // IDCANCEL commands.
    if (!::IsDialogMessageA(AboutBox, &message)) {
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
  }
  ::EnableWindow(owner, TRUE);
  ::ShowWindow(AboutBox, SW_HIDE);
  ::SetActiveWindow(owner);
}

LRESULT CALLBACK TAboutBox::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* box = reinterpret_cast<TAboutBox*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  switch (message) {
    // This tells IsDialogMessageA that OK is the default button, the one that Enter presses.
    case DM_GETDEFID:
      return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        box->Shown = false;
      }
      return 0;
    case WM_CLOSE:
      // Returning 0 keeps the window alive; ShowModal hides it once its loop sees Shown cleared.
      box->Shown = false;
      return 0;
    default:
      return ::DefWindowProcA(window, message, wParam, lParam);
  }
}
