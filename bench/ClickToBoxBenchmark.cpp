#include "ClickToBoxBenchmark.h"

#include "RawRegistryValue.h"
#include "Statistics.h"
#include "Stopwatch.h"
#include "TopLevelWindows.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace {

const std::wstring kMachinePath = L"System\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr wchar_t kBasePath[] = L"C:\\windows\\system32;C:\\windows;";
constexpr int kClicks = 15;
constexpr double kTimeoutSeconds = 30;
// How long Windows and Wine let a thread ignore its messages before they call it hung.
constexpr DWORD kHungAfterMs = 5000;

// A top-level window of this process, on a thread of its own, that stops answering its
// messages when told to and answers again when resumed.
class StoppableWindow {
public:
    StoppableWindow()
        : ready_(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
          stopped_(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
          resume_(CreateEventW(nullptr, TRUE, TRUE, nullptr)),
          thread_(CreateThread(nullptr, 0, Run, this, 0, nullptr)) {
        WaitForSingleObject(ready_, 10000);
    }
    StoppableWindow(const StoppableWindow&) = delete;
    StoppableWindow& operator=(const StoppableWindow&) = delete;
    ~StoppableWindow() {
        SetEvent(resume_);
        PostMessageW(window_, WM_CLOSE, 0, 0);
        WaitForSingleObject(thread_, 10000);
        for (HANDLE handle : {thread_, resume_, stopped_, ready_}) CloseHandle(handle);
    }

    bool Ready() const { return window_ != nullptr; }
    // Returns once the window's thread has stopped looking at its queue.
    void Stop() {
        ResetEvent(resume_);
        PostMessageW(window_, kStop, 0, 0);
        WaitForSingleObject(stopped_, 10000);
    }
    void Resume() { SetEvent(resume_); }

private:
    static constexpr UINT kStop = WM_APP + 1;

    static DWORD WINAPI Run(void* param) {
        auto* self = static_cast<StoppableWindow*>(param);
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"KestruneBenchStoppable";
        RegisterClassW(&windowClass);
        self->window_ = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                        nullptr, nullptr, windowClass.hInstance, self);
        SetEvent(self->ready_);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
        return 0;
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        }
        auto* self = reinterpret_cast<StoppableWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        switch (message) {
        case kStop:
            SetEvent(self->stopped_);
            WaitForSingleObject(self->resume_, INFINITE);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HANDLE ready_;
    HANDLE stopped_;
    HANDLE resume_;
    HANDLE thread_;
    HWND window_ = nullptr;
};

// The running program with its window, killed if it is still there at the end.
class RunningKestrune {
public:
    explicit RunningKestrune(const std::wstring& exe) {
        STARTUPINFOW startup = {};
        startup.cb = sizeof(startup);
        std::wstring commandLine = L"\"" + exe + L"\"";
        if (!CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &info_)) {
            return;
        }
        const Stopwatch stopwatch;
        while (window_ == nullptr && stopwatch.Seconds() < kTimeoutSeconds) {
            Sleep(10);
            window_ = FindVisibleTopLevel(info_.dwProcessId, "KestruneMainWindow", "Kestrune");
        }
        WaitForInputIdle(info_.hProcess, 10000);
    }
    RunningKestrune(const RunningKestrune&) = delete;
    RunningKestrune& operator=(const RunningKestrune&) = delete;
    ~RunningKestrune() {
        if (info_.hProcess == nullptr) return;
        PostMessageW(window_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(info_.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(info_.hProcess, 1);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }

    bool Ready() const { return window_ != nullptr; }

    // Types the folder, clicks 配置环境变量 and gives the seconds until the Information box
    // is shown, which it then closes; negative when no box came.
    double ClickToBox() const {
        // Every click starts from the same Path, so it does not grow from click to click.
        WriteRawValue(HKEY_LOCAL_MACHINE, kMachinePath, L"Path", RawRegistryValue::Text(kBasePath, REG_EXPAND_SZ));
        const HWND edit = FindWindowExA(window_, nullptr, "Edit", nullptr);
        const HWND button = FindWindowExA(window_, nullptr, "Button", "配置环境变量");
        SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("C:\\Java\\jdk1.8.0_241"));

        const Stopwatch stopwatch;
        PostMessageA(button, BM_CLICK, 0, 0);
        HWND box = nullptr;
        while ((box = FindVisibleTopLevel(info_.dwProcessId, "#32770", "信息：")) == nullptr) {
            if (stopwatch.Seconds() > kTimeoutSeconds) return -1;
            Sleep(1);
        }
        const double seconds = stopwatch.Seconds();
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        while (IsWindow(box)) {
            if (stopwatch.Seconds() > 2 * kTimeoutSeconds) return -1;
            Sleep(1);
        }
        return seconds;
    }

private:
    PROCESS_INFORMATION info_ = {};
    HWND window_ = nullptr;
};

// Clicks kClicks times, calling before and after around each click; false when a box failed
// to come.
template <typename Before, typename After>
bool Clicks(const RunningKestrune& program, std::vector<double>& times, Before before, After after) {
    for (int i = 0; i < kClicks; ++i) {
        before();
        const double seconds = program.ClickToBox();
        after();
        if (seconds < 0) return false;
        times.push_back(seconds);
    }
    return true;
}

void Report(const char* what, const std::vector<double>& times, const std::vector<double>& base) {
    std::printf("  %-48s %8.1f ms %8.1f ms   x%.2f\n", what, Median(times) * 1e3, Best(times) * 1e3,
                Median(times) / Median(base));
}

}  // namespace

int RunClickToBoxBenchmark(const std::wstring& kestruneExe) {
    const SavedRegistryValue javaHome(HKEY_LOCAL_MACHINE, kMachinePath, L"Java_Home");
    const SavedRegistryValue path(HKEY_LOCAL_MACHINE, kMachinePath, L"Path");
    const SavedRegistryValue classPath(HKEY_LOCAL_MACHINE, kMachinePath, L"CLASSPATH");
    StoppableWindow other;
    const RunningKestrune program(kestruneExe);
    if (!other.Ready() || !program.Ready()) {
        std::printf("click to box: the program or the other window did not start\n");
        return 1;
    }
    const auto nothing = [] {};
    std::vector<double> free;
    std::vector<double> freshlyStopped;
    std::vector<double> longStopped;
    bool done = Clicks(program, free, nothing, nothing);
    // The window stops answering just before each click: the announcement waits for it as
    // long as it may, then goes on to the other windows.
    done = done && Clicks(program, freshlyStopped, [&] { other.Stop(); }, [&] {
        other.Resume();
        Sleep(100);  // it takes the announcement it missed
    });
    // Stopped long enough for the system to call it hung: passed over at once.
    other.Stop();
    Sleep(kHungAfterMs + 500);
    done = done && Clicks(program, longStopped, nothing, nothing);
    other.Resume();
    if (!done) {
        std::printf("click to box: a click showed no Information box\n");
        return 1;
    }
    std::printf("click on 配置环境变量 until the Information box shows, %d clicks each:  median      best   median / first\n",
                kClicks);
    Report("no window in the way", free, free);
    Report("a window stopped answering just before", freshlyStopped, free);
    Report("a window stopped answering over 5 s before", longStopped, free);
    return 0;
}
