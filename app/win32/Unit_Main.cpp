/*
 * Implements the Windows main window as a thin view over u_MainCore. CreateControls builds the
 * window, group boxes, edit boxes, memo and hints, and FormCreate loads the paths. WindowProc
 * routes messages through Handle and Command to the click and focus handlers. Each handler first
 * hands typed text to the core where needed, calls the core, redraws the affected box with
 * ShowPath or ShowHint, and acts on the returned Reaction through Show. The Inactive and Returning
 * flags, with FocusedControl, keep window switches from counting as leaving or entering an edit
 * box.
 */
#include "app/win32/Unit_Main.hpp"

#include <commctrl.h>
#include <commdlg.h>

#include <string>
#include <vector>

#include "app/u_BrowseFolder.hpp"
#include "app/win32/Unit_About.hpp"
#include "app/win32/resource.h"
#include "app/win32/u_Win32Form.hpp"

using u_MainCore::PathBox;

// The information box as the progress log: each line is appended with its
// own line end, as a memo's lines are.
class TForm_Main::MemoLog final : public u_GenericTask::ProgressLog {
 public:
  explicit MemoLog(HWND memo) : memo_(memo) {}
  void Clear() override { ::SetWindowTextA(memo_, ""); }
  // The caret is moved to the end and the empty selection replaced there, which appends one line
  // without rewriting the memo's existing text.
  void Add(std::string_view line) override {
    const int end = ::GetWindowTextLengthA(memo_);
    ::SendMessageA(memo_, EM_SETSEL, end, end);
    const std::string text = std::string(line) + "\r\n";
    ::SendMessageA(memo_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  }

 private:
  HWND memo_;
};

namespace {

constexpr const char* WindowClass = "TForm_Main";

// The size of the window below its menu bar, pixels.
constexpr int ClientWidth = 423;
constexpr int ClientHeight = 336;

using u_Win32Form::AddControl;
using u_Win32Form::Bounds;

HWND AddButton(HWND parent, const char* caption, Bounds bounds, int id, HFONT font) {
  return AddControl(parent, "BUTTON", caption, WS_TABSTOP | BS_PUSHBUTTON, 0, bounds, id, font);
}

HWND AddEdit(HWND parent, Bounds bounds, int id, HFONT font) {
  return AddControl(parent, "EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, bounds, id,
                    font);
}

// A group box does not pass its children's notifications on, as a window
// does; this passes them to the main window.
LRESULT CALLBACK GroupBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                              UINT_PTR /*id*/, DWORD_PTR /*data*/) {
  // Only WM_COMMAND is forwarded; the root is the main window, whose Command then sees the edit
  // and button notifications.
  if (message == WM_COMMAND) {
    return ::SendMessageA(::GetAncestor(window, GA_ROOT), message, wParam, lParam);
  }
  return ::DefSubclassProc(window, message, wParam, lParam);
}

// A group box that holds controls: tabbing enters it, and its children's
// notifications reach the main window.
HWND AddGroupBox(HWND parent, const char* caption, Bounds bounds, int id, HFONT font) {
  // WS_EX_CONTROLPARENT lets Tab and dialog navigation move into the group box's children.
  const HWND group =
      AddControl(parent, "BUTTON", caption, BS_GROUPBOX, WS_EX_CONTROLPARENT, bounds, id, font);
  ::SetWindowSubclass(group, GroupBoxProc, 0, 0);
  return group;
}

std::string WindowText(HWND window) {
  // One more character leaves room for the terminating NUL; the string is then cut to the count
  // actually copied.
  std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Sets the text of an edit box as the program does: its modified flag is
// cleared, so that only what the user types counts as a change.
void SetEditText(HWND edit, const std::string& text) {
  ::SetWindowTextA(edit, text.c_str());
  ::SendMessageA(edit, EM_SETMODIFY, FALSE, 0);
}

bool IsModified(HWND edit) {
  return ::SendMessageA(edit, EM_GETMODIFY, 0, 0) != 0;
}

}  // namespace

TForm_Main::TForm_Main(u_SettingsStore::SettingsStore& settings,
                       const u_SettingsStore::Defaults& defaults, TAboutBox& aboutBox)
    : AboutBox(aboutBox) {
  // The controls must exist before FormCreate, because ShowPath writes into the edit boxes and the
  // hints.
  CreateControls();
  FormCreate(settings, defaults);
}

TForm_Main::~TForm_Main() {
  // Form_Main is cleared on WM_DESTROY, so a window that was already closed is not destroyed
  // twice.
  if (Form_Main != nullptr) {
    ::DestroyWindow(Form_Main);
  }
  ::DeleteObject(Font);
}

void TForm_Main::CreateControls() {
  const HINSTANCE instance = ::GetModuleHandleA(nullptr);
  u_Win32Form::RegisterFormClass(WindowClass, WindowProc,
                                 ::LoadIconA(instance, MAKEINTRESOURCEA(TASKLUME_ICON)));
  Font = u_Win32Form::CreateFormFont();

  // A fixed single border with a system menu and a minimise box; the menu
  // bar lies outside the client area.
  constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  // The menu passed to CreateWindowExA becomes the window's menu bar and is destroyed with the
  // window.
  const HMENU MainMenu_main = ::CreateMenu();
  ::AppendMenuA(MainMenu_main, MF_STRING, Menu_About_Id, "About");
  // TRUE tells AdjustWindowRectEx there is a menu bar, so the outer size leaves the client area at
  // 423 by 336.
  RECT frame{0, 0, ClientWidth, ClientHeight};
  ::AdjustWindowRectEx(&frame, style, TRUE, 0);
  // Passing this lets WindowProc store the form pointer at WM_NCCREATE.
  Form_Main =
      ::CreateWindowExA(0, WindowClass, "Tasklume", style, 192, 109, frame.right - frame.left,
                        frame.bottom - frame.top, nullptr, MainMenu_main, instance, this);

  // Creation order is tab order, within each parent.
  Button_GO = AddButton(Form_Main, "Create", {352, 184, 57, 25}, Button_GO_Id, Font);
  Button_Exit = AddButton(Form_Main, "Exit", {352, 216, 57, 25}, Button_Exit_Id, Font);

  GroupBox_FPL = AddGroupBox(Form_Main, "Flight Plan", {8, 0, 409, 65}, GroupBox_FPL_Id, Font);
  Button_FlightPlan =
      AddButton(GroupBox_FPL, "Browse...", {344, 9, 57, 23}, Button_FlightPlan_Id, Font);
  Button_Latest = AddButton(GroupBox_FPL, "Latest", {344, 35, 57, 23}, Button_Latest_Id, Font);
  Edit_FlightPlan = AddEdit(GroupBox_FPL, {8, 19, 329, 21}, Edit_FlightPlan_Id, Font);

  GroupBox_CondorPath =
      AddGroupBox(Form_Main, "Condor Path", {8, 72, 409, 49}, GroupBox_CondorPath_Id, Font);
  Button_CondorPath =
      AddButton(GroupBox_CondorPath, "Browse...", {344, 17, 57, 25}, Button_CondorPath_Id, Font);
  Edit_CondorPath = AddEdit(GroupBox_CondorPath, {8, 19, 329, 21}, Edit_CondorPath_Id, Font);

  GroupBox_KMLpath =
      AddGroupBox(Form_Main, "KML Path", {8, 128, 409, 49}, GroupBox_KMLpath_Id, Font);
  Button_KMLpath =
      AddButton(GroupBox_KMLpath, "Browse...", {344, 17, 57, 25}, Button_KMLpath_Id, Font);
  Edit_KMLpath = AddEdit(GroupBox_KMLpath, {8, 19, 329, 21}, Edit_KMLpath_Id, Font);

  // Wraps long lines, no scroll bars, and the user may type into it.
  Memo_Info =
      AddControl(Form_Main, "EDIT", "", WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                 WS_EX_CLIENTEDGE, {8, 184, 337, 145}, Memo_Info_Id, Font);

  // The hints: each edit box shows its full path.
  Hints = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                            WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, Form_Main, nullptr, instance, nullptr);
  // Adds one tool per edit box, created with empty text; ShowHint fills in the path later.
  for (const PathBox box : u_MainCore::AllBoxes) {
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    // TTF_IDISHWND makes uId the edit box's handle, and TTF_SUBCLASS lets the tooltip watch that
    // box's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    // The tool's window is the group box that holds the edit box; ShowHint must name the same pair
    // to find the tool again.
    tool.hwnd = ::GetParent(EditOf(box));
    tool.uId = reinterpret_cast<UINT_PTR>(EditOf(box));
    tool.lpszText = const_cast<char*>("");
    ::SendMessageA(Hints, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  }

  Log = std::make_unique<MemoLog>(Memo_Info);
  // The window's first activation gives the focus to the Create button.
  FocusedControl = Button_GO;
}

void TForm_Main::FormCreate(u_SettingsStore::SettingsStore& settings,
                            const u_SettingsStore::Defaults& defaults) {
  u_MainCore::FormCreate(settings, defaults);
  for (const PathBox box : u_MainCore::AllBoxes) {
    ShowPath(box);
  }
}

LRESULT CALLBACK TForm_Main::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE comes before the other creation messages, so from then on the form pointer is in
  // the user data.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* form = reinterpret_cast<TForm_Main*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  // Form_Main is still null until CreateWindowExA returns, and again after WM_DESTROY; messages in
  // those spans get default handling.
  if (form == nullptr || form->Form_Main == nullptr) {
    return ::DefWindowProcA(window, message, wParam, lParam);
  }
  return form->Handle(message, wParam, lParam);
}

LRESULT TForm_Main::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      Command(LOWORD(wParam), HIWORD(wParam));
      return 0;
    // Returning 0 skips the default handling, which would set the focus itself.
    case WM_ACTIVATE:
      // Switching to another window neither leaves nor enters an edit box:
      // the focus is kept and given back, and what was typed stays typed.
      if (LOWORD(wParam) == WA_INACTIVE) {
        // Inactive keeps the edit box's loss of focus from running LeaveBox, and the focused child
        // is saved so it can be given back.
        Inactive = true;
        const HWND focused = ::GetFocus();
        if (focused != nullptr && ::IsChild(Form_Main, focused)) {
          FocusedControl = focused;
        }
      } else {
        // Returning keeps the regained focus from running EnterBox, which would rewrite the box's
        // text.
        Returning = true;
        ::SetFocus(FocusedControl);
        Returning = false;
        Inactive = false;
      }
      return 0;
    // Destroying the window leads to WM_DESTROY below.
    case WM_CLOSE:
      ::DestroyWindow(Form_Main);
      return 0;
    // Posting the quit message ends the program's message loop.
    case WM_DESTROY:
      Form_Main = nullptr;
      ::PostQuitMessage(0);
      return 0;
    default:
      return ::DefWindowProcA(Form_Main, message, wParam, lParam);
  }
}

void TForm_Main::Command(int id, int code) {
  // Edit boxes report focus changes through WM_COMMAND notification codes. The lambda maps them to
  // the box's enter or exit handler unless the change comes from switching windows.
  const auto editBox = [&](void (TForm_Main::*enter)(), void (TForm_Main::*exit)()) {
    if (code == EN_SETFOCUS && !Returning) {
      (this->*enter)();
    } else if (code == EN_KILLFOCUS && !Inactive) {
      (this->*exit)();
    }
  };
  switch (id) {
    case Edit_FlightPlan_Id:
      return editBox(&TForm_Main::Edit_FlightPlanEnter, &TForm_Main::Edit_FlightPlanExit);
    case Edit_CondorPath_Id:
      return editBox(&TForm_Main::Edit_CondorPathEnter, &TForm_Main::Edit_CondorPathExit);
    case Edit_KMLpath_Id:
      return editBox(&TForm_Main::Edit_KMLpathEnter, &TForm_Main::Edit_KMLpathExit);
    default:
      break;
  }
  // BN_CLICKED is 0, and so is the code of a menu command, so the About menu item passes this test
  // too.
  if (code != BN_CLICKED) {
    return;
  }
  switch (id) {
    case Button_FlightPlan_Id:
      Button_FlightPlanClick();
      break;
    case Button_Latest_Id:
      Button_LatestClick();
      break;
    case Button_CondorPath_Id:
      Button_CondorPathClick();
      break;
    case Button_KMLpath_Id:
      Button_KMLpathClick();
      break;
    case Button_GO_Id:
      Button_GOClick();
      break;
    case Button_Exit_Id:
      Button_ExitClick();
      break;
    case Menu_About_Id:
      Menu_AboutClick();
      break;
    default:
      break;
  }
}

void TForm_Main::Edit_FlightPlanEnter() {
  EnterBox(PathBox::FlightPlan);
}
void TForm_Main::Edit_FlightPlanExit() {
  LeaveBox(PathBox::FlightPlan);
}
void TForm_Main::Edit_CondorPathEnter() {
  EnterBox(PathBox::Condor);
}
void TForm_Main::Edit_CondorPathExit() {
  LeaveBox(PathBox::Condor);
}
void TForm_Main::Edit_KMLpathEnter() {
  EnterBox(PathBox::Kml);
}
void TForm_Main::Edit_KMLpathExit() {
  LeaveBox(PathBox::Kml);
}

void TForm_Main::Button_FlightPlanClick() {
  TakeOverTypedPaths();
  // Copying at most size - 1 characters leaves a NUL after the current path, which the dialog
  // shows as its starting file.
  std::vector<char> file(32768, '\0');
  u_MainCore::FlightPlanFile.copy(file.data(), file.size() - 1);
  OPENFILENAMEA OpenDialog_FLightPlan{};
  OpenDialog_FLightPlan.lStructSize = sizeof OpenDialog_FLightPlan;
  OpenDialog_FLightPlan.hwndOwner = Form_Main;
  // Each filter is a description and pattern pair, each part ended by a NUL, and the list ends
  // with an extra NUL.
  OpenDialog_FLightPlan.lpstrFilter = "Flight Plans (*.FPL)\0*.FPL\0All files (*.*)\0*.*\0";
  OpenDialog_FLightPlan.nFilterIndex = 1;
  OpenDialog_FLightPlan.lpstrFile = file.data();
  OpenDialog_FLightPlan.nMaxFile = static_cast<DWORD>(file.size());
  OpenDialog_FLightPlan.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
  // A cancelled dialog returns false, and nothing changes.
  if (::GetOpenFileNameA(&OpenDialog_FLightPlan)) {
    Show(u_MainCore::TakeOver(PathBox::FlightPlan, file.data()));
    ShowPath(PathBox::FlightPlan);
  }
}

void TForm_Main::Button_LatestClick() {
  // Latest starts from FlightPlanFile, so any typed text must be taken over first.
  TakeOverTypedPaths();
  Show(u_MainCore::Latest());
  ShowPath(PathBox::FlightPlan);
}

void TForm_Main::Button_CondorPathClick() {
  TakeOverTypedPaths();
  Show(u_MainCore::TakeOver(
      PathBox::Condor,
      u_BrowseFolder::BrowseForFolder(u_MainCore::CondorPickerTitle, u_MainCore::CondorPath)));
  ShowPath(PathBox::Condor);
}

void TForm_Main::Button_KMLpathClick() {
  TakeOverTypedPaths();
  Show(u_MainCore::TakeOver(PathBox::Kml, u_BrowseFolder::BrowseForFolder(
                                              u_MainCore::KmlPickerTitle, u_MainCore::KmlPath)));
  ShowPath(PathBox::Kml);
}

void TForm_Main::Button_GOClick() {
  TakeOverTypedPaths();
  // The wait cursor stays only while Create runs on this thread; the reaction is shown after the
  // cursor is restored.
  const HCURSOR previous = ::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));  // wait
  const u_MainCore::Reaction reaction = u_MainCore::Create(*Log);
  ::SetCursor(previous);
  Show(reaction);
}

// Going through WM_CLOSE makes Exit end the program the same way as the close box.
void TForm_Main::Button_ExitClick() {
  ::SendMessageA(Form_Main, WM_CLOSE, 0, 0);
}

void TForm_Main::Menu_AboutClick() {
  AboutBox.ShowModal(Form_Main);
}

// Kml falls through to the last return, so every value yields a box.
HWND TForm_Main::EditOf(PathBox box) const {
  switch (box) {
    case PathBox::FlightPlan:
      return Edit_FlightPlan;
    case PathBox::Condor:
      return Edit_CondorPath;
    case PathBox::Kml:
      break;
  }
  return Edit_KMLpath;
}

void TForm_Main::EnterBox(PathBox box) {
  SetEditText(EditOf(box), u_MainCore::BoxText(box, true));
}

void TForm_Main::LeaveBox(PathBox box) {
  const HWND edit = EditOf(box);
  // The modified flag and the text are read before SetEditText below resets both.
  const u_MainCore::Reaction reaction = u_MainCore::Leave(box, IsModified(edit), WindowText(edit));
  SetEditText(edit, u_MainCore::BoxText(box, false));
  ShowHint(box);
  Show(reaction);
}

void TForm_Main::ShowPath(PathBox box) {
  const HWND edit = EditOf(box);
  // A box that still has the focus keeps showing the full path.
  SetEditText(edit, u_MainCore::BoxText(box, ::GetFocus() == edit));
  ShowHint(box);
}

void TForm_Main::ShowHint(PathBox box) {
  const HWND edit = EditOf(box);
  TOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.hwnd = ::GetParent(edit);
  tool.uId = reinterpret_cast<UINT_PTR>(edit);
  // The hint text is the full path, whatever the box shows.
  tool.lpszText = const_cast<char*>(u_MainCore::PathOf(box).c_str());
  ::SendMessageA(Hints, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
}

// A button pressed from the keyboard does not take the focus from an edit
// box, so what was typed is taken over here before a button acts on a path.
void TForm_Main::TakeOverTypedPaths() {
  // Each modified box goes to Leave as if it had been left. ShowPath then clears its modified
  // flag, so the same text is not taken over twice.
  for (const PathBox box : u_MainCore::AllBoxes) {
    const HWND edit = EditOf(box);
    if (IsModified(edit)) {
      const u_MainCore::Reaction reaction = u_MainCore::Leave(box, true, WindowText(edit));
      ShowPath(box);
      Show(reaction);
    }
  }
}

// The beep comes before the error box, which blocks until it is closed.
void TForm_Main::Show(const u_MainCore::Reaction& reaction) {
  if (reaction.Beep) {
    ::MessageBeep(MB_OK);
  }
  if (!reaction.ErrorMessage.empty()) {
    ::MessageBoxA(Form_Main, reaction.ErrorMessage.c_str(), "Tasklume", MB_OK | MB_ICONERROR);
  }
}
