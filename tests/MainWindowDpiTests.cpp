// The window at display scalings above 100%, measured in its own process with the controls'
// own fonts. Wine reads the display's DPI from the prefix's HKCU\Control Panel\Desktop
// LogPixels when a process starts, so each DPI is a run of this program started with that
// value set; the value is put back as soon as that run has ended. The change of DPI while
// the program runs is a message sent to a window of this process: Wine passes the message's
// rectangle between processes as a bare pointer.
#include "MainWindow.h"
#include "PendingQuit.h"
#include "RawRegistryValue.h"
#include "UniqueHandle.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <iterator>
#include <string>

namespace {

// The design at 96 DPI, by control id.
struct DesignedControl {
    const char* name;
    int id;
    RECT place;  // client coordinates: left, top, right, bottom
    bool button;
};

const DesignedControl kDesign[] = {
    {"warning label", 101, {64, 152, 312, 176}, false},
    {"button open directory", 102, {80, 104, 168, 144}, true},
    {"folder label", 103, {16, 40, 72, 72}, false},
    {"button configure", 104, {224, 104, 312, 144}, true},
    {"edit box", 105, {72, 40, 344, 72}, false},
};
constexpr int kEditId = 105;
constexpr SIZE kDesignOuter = {380, 216};
constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// Room a push button keeps between its edges and its text: the frame and the focus rectangle.
constexpr int kButtonMarginAt96 = 4;

int Scaled(int pixels, int dpi) {
    return MulDiv(pixels, dpi, 96);
}

int DisplayDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

LONG FontHeight(HFONT font) {
    LOGFONTW logFont = {};
    return GetObjectW(font, sizeof(logFont), &logFont) == sizeof(logFont) ? logFont.lfHeight : 0;
}

HFONT StockGuiFont() {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

std::wstring TextOf(HWND control) {
    wchar_t text[256] = {};
    GetWindowTextW(control, text, static_cast<int>(std::size(text)));
    return text;
}

// The extent of text on one line in font.
SIZE Extent(HFONT font, const std::wstring& text) {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    SIZE extent = {};
    GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return extent;
}

HFONT FontOf(HWND window) {
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

// Every control in its place scaled from the design, inside the client area, in the window's
// font of the scaled height, with its text on one line within its box.
void ExpectWholeAt(HWND window, int dpi, LONG fontHeightAt96) {
    const HFONT font = FontOf(window);
    EXPECT_EQ(Scaled(fontHeightAt96, dpi), FontHeight(font)) << "the window's font";
    RECT client;
    ASSERT_TRUE(GetClientRect(window, &client));
    for (const DesignedControl& row : kDesign) {
        SCOPED_TRACE(row.name);
        const HWND control = GetDlgItem(window, row.id);
        ASSERT_NE(nullptr, control);
        EXPECT_EQ(font, FontOf(control));

        RECT place;
        GetWindowRect(control, &place);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        EXPECT_EQ(Scaled(row.place.left, dpi), place.left);
        EXPECT_EQ(Scaled(row.place.top, dpi), place.top);
        EXPECT_EQ(Scaled(row.place.right - row.place.left, dpi), place.right - place.left);
        EXPECT_EQ(Scaled(row.place.bottom - row.place.top, dpi), place.bottom - place.top);
        RECT inside;
        IntersectRect(&inside, &place, &client);
        EXPECT_TRUE(EqualRect(&inside, &place)) << "inside the client area " << client.right << "x" << client.bottom;

        RECT room;
        GetClientRect(control, &room);
        if (row.button) InflateRect(&room, -Scaled(kButtonMarginAt96, dpi), -Scaled(kButtonMarginAt96, dpi));
        // The edit box starts empty; a folder's line must fit its height.
        const std::wstring text = row.id == kEditId ? L"C:\\Program Files\\Java\\jdk" : TextOf(control);
        const SIZE extent = Extent(FontOf(control), text);
        if (row.id != kEditId) {
            EXPECT_LE(extent.cx, room.right - room.left) << "the text's width on one line";
        }
        EXPECT_LE(extent.cy, room.bottom - room.top) << "the text's height";
    }
}

// The frame of the window's style at 96 DPI, from the system.
SIZE DesignFrame() {
    using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    const auto adjust = reinterpret_cast<AdjustForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT frame = {};
    if (!adjust || !adjust(&frame, kFrameStyle, FALSE, 0, 96)) return {0, 0};
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// Set by MainWindowAcrossDpis for the run it starts: the DPI the prefix was given and the
// default GUI font's height at 96 DPI. A run of its own is at the prefix's 96 DPI.
constexpr wchar_t kDpiVariable[] = L"KESTRUNE_TEST_DPI";
constexpr wchar_t kFontHeightVariable[] = L"KESTRUNE_TEST_FONT_HEIGHT_AT_96";

int NumberFromEnvironment(const wchar_t* name, int otherwise) {
    wchar_t value[32] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, static_cast<DWORD>(std::size(value)));
    return length > 0 && length < std::size(value) ? _wtoi(value) : otherwise;
}

// The window with the system's DPI functions, or with none as on Windows 7 and 8, where the
// system DPI is the window's.
enum class Functions { System, None };

class MainWindowAtSystemDpi : public testing::TestWithParam<Functions> {
protected:
    void SetUp() override {
        DrainQuit();
        dpi = NumberFromEnvironment(kDpiVariable, 96);
        fontHeightAt96 = NumberFromEnvironment(kFontHeightVariable, FontHeight(StockGuiFont()));
        ASSERT_EQ(dpi, DisplayDpi()) << "the DPI this process was started at";
        ASSERT_TRUE(window.Create(GetModuleHandleW(nullptr)));
        handle = FindWindowW(L"KestruneMainWindow", L"Kestrune");
        ASSERT_NE(nullptr, handle);
    }
    void TearDown() override { DrainQuit(); }

    int dpi = 96;
    LONG fontHeightAt96 = 0;
    MainWindow window{GetParam() == Functions::System ? SystemDpiFunctions() : DpiFunctions{}};
    HWND handle = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Each, MainWindowAtSystemDpi, testing::Values(Functions::System, Functions::None),
                         [](const testing::TestParamInfo<Functions>& info) {
                             return info.param == Functions::System ? "SystemFunctions" : "NoneAsOnWindows7";
                         });

TEST_P(MainWindowAtSystemDpi, ControlsAreScaledWholeAndInTheScaledFont) {
    ExpectWholeAt(handle, dpi, fontHeightAt96);
}

TEST_P(MainWindowAtSystemDpi, ClientAreaIsTheDesignsScaledAndTheWindowCentred) {
    RECT client;
    ASSERT_TRUE(GetClientRect(handle, &client));
    // Windows 7 and 8 give the frame at the system DPI only, so there the design's frame at
    // 96 DPI is a scaled guess and the client area near the design's, not exact; that it
    // holds every control is checked above.
    if (GetParam() == Functions::System) {
        const SIZE designFrame = DesignFrame();
        ASSERT_GT(designFrame.cy, 0);
        EXPECT_EQ(Scaled(kDesignOuter.cx - designFrame.cx, dpi), client.right);
        EXPECT_EQ(Scaled(kDesignOuter.cy - designFrame.cy, dpi), client.bottom);
    }
    RECT outer;
    ASSERT_TRUE(GetWindowRect(handle, &outer));
    if (dpi == 96) {
        EXPECT_EQ(kDesignOuter.cx, outer.right - outer.left) << "the design itself";
        EXPECT_EQ(kDesignOuter.cy, outer.bottom - outer.top);
    }
    EXPECT_EQ((GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2, outer.left);
    EXPECT_EQ((GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2, outer.top);
}

// Sets an environment variable of this process for as long as the object lives.
class ScopedVariable {
public:
    ScopedVariable(const wchar_t* name, int value) : name_(name) {
        SetEnvironmentVariableW(name_, std::to_wstring(value).c_str());
    }
    ~ScopedVariable() { SetEnvironmentVariableW(name_, nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const wchar_t* name_;
};

std::string ReadWholeFile(const std::wstring& path) {
    const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, 0, nullptr));
    std::string text;
    char chunk[4096];
    DWORD read = 0;
    while (file.Valid() && ReadFile(file.Get(), chunk, sizeof(chunk), &read, nullptr) && read > 0) {
        text.append(chunk, read);
    }
    return text;
}

struct ChildRun {
    bool finished = false;
    DWORD exitCode = 1;
    std::string output;
};

// Runs this program again with the window's tests at the system DPI, and waits for it (a
// minute at most; a run still going then is ended).
ChildRun RunAtSystemDpi() {
    ChildRun run;
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring outputPath = std::wstring(temp) + L"kestrune-dpi-run.txt";
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    {
        const UniqueHandle output(CreateFileW(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                              &inherit, CREATE_ALWAYS, 0, nullptr));
        if (!output.Valid()) {
            run.output = "cannot create the output file";
            return run;
        }
        STARTUPINFOW startup = {};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = output.Get();
        startup.hStdError = output.Get();
        std::wstring commandLine = L"\"" + std::wstring(self) + L"\" --gtest_filter=*/MainWindowAtSystemDpi.*";
        PROCESS_INFORMATION started = {};
        if (!CreateProcessW(self, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started)) {
            run.output = "cannot start the run, error " + std::to_string(GetLastError());
            return run;
        }
        const UniqueHandle process(started.hProcess);
        const UniqueHandle thread(started.hThread);
        if (WaitForSingleObject(process.Get(), 60000) != WAIT_OBJECT_0) {
            TerminateProcess(process.Get(), 1);
            WaitForSingleObject(process.Get(), 10000);
        } else {
            run.finished = GetExitCodeProcess(process.Get(), &run.exitCode) != FALSE;
        }
    }
    run.output = ReadWholeFile(outputPath);
    DeleteFileW(outputPath.c_str());
    return run;
}

// Where Wine reads the display's DPI at a program's start.
constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";

TEST(MainWindowAcrossDpis, WholeAt125And150And200Percent) {
    // This process was started at the prefix's own DPI, whose stock font is the design's.
    ASSERT_EQ(96, DisplayDpi());
    const LONG fontHeightAt96 = FontHeight(StockGuiFont());
    ASSERT_LT(fontHeightAt96, 0);
    const RawRegistryValue before = ReadRawValue(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels");
    for (const int dpi : {120, 144, 192}) {
        SCOPED_TRACE("LogPixels " + std::to_string(dpi));
        ChildRun run;
        {
            const SavedRegistryValue saved(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels");
            const DWORD value = dpi;
            RawRegistryValue logPixels;
            logPixels.exists = true;
            logPixels.type = REG_DWORD;
            logPixels.bytes.assign(reinterpret_cast<const BYTE*>(&value), reinterpret_cast<const BYTE*>(&value + 1));
            ASSERT_EQ(ERROR_SUCCESS, WriteRawValue(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels", logPixels));
            const ScopedVariable dpiVariable(kDpiVariable, dpi);
            const ScopedVariable heightVariable(kFontHeightVariable, fontHeightAt96);
            run = RunAtSystemDpi();
        }
        EXPECT_TRUE(run.finished) << "the run did not end in time\n" << run.output;
        EXPECT_EQ(0u, run.exitCode) << run.output;
        EXPECT_NE(std::string::npos, run.output.find("[  PASSED  ] 4 tests")) << run.output;
    }
    const RawRegistryValue after = ReadRawValue(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels");
    EXPECT_EQ(before.exists, after.exists) << "the prefix's DPI is put back for the tests that follow";
    EXPECT_EQ(before.type, after.type);
    EXPECT_EQ(before.bytes, after.bytes);
}

class MainWindowDpiChange : public testing::Test {
protected:
    void SetUp() override {
        DrainQuit();
        ASSERT_EQ(96, DisplayDpi());
        ASSERT_TRUE(window.Create(GetModuleHandleW(nullptr)));
        handle = FindWindowW(L"KestruneMainWindow", L"Kestrune");
        ASSERT_NE(nullptr, handle);
    }
    void TearDown() override { DrainQuit(); }

    // Sends the message Windows sends when the window's DPI has changed, with a suggested
    // rectangle of the window's outer size scaled.
    RECT ChangeDpi(int dpi) {
        RECT suggested = {40, 30, 40 + Scaled(kDesignOuter.cx, dpi), 30 + Scaled(kDesignOuter.cy, dpi)};
        SendMessageW(handle, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        return suggested;
    }

    MainWindow window;
    HWND handle = nullptr;
};

TEST_F(MainWindowDpiChange, TakesTheSuggestedRectangleAndScalesControlsAndFont) {
    const LONG fontHeightAt96 = FontHeight(StockGuiFont());
    const RECT suggested = ChangeDpi(144);
    RECT outer;
    ASSERT_TRUE(GetWindowRect(handle, &outer));
    EXPECT_TRUE(EqualRect(&suggested, &outer))
        << outer.left << "," << outer.top << " " << outer.right - outer.left << "x" << outer.bottom - outer.top;
    EXPECT_NE(StockGuiFont(), FontOf(handle)) << "a font of its own at 144 DPI";
    ExpectWholeAt(handle, 144, fontHeightAt96);
}

TEST_F(MainWindowDpiChange, EachChangeDeletesTheFontItReplacedAndBackAt96ItIsTheDesign) {
    const LONG fontHeightAt96 = FontHeight(StockGuiFont());
    HFONT previous = FontOf(handle);
    EXPECT_EQ(StockGuiFont(), previous);
    for (const int dpi : {120, 192, 144, 96}) {
        SCOPED_TRACE("to " + std::to_string(dpi));
        ChangeDpi(dpi);
        const HFONT font = FontOf(handle);
        EXPECT_NE(previous, font);
        if (previous != StockGuiFont()) {
            EXPECT_EQ(0u, GetObjectType(previous)) << "the replaced font is deleted";
        }
        ExpectWholeAt(handle, dpi, fontHeightAt96);
        previous = font;
    }
    EXPECT_EQ(StockGuiFont(), previous) << "at the system DPI the stock font itself";
    EXPECT_NE(0u, GetObjectType(StockGuiFont()));
}

}  // namespace
