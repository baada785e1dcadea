#include "ConsoleOutput.h"

namespace {

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

bool WriteToConsole(HANDLE console, const std::wstring& text) {
    size_t done = 0;
    while (done < text.size()) {
        // Small pieces: older consoles fail writes larger than their shared heap.
        const DWORD piece = static_cast<DWORD>(text.size() - done < 4096 ? text.size() - done : 4096);
        DWORD written = 0;
        if (!WriteConsoleW(console, text.data() + done, piece, &written, nullptr) || written == 0) return false;
        done += written;
    }
    return true;
}

bool WriteToFile(HANDLE file, const std::wstring& text) {
    const UINT codePage = ReportCodePage();
    const int length = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return text.empty();
    std::string bytes(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), length, &bytes[0], needed, nullptr, nullptr);
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written, nullptr) ||
            written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

bool IsModifierKey(WORD key) {
    switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
    case VK_LWIN:
    case VK_RWIN:
        return true;
    default:
        return false;
    }
}

}  // namespace

UINT ReportCodePage() {
    // Zero when the program has no console.
    const UINT console = GetConsoleOutputCP();
    return console != 0 ? console : GetOEMCP();
}

bool WriteLines(const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (const std::wstring& line : lines) text += line + L"\r\n";
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE) return false;
    return IsConsole(output) ? WriteToConsole(output, text) : WriteToFile(output, text);
}

bool ConsoleIsOwn(DWORD processesOnConsole, bool inputIsConsole, bool outputIsConsole) {
    return processesOnConsole == 1 && inputIsConsole && outputIsConsole;
}

bool StartedInOwnConsole() {
    // Room for two: whether there are two or more makes no difference.
    DWORD processes[2] = {};
    const DWORD count = GetConsoleProcessList(processes, 2);
    return ConsoleIsOwn(count, IsConsole(GetStdHandle(STD_INPUT_HANDLE)), IsConsole(GetStdHandle(STD_OUTPUT_HANDLE)));
}

void WaitForKey(const std::wstring& prompt) {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    WriteToConsole(GetStdHandle(STD_OUTPUT_HANDLE), prompt);
    // Keys pressed while the report was made do not count.
    FlushConsoleInputBuffer(input);
    for (;;) {
        INPUT_RECORD record = {};
        DWORD read = 0;
        if (!ReadConsoleInputW(input, &record, 1, &read)) return;
        if (read == 1 && record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
            !IsModifierKey(record.Event.KeyEvent.wVirtualKeyCode)) {
            return;
        }
    }
}
