#include "KestruneProcess.h"

#include "CodePage936.h"

#include <vector>

namespace {

constexpr DWORD kPollMs = 20;

// The tests write the program's texts as code page 936 literals, whatever the code page of
// the system they run on.
std::wstring WideFrom936(const char* text) {
    const int needed = MultiByteToWideChar(936, 0, text, -1, nullptr, 0);
    if (needed <= 0) return {};
    std::wstring wide(needed, L'\0');
    MultiByteToWideChar(936, 0, text, -1, &wide[0], needed);
    wide.resize(needed - 1);
    return wide;
}

struct WindowSearch {
    DWORD processId;
    std::function<bool(HWND)> wanted;
    HWND found;
};

BOOL CALLBACK MatchTopLevel(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window) || !search->wanted(window)) return TRUE;
    search->found = window;
    return FALSE;
}

HWND FindTopLevel(DWORD processId, std::function<bool(HWND)> wanted) {
    WindowSearch search{processId, std::move(wanted), nullptr};
    EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

struct DescendantSearch {
    const char* windowClass;
    int id;
    HWND found;
};

BOOL CALLBACK MatchDescendant(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<DescendantSearch*>(param);
    if (GetDlgCtrlID(window) != search->id || ClassName(window) != search->windowClass) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

HWND FindDescendant(HWND root, const char* windowClass, int id) {
    DescendantSearch search{windowClass, id, nullptr};
    EnumChildWindows(root, MatchDescendant, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForThreadDialog(DWORD thread, const char* caption) {
    HWND dialog = nullptr;
    WaitUntil([&] {
        dialog = FindTopLevel(GetCurrentProcessId(), [&](HWND w) {
            return GetWindowThreadProcessId(w, nullptr) == thread && ClassName(w) == "#32770" &&
                   (caption == nullptr || WindowText(w) == caption);
        });
        return dialog != nullptr;
    });
    return dialog;
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(kPollMs);
    }
    return true;
}

std::wstring WideText(HWND window) {
    wchar_t buffer[1024] = {};
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, ARRAYSIZE(buffer), reinterpret_cast<LPARAM>(buffer),
                             SMTO_ABORTIFHUNG, 5000, &length)) {
        return L"<no answer>";
    }
    return std::wstring(buffer, length);
}

Text WindowText(HWND window) {
    const std::wstring text = WideText(window);
    return ConvertToCodePage936(text.c_str(), static_cast<int>(text.size()));
}

Text ClassName(HWND window) {
    char buffer[256] = {};
    const int length = GetClassNameA(window, buffer, sizeof(buffer));
    return Text(buffer, length);
}

std::wstring MessageBoxWideText(HWND box) {
    for (HWND child = FindWindowExW(box, nullptr, L"Static", nullptr); child;
         child = FindWindowExW(box, child, L"Static", nullptr)) {
        const std::wstring text = WideText(child);
        if (!text.empty()) return text;
    }
    return std::wstring();
}

Text MessageBoxText(HWND box) {
    const std::wstring text = MessageBoxWideText(box);
    return ConvertToCodePage936(text.c_str(), static_cast<int>(text.size()));
}

testing::AssertionResult CloseMessageBox(HWND box) {
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    if (WaitUntil([box] { return !IsWindow(box); })) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the message box did not close";
}

void PressKey(WORD key, bool shift) {
    std::vector<INPUT> inputs;
    auto add = [&inputs](WORD vk, DWORD flags) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    if (shift) add(VK_SHIFT, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (shift) add(VK_SHIFT, KEYEVENTF_KEYUP);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

Text PathBesideTests(const char* relative) {
    char module[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    Text path = module;
    path.resize(path.rfind('\\') + 1);
    path += relative;
    char full[MAX_PATH] = {};
    GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    return full;
}

KestruneProcess::~KestruneProcess() {
    if (!process_.hProcess) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        ADD_FAILURE() << "kestrune.exe was still running at the end of the test and was killed";
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, 10000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

testing::AssertionResult KestruneProcess::Start(const Text& currentDirectory) {
    // The program must not find a Java_Home of the machine running the tests.
    SetEnvironmentVariableA("Java_Home", nullptr);
    const Text exe = PathBesideTests("..\\kestrune.exe");
    Text commandLine = "\"" + exe + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    if (!CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        currentDirectory.empty() ? nullptr : currentDirectory.c_str(), &startup,
                        &process_)) {
        return testing::AssertionFailure() << "cannot start " << exe << ": " << GetLastError();
    }
    const DWORD processId = process_.dwProcessId;
    const bool shown = WaitUntil([&] {
        window_ = FindTopLevel(processId, [](HWND w) { return ClassName(w) == "KestruneMainWindow"; });
        return window_ != nullptr;
    }, 30000);
    if (!shown) return testing::AssertionFailure() << "no main window appeared";
    const HWND edit = FolderEdit();
    if (!WaitUntil([&] { return Focus() == edit; })) {
        return testing::AssertionFailure() << "the focus never reached the edit box";
    }
    return testing::AssertionSuccess();
}

HWND KestruneProcess::Control(const char* windowClass, const char* text) const {
    return FindWindowExW(window_, nullptr, WideFrom936(windowClass).c_str(),
                         text ? WideFrom936(text).c_str() : nullptr);
}

HWND KestruneProcess::Focus() const {
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(process_.dwThreadId, &info)) return nullptr;
    return info.hwndFocus;
}

testing::AssertionResult KestruneProcess::WaitForFocus(HWND control) const {
    if (WaitUntil([&] { return Focus() == control; }, 5000)) return testing::AssertionSuccess();
    const HWND focus = Focus();
    return testing::AssertionFailure() << "the focus is on a " << ClassName(focus) << " \""
                                       << WindowText(focus) << "\", not on the expected "
                                       << ClassName(control) << " \"" << WindowText(control) << "\"";
}

HWND KestruneProcess::WaitForDialog(const char* caption) const {
    HWND dialog = nullptr;
    WaitUntil([&] {
        dialog = FindTopLevel(process_.dwProcessId, [caption](HWND w) {
            if (ClassName(w) != "#32770") return false;
            const Text text = WindowText(w);
            return caption ? text == caption : text != "信息：";
        });
        return dialog != nullptr;
    });
    return dialog;
}

HWND KestruneProcess::OpenFileDialog() const {
    PostMessageA(OpenDirButton(), BM_CLICK, 0, 0);
    const HWND hint = WaitForInformationBox();
    if (hint == nullptr || !CloseMessageBox(hint)) return nullptr;
    return WaitForFileDialog();
}

bool KestruneProcess::NoDialogAppears() const {
    Sleep(700);
    return !FindTopLevel(process_.dwProcessId, [](HWND w) { return ClassName(w) == "#32770"; });
}

testing::AssertionResult KestruneProcess::WaitForExit(DWORD& exitCode) {
    if (WaitForSingleObject(process_.hProcess, 15000) != WAIT_OBJECT_0) {
        return testing::AssertionFailure() << "kestrune.exe did not end";
    }
    GetExitCodeProcess(process_.hProcess, &exitCode);
    return testing::AssertionSuccess();
}

testing::AssertionResult KestruneProcess::Activate() const {
    SetForegroundWindow(window_);
    if (WaitUntil([this] { return GetForegroundWindow() == window_; }, 5000)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the main window did not come to the foreground";
}
