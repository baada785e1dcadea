#include "DllSearch.h"
#include "ExecutableFolder.h"
#include "MainWindow.h"

#include <ole2.h>
#include <windows.h>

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
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;  // failed or cut short: stay where we are
    const Text folder = ExecutableFolder(Text(path, length));
    if (!folder.empty()) SetCurrentDirectoryA(folder.c_str());
}

int RunMessageLoop(MainWindow& window) {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (window.PreTranslateKey(message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);  // the code given with WM_QUIT: 0
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    RestrictDllSearchToSystem();
    const OleScope ole;
    EnterExecutableFolder();

    MainWindow window;
    if (!window.Create(instance)) {
        MessageBoxA(nullptr, "无法创建主窗口，程序将退出。", "Kestrune", MB_OK | MB_ICONERROR | MB_TASKMODAL);
        return -1;
    }
    window.Show();
    return RunMessageLoop(window);
}
