// Scaling from the 96-DPI design, and how the window learns its DPI and its frame's size on
// each Windows: the newer functions through stand-ins that answer or fail as the system
// would, and the real ones found through the program's loader.
#include "DpiScaling.h"
#include "WindowDpi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DpiScaling, ScalesToTheNearestPixelWithHalvesAwayFromZero) {
    const struct {
        int pixels, fromDpi, toDpi, expected;
    } rows[] = {
        {380, 96, 96, 380},  // the design stays as it is
        {248, 96, 120, 310}, {374, 96, 120, 468},  // 467.5
        {191, 96, 144, 287},                       // 286.5
        {24, 96, 192, 48},   {0, 96, 144, 0},
        {-12, 96, 144, -18}, {-11, 96, 120, -14},  // font heights: -13.75
        {-18, 144, 96, -12}, {-18, 144, 120, -15},  // from a system DPI to another
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.expected, ScaleForDpi(row.pixels, row.fromDpi, row.toDpi))
            << row.pixels << " from " << row.fromDpi << " to " << row.toDpi;
    }
}

TEST(DpiScaling, OuterExtentScalesTheClientPartAndAddsTheFrameAtThatDpi) {
    const struct {
        int designOuter, designFrame, frameAtDpi, dpi, expected;
    } rows[] = {
        {380, 6, 6, 96, 380},    {216, 25, 25, 96, 216},   // 96 DPI: the design's size
        {380, 6, 6, 144, 567},   {216, 25, 31, 144, 318},  // 561 + 6, 287 + 31
        {216, 25, 27, 120, 266}, {216, 25, 40, 192, 422},  // 239 + 27, 382 + 40
        {380, 16, 22, 120, 477},                            // 455 + 22
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.expected, OuterExtentAtDpi(row.designOuter, row.designFrame, row.frameAtDpi, row.dpi))
            << row.designOuter << " at " << row.dpi;
    }
}

// Stands in for the DPI functions of newer Windows; what they answer is set by one test at a
// time.
struct ScriptedDpi {
    static inline UINT windowDpi = 0;
    static inline HRESULT monitorResult = S_OK;
    static inline UINT monitorDpi = 0;
    static inline int monitorType = -1;
    static inline BOOL adjustResult = TRUE;

    static UINT WINAPI ForWindow(HWND) { return windowDpi; }
    static HRESULT WINAPI ForMonitor(HMONITOR, int type, UINT* dpiX, UINT* dpiY) {
        monitorType = type;
        if (FAILED(monitorResult)) return monitorResult;
        *dpiX = *dpiY = monitorDpi;
        return monitorResult;
    }
    // A frame that tells its DPI: 1/16 of it on each side, 1/4 more for the caption.
    static BOOL WINAPI Adjust(RECT* rect, DWORD, BOOL, DWORD, UINT dpi) {
        if (!adjustResult) return FALSE;
        const LONG side = static_cast<LONG>(dpi) / 16;
        *rect = {rect->left - side, rect->top - side - static_cast<LONG>(dpi) / 4, rect->right + side,
                 rect->bottom + side};
        return TRUE;
    }
};

constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

class WindowDpiFallbacks : public testing::Test {
protected:
    void SetUp() override {
        // The test prefix's display is at 96 DPI, the system DPI every fallback ends on.
        ASSERT_EQ(96, SystemDpi());
        window = CreateWindowExW(0, L"Static", L"", kFrameStyle, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, window);
        ScriptedDpi::monitorType = -1;
    }
    void TearDown() override {
        if (window) DestroyWindow(window);
    }

    HWND window = nullptr;
};

TEST_F(WindowDpiFallbacks, TakesTheWindowsOwnThenItsMonitorsThenTheSystemDpi) {
    const struct {
        const char* name;
        bool hasWindowDpi;
        UINT windowDpi;
        bool hasMonitorDpi;
        HRESULT monitorResult;
        UINT monitorDpi;
        int expected;
    } rows[] = {
        {"Windows 10 1607: the window's own", true, 144, true, S_OK, 120, 144},
        {"the window's refused (0): its monitor's", true, 0, true, S_OK, 120, 120},
        {"Windows 8.1: its monitor's", false, 0, true, S_OK, 192, 192},
        {"the monitor's refused: the system's", false, 0, true, E_INVALIDARG, 192, 96},
        {"a monitor at DPI 0: the system's", false, 0, true, S_OK, 0, 96},
        {"Windows 7 and 8: the system's", false, 0, false, S_OK, 0, 96},
        {"both refused: the system's", true, 0, true, E_INVALIDARG, 0, 96},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedDpi::windowDpi = row.windowDpi;
        ScriptedDpi::monitorResult = row.monitorResult;
        ScriptedDpi::monitorDpi = row.monitorDpi;
        DpiFunctions functions;
        if (row.hasWindowDpi) functions.dpiForWindow = ScriptedDpi::ForWindow;
        if (row.hasMonitorDpi) functions.dpiForMonitor = ScriptedDpi::ForMonitor;
        EXPECT_EQ(row.expected, WindowDpi(window, functions));
    }
    EXPECT_EQ(0, ScriptedDpi::monitorType) << "the effective DPI, by which windows are laid out";
}

TEST_F(WindowDpiFallbacks, FrameAtAnyDpiWhereTheSystemGivesIt) {
    ScriptedDpi::adjustResult = TRUE;
    DpiFunctions functions;
    functions.adjustWindowRectExForDpi = ScriptedDpi::Adjust;
    for (const int dpi : {96, 144, 192}) {
        const SIZE frame = FrameSize(kFrameStyle, 0, dpi, functions);
        EXPECT_EQ(2 * (dpi / 16), frame.cx) << dpi;
        EXPECT_EQ(2 * (dpi / 16) + dpi / 4, frame.cy) << dpi;
    }
}

TEST_F(WindowDpiFallbacks, ElsewhereTheSystemDpisFrameScaled) {
    RECT system = {};
    ASSERT_TRUE(AdjustWindowRectEx(&system, kFrameStyle, FALSE, 0));
    const LONG width = system.right - system.left, height = system.bottom - system.top;
    ScriptedDpi::adjustResult = FALSE;
    DpiFunctions refusing;
    refusing.adjustWindowRectExForDpi = ScriptedDpi::Adjust;
    for (const DpiFunctions& functions : {DpiFunctions{}, refusing}) {
        SCOPED_TRACE(functions.adjustWindowRectExForDpi ? "AdjustWindowRectExForDpi fails" : "Windows 7 and 8");
        const SIZE atSystem = FrameSize(kFrameStyle, 0, 96, functions);
        EXPECT_EQ(width, atSystem.cx);
        EXPECT_EQ(height, atSystem.cy);
        const SIZE at192 = FrameSize(kFrameStyle, 0, 192, functions);
        EXPECT_EQ(2 * width, at192.cx);
        EXPECT_EQ(2 * height, at192.cy);
    }
}

// Stands in for LoadLibraryExW: refuses the DLLs whose names hold refused, as a system
// without them would, and notes every name it is asked for.
struct RefusingLoader {
    static inline std::wstring refused;
    static inline std::vector<std::wstring> asked;

    static HMODULE WINAPI Load(LPCWSTR name, HANDLE reserved, DWORD flags) {
        asked.emplace_back(name);
        if (!refused.empty() && std::wstring(name).find(refused) != std::wstring::npos) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return nullptr;
        }
        return LoadLibraryExW(name, reserved, flags);
    }
};

bool AskedFor(const wchar_t* dll) {
    for (const std::wstring& name : RefusingLoader::asked) {
        if (name.find(dll) != std::wstring::npos) return true;
    }
    return false;
}

TEST(SystemDpiFunctions, PerWindowFunctionsFromUser32AndNoShcoreWhereTheyExist) {
    RefusingLoader::refused.clear();
    RefusingLoader::asked.clear();
    const DpiFunctions functions = SystemDpiFunctions({RefusingLoader::Load});
    // Wine, as Windows 10 1607 and later, has both.
    EXPECT_NE(nullptr, functions.dpiForWindow);
    EXPECT_NE(nullptr, functions.adjustWindowRectExForDpi);
    EXPECT_EQ(nullptr, functions.dpiForMonitor);
    EXPECT_TRUE(AskedFor(L"user32.dll"));
    EXPECT_FALSE(AskedFor(L"shcore.dll")) << "loaded for nothing";
}

TEST(SystemDpiFunctions, WithoutThePerWindowOnesTheMonitorsFromShcore) {
    RefusingLoader::refused = L"user32.dll";
    RefusingLoader::asked.clear();
    const DpiFunctions functions = SystemDpiFunctions({RefusingLoader::Load});
    EXPECT_EQ(nullptr, functions.dpiForWindow);
    EXPECT_EQ(nullptr, functions.adjustWindowRectExForDpi);
    EXPECT_NE(nullptr, functions.dpiForMonitor);
    EXPECT_TRUE(AskedFor(L"shcore.dll"));
}

TEST(SystemDpiFunctions, NoneWhereTheLoaderFindsNothing) {
    RefusingLoader::refused = L".dll";
    RefusingLoader::asked.clear();
    const DpiFunctions functions = SystemDpiFunctions({RefusingLoader::Load});
    EXPECT_EQ(nullptr, functions.dpiForWindow);
    EXPECT_EQ(nullptr, functions.adjustWindowRectExForDpi);
    EXPECT_EQ(nullptr, functions.dpiForMonitor);
}

}  // namespace
