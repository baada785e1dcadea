#include "CheckBenchmark.h"

#include "RawRegistryValue.h"
#include "Statistics.h"
#include "Stopwatch.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace {

const std::wstring kMachinePath = L"System\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr DWORD kExitTimeoutMs = 30000;

// A JDK folder in the temporary folder with empty bin\java.exe and bin\javac.exe, removed
// again at the end.
class FakeJdk {
public:
    FakeJdk() {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        folder_ = std::wstring(temp) + L"kestrune-check-bench-jdk";
        CreateDirectoryW(folder_.c_str(), nullptr);
        CreateDirectoryW((folder_ + L"\\bin").c_str(), nullptr);
        for (const wchar_t* file : {L"\\bin\\java.exe", L"\\bin\\javac.exe"}) {
            const HANDLE handle = CreateFileW((folder_ + file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                              FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
        }
    }
    FakeJdk(const FakeJdk&) = delete;
    FakeJdk& operator=(const FakeJdk&) = delete;
    ~FakeJdk() {
        DeleteFileW((folder_ + L"\\bin\\java.exe").c_str());
        DeleteFileW((folder_ + L"\\bin\\javac.exe").c_str());
        RemoveDirectoryW((folder_ + L"\\bin").c_str());
        RemoveDirectoryW(folder_.c_str());
    }

    const std::wstring& Folder() const { return folder_; }

private:
    std::wstring folder_;
};

// Seconds from CreateProcess until the program has ended; negative when it could not be
// started or did not end in time.
double TimeToExit(const std::wstring& exe, DWORD& exitCode) {
    SECURITY_ATTRIBUTES inheritable = {sizeof(inheritable), nullptr, TRUE};
    const HANDLE nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inheritable, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nul;
    startup.hStdOutput = nul;
    startup.hStdError = nul;
    std::wstring commandLine = L"\"" + exe + L"\"";
    PROCESS_INFORMATION process = {};
    const Stopwatch stopwatch;
    const BOOL started = CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                        nullptr, nullptr, &startup, &process);
    CloseHandle(nul);
    if (!started) {
        std::printf("  cannot start %ls: error %lu\n", exe.c_str(), GetLastError());
        return -1;
    }
    double seconds = -1;
    if (WaitForSingleObject(process.hProcess, kExitTimeoutMs) == WAIT_OBJECT_0) {
        seconds = stopwatch.Seconds();
        GetExitCodeProcess(process.hProcess, &exitCode);
    } else {
        std::printf("  %ls did not end in %lu s and was killed\n", exe.c_str(), kExitTimeoutMs / 1000);
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, kExitTimeoutMs);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return seconds;
}

}  // namespace

int RunCheckBenchmark(const std::wstring& checkExe, const std::wstring& emptyConsoleExe) {
    constexpr int kRuns = 25;
    const FakeJdk jdk;
    const SavedRegistryValue javaHome(HKEY_LOCAL_MACHINE, kMachinePath, L"Java_Home");
    const SavedRegistryValue path(HKEY_LOCAL_MACHINE, kMachinePath, L"Path");
    WriteRawValue(HKEY_LOCAL_MACHINE, kMachinePath, L"Java_Home", RawRegistryValue::Text(jdk.Folder()));
    WriteRawValue(HKEY_LOCAL_MACHINE, kMachinePath, L"Path",
                  RawRegistryValue::Text(path.Saved().AsText() + L";%Java_Home%\\bin", REG_EXPAND_SZ));

    std::vector<double> check;
    std::vector<double> empty;
    DWORD checkExit = 0;
    for (int run = 0; run < kRuns; ++run) {
        DWORD ignored = 0;
        const double checkSeconds = TimeToExit(checkExe, checkExit);
        const double emptySeconds = TimeToExit(emptyConsoleExe, ignored);
        if (checkSeconds < 0 || emptySeconds < 0) return 1;
        check.push_back(checkSeconds);
        empty.push_back(emptySeconds);
    }
    std::printf("start to exit, output to NUL, %d runs each:              median      best\n", kRuns);
    std::printf("  kestrune-check.exe                       %8.1f ms %8.1f ms\n", Median(check) * 1e3,
                Best(check) * 1e3);
    std::printf("  empty console program                    %8.1f ms %8.1f ms\n", Median(empty) * 1e3,
                Best(empty) * 1e3);
    std::printf("  the check's own work (difference)        %8.1f ms %8.1f ms\n",
                (Median(check) - Median(empty)) * 1e3, (Best(check) - Best(empty)) * 1e3);
    std::printf("  kestrune-check exit code %lu (0: the fake JDK is what new consoles run)\n", checkExit);
    return 0;
}
