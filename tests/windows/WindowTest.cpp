// The Win32 window driven in-process as a user drives it: typing into an edit
// box, moving the focus, clicking "Create", opening "About"; checked through
// the registry, the information box, the written KML file and the modal
// windows that open. The conversion runs through the stand-in NAVICON.DLL.
#include <windows.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "StandInFixtures.hpp"
#include "app/u_MainCore.hpp"
#include "app/u_RegistrySettings.hpp"
#include "app/win32/Unit_About.hpp"
#include "app/win32/Unit_Main.hpp"
#include "support/TestSupport.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::ScratchDir;

// The tests' own key, so that they leave the program's settings alone.
constexpr const char* TestKey = "Tarvello_Tasklume_Test";

std::string Text(HWND window) {
  char text[4096] = "";
  ::GetWindowTextA(window, text, sizeof text);
  return text;
}

// The string value Section\Name of the test key; "<none>" when it is missing.
std::string Stored(const char* section, const char* name) {
  char value[1024];
  DWORD size = sizeof value;
  const std::string key = std::string(TestKey) + "\\" + section;
  if (::RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size) !=
      ERROR_SUCCESS) {
    return "<none>";
  }
  return value;
}

// A modal window that ModalCloser found and closed.
struct SeenModal {
  HWND window;
  std::string title;
  std::string text;  // the message of a message box; empty for other windows
  bool formEnabled;  // whether the main window took input while it was shown
};

// Closes each modal window titled Title that opens on this thread while the
// object lives, as a user would press "OK", and notes what it showed. A
// thread timer fires inside every message loop, the modal ones too.
class ModalCloser {
 public:
  ModalCloser(const char* title, HWND form) : title_(title), form_(form) {
    Current = this;
    timer_ = ::SetTimer(nullptr, 0, 10, OnTimer);
  }
  ~ModalCloser() {
    ::KillTimer(nullptr, timer_);
    Current = nullptr;
  }
  ModalCloser(const ModalCloser&) = delete;
  ModalCloser& operator=(const ModalCloser&) = delete;

  const std::vector<SeenModal>& Seen() const { return seen_; }

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    ::EnumThreadWindows(::GetCurrentThreadId(), CloseIfModal, 0);
  }

  static BOOL CALLBACK CloseIfModal(HWND window, LPARAM) {
    ModalCloser& self = *Current;
    if (window == self.form_ || !::IsWindowVisible(window) || !::IsWindowEnabled(window) ||
        Text(window) != self.title_) {
      return TRUE;
    }
    // A message box shows its message in the static control 0xFFFF.
    const HWND message = ::GetDlgItem(window, 0xFFFF);
    self.seen_.push_back({window, Text(window), message != nullptr ? Text(message) : "",
                          ::IsWindowEnabled(self.form_) != FALSE});
    ::SendMessageA(window, WM_COMMAND, IDOK, 0);
    return FALSE;
  }

  static inline ModalCloser* Current = nullptr;
  std::string title_;
  HWND form_;
  UINT_PTR timer_;
  std::vector<SeenModal> seen_;
};

class WindowTest : public test_support::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    ::RegDeleteTreeA(HKEY_CURRENT_USER, TestKey);
    standin_fixtures::MakeCondorFolder(condor_);
    fs::create_directories(kml_);
    standin_fixtures::WriteFlightPlan(plan_);
    settings_ = std::make_unique<u_RegistrySettings::RegistrySettings>(TestKey);
    form_ = std::make_unique<TForm_Main>(
        *settings_, u_SettingsStore::Defaults{plan_, "C:\\Program Files\\Condor", kml_}, about_);
    ::ShowWindow(form_->Handle(), SW_SHOW);
  }

  void TearDown() override {
    form_.reset();
    // Closing the window asked the message loop to end; there is none here.
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    ::RegDeleteTreeA(HKEY_CURRENT_USER, TestKey);
    u_MainCore::Reset();
    SharedStateTest::TearDown();
  }

  HWND Control(int groupId, int id) const {
    return ::GetDlgItem(::GetDlgItem(form_->Handle(), groupId), id);
  }
  HWND Control(int id) const { return ::GetDlgItem(form_->Handle(), id); }

  // Types Text into Edit as the keyboard would, replacing what it shows.
  static void Type(HWND edit, const std::string& text) {
    ::SetFocus(edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    for (const char c : text) {
      ::SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 0);
    }
  }

  void Click(int id) const { ::SendMessageA(Control(id), BM_CLICK, 0, 0); }

  ScratchDir scratch_;
  std::string condor_ = scratch_ / "Condor";
  std::string kml_ = scratch_ / "KML";
  std::string plan_ = scratch_ / "task.fpl";
  std::unique_ptr<u_RegistrySettings::RegistrySettings> settings_;
  TAboutBox about_;
  std::unique_ptr<TForm_Main> form_;
};

TEST_F(WindowTest, TypedPathIsStoredWhenLeftAndCreateConverts) {
  using Id = TForm_Main::ControlId;
  const HWND condorEdit = Control(Id::GroupBox_CondorPath_Id, Id::Edit_CondorPath_Id);
  const HWND go = Control(Id::Button_GO_Id);
  ASSERT_NE(condorEdit, nullptr);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(Text(condorEdit), "C:\\...\\Condor");

  Type(condorEdit, condor_);
  EXPECT_EQ(Stored("Paths", "CondorPath"), "<none>");
  ::SetFocus(go);
  EXPECT_EQ(Stored("Paths", "CondorPath"), condor_);
  EXPECT_EQ(Text(condorEdit), "C:\\...\\Condor");

  ::SendMessageA(go, BM_CLICK, 0, 0);
  EXPECT_EQ(Text(Control(Id::Memo_Info_Id)),
            "FPL - Landscape: Alps\r\n"
            "FPL - Waypoint: Start\r\n"
            "FPL - Waypoint: W\xF6rthersee\r\n"
            "FPL - Waypoint: Finish\r\n"
            "task.fpl -> task.kml done.\r\n"
            "Maximum Start Altitude: 1500.00 m, 4921.26 ft\r\n"
            "Minimum Finish Altitude: 800.00 m, 2624.67 ft\r\n"
            "Landscape top left: Lat: 47.288818, Long: 11.948242\r\n"
            "Landscape bottom right: Lat: 45.000000, Long: 15.000000\r\n");
  EXPECT_EQ(ReadFile(fs::path(kml_) / "task.kml"),
            ReadFile(fs::path(TASKLUME_GOLDEN_DIR) / "standin_task.kml"));
}

TEST_F(WindowTest, LeavingABoxWithoutTypingStoresNothing) {
  using Id = TForm_Main::ControlId;
  const HWND kmlEdit = Control(Id::GroupBox_KMLpath_Id, Id::Edit_KMLpath_Id);
  ::SetFocus(kmlEdit);
  EXPECT_EQ(Text(kmlEdit), kml_);
  ::SetFocus(Control(Id::Button_GO_Id));
  EXPECT_EQ(Text(kmlEdit), "C:\\...\\KML");
  EXPECT_EQ(Stored("Paths", "KMLpath"), "<none>");
}

// An error raised by a run is shown in a message box over the disabled
// window; the lines logged before it stay, and the next run goes ahead.
TEST_F(WindowTest, RunErrorIsShownInAMessageBoxAndTheWindowStaysUsable) {
  using Id = TForm_Main::ControlId;
  const HWND kmlEdit = Control(Id::GroupBox_KMLpath_Id, Id::Edit_KMLpath_Id);
  Type(Control(Id::GroupBox_CondorPath_Id, Id::Edit_CondorPath_Id), condor_);
  Type(kmlEdit, kml_ + "\\missing");
  {
    ModalCloser closer("Tasklume", form_->Handle());
    Click(Id::Button_GO_Id);
    ASSERT_EQ(closer.Seen().size(), 1u);
    const SeenModal& box = closer.Seen().front();
    EXPECT_FALSE(box.formEnabled);
    EXPECT_NE(box.text.find(kml_ + "\\missing\\task.kml"), std::string::npos) << box.text;
  }
  EXPECT_EQ(Text(Control(Id::Memo_Info_Id)),
            "FPL - Landscape: Alps\r\n"
            "FPL - Waypoint: Start\r\n"
            "FPL - Waypoint: W\xF6rthersee\r\n"
            "FPL - Waypoint: Finish\r\n");
  EXPECT_TRUE(::IsWindowEnabled(form_->Handle()));

  Type(kmlEdit, kml_);
  ModalCloser closer("Tasklume", form_->Handle());
  Click(Id::Button_GO_Id);
  EXPECT_TRUE(closer.Seen().empty());
  EXPECT_NE(Text(Control(Id::Memo_Info_Id)).find("task.fpl -> task.kml done.\r\n"),
            std::string::npos);
  EXPECT_TRUE(fs::exists(fs::path(kml_) / "task.kml"));
}

// "About" shows the one About dialog, modally, as often as it is chosen.
TEST_F(WindowTest, AboutShowsTheSameDialogModallyEachTime) {
  using Id = TForm_Main::ControlId;
  ModalCloser closer("About", form_->Handle());
  for (int i = 0; i < 2; ++i) {
    ::SendMessageA(form_->Handle(), WM_COMMAND, MAKEWPARAM(Id::Menu_About_Id, 0), 0);
  }
  ASSERT_EQ(closer.Seen().size(), 2u);
  for (const SeenModal& seen : closer.Seen()) {
    EXPECT_EQ(seen.window, about_.Handle());
    EXPECT_FALSE(seen.formEnabled);
  }
  EXPECT_FALSE(::IsWindowVisible(about_.Handle()));
  EXPECT_TRUE(::IsWindowEnabled(form_->Handle()));
}

// Found: the first child window whose text begins with "Version ".
BOOL CALLBACK FindVersionLabel(HWND child, LPARAM found) {
  char text[64] = "";
  ::GetWindowTextA(child, text, sizeof text);
  if (std::string_view(text).starts_with("Version ")) {
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
  }
  return TRUE;
}

// The version is shown whole, inside its panel, whatever font stands in for
// the design's.
TEST_F(WindowTest, AboutShowsTheWholeVersion) {
  HWND version = nullptr;
  ::EnumChildWindows(about_.Handle(), FindVersionLabel, reinterpret_cast<LPARAM>(&version));
  ASSERT_NE(version, nullptr);
  char text[64] = "";
  const int length = ::GetWindowTextA(version, text, sizeof text);
  const HDC screen = ::GetDC(nullptr);
  const HGDIOBJ previous =
      ::SelectObject(screen, reinterpret_cast<HFONT>(::SendMessageA(version, WM_GETFONT, 0, 0)));
  SIZE needed{};
  ::GetTextExtentPoint32A(screen, text, length, &needed);
  ::SelectObject(screen, previous);
  ::ReleaseDC(nullptr, screen);

  RECT label{};
  RECT panel{};
  ::GetWindowRect(version, &label);
  ::GetClientRect(::GetParent(version), &panel);
  ::MapWindowPoints(nullptr, ::GetParent(version), reinterpret_cast<POINT*>(&label), 2);
  EXPECT_GE(label.right - label.left, needed.cx);
  EXPECT_LE(label.right, panel.right);
}

}  // namespace
