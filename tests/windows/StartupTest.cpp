// Tasklume.exe as a user starts it: it opens its window, titled "Tasklume",
// with the menu bar outside its 423 x 336 client area, and ends with status 0
// when that window is closed.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "support/TestSupport.hpp"

namespace {

struct MainWindowSearch {
  DWORD processId;
  HWND window = nullptr;
};

BOOL CALLBACK FindMainWindow(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<MainWindowSearch*>(lParam);
  DWORD processId = 0;
  ::GetWindowThreadProcessId(window, &processId);
  char title[64] = "";
  ::GetWindowTextA(window, title, sizeof title);
  if (processId != search.processId || !::IsWindowVisible(window) ||
      std::string(title) != "Tasklume") {
    return TRUE;
  }
  search.window = window;
  return FALSE;
}

// The visible window titled "Tasklume" of the process, once it has one.
// The bound only keeps a program that never shows a window from stalling
// the suite.
HWND WaitForMainWindow(const PROCESS_INFORMATION& process) {
  ::WaitForInputIdle(process.hProcess, 60000);
  MainWindowSearch search{process.dwProcessId};
  for (int attempt = 0; attempt < 600 && search.window == nullptr; ++attempt) {
    ::EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
    if (search.window == nullptr) {
      ::Sleep(50);
    }
  }
  return search.window;
}

TEST(TasklumeExe, OpensItsWindowAndEndsWithStatusZeroWhenClosed) {
  test_support::ScratchDir dir;
  const std::string folder = dir.Path().string();
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(::CreateProcessA(TASKLUME_WINDOW_EXE, nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                               folder.c_str(), &startup, &process))
      << "cannot start " << TASKLUME_WINDOW_EXE << ", error " << ::GetLastError();

  const HWND window = WaitForMainWindow(process);
  EXPECT_NE(window, nullptr);
  if (window != nullptr) {
    RECT client{};
    ::GetClientRect(window, &client);
    EXPECT_EQ(client.right - client.left, 423);
    EXPECT_EQ(client.bottom - client.top, 336);
    EXPECT_NE(::GetMenu(window), nullptr);
    ::PostMessageA(window, WM_CLOSE, 0, 0);
  }
  DWORD status = STILL_ACTIVE;
  if (::WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) {
    ::GetExitCodeProcess(process.hProcess, &status);
  } else {
    ::TerminateProcess(process.hProcess, 1);
  }
  EXPECT_EQ(status, 0u);
  ::CloseHandle(process.hProcess);
  ::CloseHandle(process.hThread);
}

}  // namespace
