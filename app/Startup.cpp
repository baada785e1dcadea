#include "Startup.h"

#include "ExecutableFolder.h"
#include "ExecutablePath.h"
#include "MainWindow.h"
#include "MessageLoop.h"

#include <ole2.h>
#include <psapi.h>

#include <string>

namespace {

// OLE for the UI thread for as long as the program runs.
class OleScope {
public:
    OleScope() : initialized_(SUCCEEDED(OleInitialize(nullptr))) {}
    ~OleScope() {
        if (initialized_) OleUninitialize();
    }
    OleScope(const OleScope&) = delete;
    OleScope& operator=(const OleScope&) = delete;

private:
    bool initialized_;
};

void EnterExecutableFolder() {
    // In UTF-16: the ANSI path fails or is cut beyond 259 bytes, and characters outside the
    // code page become "?", which names no folder.
    const std::wstring folder = ExecutableFolder(ReadExecutablePathUtf16(GetModuleFileNameExW));
    if (!folder.empty()) SetCurrentDirectoryW(folder.c_str());  // on failure stay where we are
}

}  // namespace

int RunProgram(HINSTANCE instance) {
    const OleScope ole;
    EnterExecutableFolder();

    MainWindow window;
    if (!window.Create(instance)) {
        MessageBoxW(nullptr, L"无法创建主窗口，程序将退出。", L"Kestrune", MB_OK | MB_ICONERROR | MB_TASKMODAL);
        return -1;
    }
    window.Show();
    return RunMessageLoop([&window](const MSG& message) { return window.PreTranslateKey(message); });
}
