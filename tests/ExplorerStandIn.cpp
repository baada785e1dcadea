// Built as explorer.exe: stands in for Explorer starting a console program by a
// double-click. Starts the program named on its command line in a console of its own, with
// this process's environment (the test that starts this one gives it the environment
// Explorer would hand out), waits until that console shows the text given as the second
// argument, writes the console's rows in UTF-8 to the file named third, presses a key there
// and ends with the program's exit code; 99 when any step fails.
//   explorer.exe PROGRAM TEXT SCREEN_FILE
#include "ConsoleScreen.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

// Well beyond the time a program needs to start under Wine on a busy machine; the program
// looks at who shares its console when it starts, so this one attaches only afterwards.
constexpr DWORD kStartMs = 4000;

std::wstring Screen() {
    std::wstring text;
    for (const std::wstring& row : ConsoleScreenRows()) text += row + L"\n";
    return text;
}

bool PressKey() {
    const HANDLE input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
    if (input == INVALID_HANDLE_VALUE) return false;
    INPUT_RECORD records[2] = {};
    for (int i = 0; i < 2; ++i) {
        records[i].EventType = KEY_EVENT;
        records[i].Event.KeyEvent.bKeyDown = i == 0;
        records[i].Event.KeyEvent.wRepeatCount = 1;
        records[i].Event.KeyEvent.wVirtualKeyCode = 'A';
        records[i].Event.KeyEvent.uChar.UnicodeChar = L'a';
    }
    DWORD written = 0;
    const bool pressed = WriteConsoleInputW(input, records, 2, &written) && written == 2;
    CloseHandle(input);
    return pressed;
}

void WriteUtf8(const std::wstring& path, const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                         nullptr);
    if (size <= 0) return;
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &bytes[0], size, nullptr, nullptr);
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                    nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

}  // namespace

int main() {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc != 4) return 99;
    const std::wstring program = argv[1];
    const std::wstring waitFor = argv[2];
    const std::wstring screenFile = argv[3];
    LocalFree(argv);

    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr,
                        nullptr, &startup, &process)) {
        return 99;
    }
    CloseHandle(process.hThread);
    DWORD exitCode = 99;
    if (WaitForSingleObject(process.hProcess, kStartMs) == WAIT_TIMEOUT) {
        FreeConsole();  // a process can be attached to one console only
        std::wstring screen;
        for (int attempt = 0; attempt < 200 && screen.find(waitFor) == std::wstring::npos; ++attempt) {
            if (AttachConsole(process.dwProcessId) || GetLastError() == ERROR_ACCESS_DENIED) screen = Screen();
            Sleep(100);
        }
        WriteUtf8(screenFile, screen);
        if (screen.find(waitFor) != std::wstring::npos && PressKey() &&
            WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0) {
            GetExitCodeProcess(process.hProcess, &exitCode);
        }
    }
    if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}
