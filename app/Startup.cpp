#include "Startup.h"

#include "ExecutableFolder.h"
#include "MainWindow.h"

#include <ole2.h>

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

// The longest path Windows handles, in UTF-16 characters.
constexpr DWORD kLongestPath = 32768;

// The executable's full path, whole at any length; empty when it cannot be read. Read in
// UTF-16: the ANSI function fails or cuts a GBK path of more than 259 bytes, and turns
// characters outside the code page into "?", which no folder is named.
std::wstring ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        // A path cut to the buffer fills it, terminated (Windows 7 and later) or not (XP).
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        if (path.size() >= kLongestPath) return {};
        path.resize(path.size() * 2);
    }
}

void EnterExecutableFolder() {
    const std::wstring folder = ExecutableFolder(ExecutablePath());
    if (!folder.empty()) SetCurrentDirectoryW(folder.c_str());  // on failure stay where we are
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

int RunProgram(HINSTANCE instance) {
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
