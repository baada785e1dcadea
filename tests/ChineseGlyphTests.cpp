// The program's Chinese texts drawn in the fonts the system draws them with: the message
// box's own fonts, the caption, menu and status fonts, and the main window's default GUI
// font. A character that neither a font nor any font linked to it has comes out as the
// font's missing-glyph box, the same picture for every such character, so each character
// is compared with one that no font here has: U+E000, from the private use area.
#include "InformationBox.h"
#include "JdkSettings.h"
#include "KestruneProcess.h"
#include "MainWindow.h"
#include "OpenDirAction.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cwctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

constexpr wchar_t kSurelyMissing = 0xE000;

// Every message the program shows in its Information box.
const wchar_t* const kMessages[] = {kConfiguredMessage, kNotConfiguredMessage, kUnstorableFolderMessage,
                                    kNoFolderMessage, kOpenJavaHint};

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;

// A memory DC with a font and a white 32-bit DIB section selected, on which one character
// at a time is drawn in black the way the controls draw their texts: through DrawText,
// which takes a character the font lacks from the fonts linked to it.
class GlyphCanvas {
public:
    explicit GlyphCanvas(HFONT font) : dc_(CreateCompatibleDC(nullptr)) {
        if (!dc_) return;
        previousFont_ = SelectObject(dc_, font);
        TEXTMETRICW metrics = {};
        if (!previousFont_ || !GetTextMetricsW(dc_, &metrics) || metrics.tmHeight <= 0) return;
        em_ = metrics.tmHeight;
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = Width();
        info.bmiHeader.biHeight = -Height();  // top-down rows
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!bitmap_) return;
        previousBitmap_ = SelectObject(dc_, bitmap_);
        pixels_ = static_cast<const DWORD*>(bits);
        SetTextColor(dc_, RGB(0, 0, 0));
        SetBkMode(dc_, TRANSPARENT);
    }
    GlyphCanvas(const GlyphCanvas&) = delete;
    GlyphCanvas& operator=(const GlyphCanvas&) = delete;
    ~GlyphCanvas() {
        if (previousBitmap_) SelectObject(dc_, previousBitmap_);
        if (bitmap_) DeleteObject(bitmap_);
        if (previousFont_) SelectObject(dc_, previousFont_);
        if (dc_) DeleteDC(dc_);
    }

    bool Ready() const { return previousBitmap_ != nullptr; }

    // The picture of c drawn alone, as 0x00RRGGBB values row by row.
    std::vector<DWORD> Draw(wchar_t c) {
        PatBlt(dc_, 0, 0, Width(), Height(), WHITENESS);
        RECT box = {em_ / 2, em_ / 2, Width(), Height()};
        DrawTextW(dc_, &c, 1, &box, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        GdiFlush();
        std::vector<DWORD> picture(pixels_, pixels_ + Width() * Height());
        for (DWORD& pixel : picture) pixel &= 0x00FFFFFF;  // GDI leaves the fourth byte undefined
        return picture;
    }

private:
    // Room for a character twice as wide as the font is high, and then some.
    int Width() const { return 3 * em_; }
    int Height() const { return 2 * em_; }

    HDC dc_;
    HGDIOBJ previousFont_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
    const DWORD* pixels_ = nullptr;
    int em_ = 0;
};

bool IsBlank(const std::vector<DWORD>& picture) {
    for (DWORD pixel : picture) {
        if (pixel != 0x00FFFFFF) return false;
    }
    return true;
}

// The characters of texts, each once, that font draws as it draws the surely missing one,
// or not at all. White space is left out: it draws nothing in any font.
std::wstring CharactersWithoutGlyph(HFONT font, const std::vector<std::wstring>& texts) {
    GlyphCanvas canvas(font);
    if (!canvas.Ready()) return L"<cannot draw with this font>";
    const std::vector<DWORD> missing = canvas.Draw(kSurelyMissing);
    std::wstring checked, without;
    for (const std::wstring& text : texts) {
        for (wchar_t c : text) {
            if (std::iswspace(c) || checked.find(c) != std::wstring::npos) continue;
            checked += c;
            const std::vector<DWORD> picture = canvas.Draw(c);
            if (picture == missing || IsBlank(picture)) without += c;
        }
    }
    return without;
}

std::string Utf8(const std::wstring& text) {
    const int length = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return {};
    std::string result(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, &result[0], needed, nullptr, nullptr);
    return result;
}

// "配 (U+914D) 置 (U+7F6E)", readable whatever the console's code page.
std::string Describe(const std::wstring& characters) {
    std::string result;
    for (wchar_t c : characters) {
        char code[16];
        std::snprintf(code, sizeof(code), " (U+%04X)", static_cast<unsigned>(c));
        if (!result.empty()) result += ' ';
        result += Utf8(std::wstring(1, c)) + code;
    }
    return result;
}

// Shows the program's Information box with message on this thread, as the program does,
// and calls look(box) from a second thread while the box is up; then presses OK. False when
// no box appeared.
bool WhileInformationBoxIsShown(const wchar_t* message, const std::function<void(HWND)>& look) {
    bool shown = false;
    std::thread user([&, thread = GetCurrentThreadId()] {
        const HWND box = WaitForThreadDialog(thread);
        if (box == nullptr) return;
        shown = true;
        look(box);
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
    ShowInformationBox(message);
    user.join();
    return shown;
}

// The font a control draws its text with; the system font when it was given none.
HFONT ControlFont(HWND control) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

HWND MessageBoxTextControl(HWND box) {
    for (HWND child = FindWindowExW(box, nullptr, L"Static", nullptr); child;
         child = FindWindowExW(box, child, L"Static", nullptr)) {
        if (GetWindowTextLengthW(child) > 0) return child;
    }
    return nullptr;
}

// Every text the program shows, read back from where Windows holds it: the main window's
// caption, labels and button captions, the Information box's caption and button, and the
// messages the box shows.
std::vector<std::wstring> ProgramTexts() {
    std::vector<std::wstring> texts;
    for (const wchar_t* message : kMessages) texts.push_back(message);
    const bool boxShown = WhileInformationBoxIsShown(kConfiguredMessage, [&texts](HWND box) {
        texts.push_back(WideText(box));
        texts.push_back(WideText(FindWindowExW(box, nullptr, L"Button", nullptr)));
    });
    EXPECT_TRUE(boxShown) << "the Information box did not appear";
    {
        MainWindow window;
        EXPECT_TRUE(window.Create(GetModuleHandleA(nullptr)));
        const HWND main = FindWindowA("KestruneMainWindow", nullptr);
        texts.push_back(WideText(main));
        for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            texts.push_back(WideText(child));
        }
    }
    MSG quit;  // the closed window ended a loop that never ran; leave none for the next box
    PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    return texts;
}

std::string Listing(const std::vector<std::wstring>& texts) {
    std::string result;
    for (const std::wstring& text : texts) result += " \"" + Utf8(text) + "\"";
    return result;
}

// The font's face name as it was asked for, for messages.
std::string FaceName(HFONT font) {
    LOGFONTW description = {};
    if (!GetObjectW(font, sizeof(description), &description)) return "<no font>";
    return Utf8(description.lfFaceName);
}

struct SystemFont {
    const char* use;
    // Fills in the font's description; false when the system does not give it.
    bool (*describe)(LOGFONTW&);
};

// The fonts Windows draws non-client areas and message boxes with. The structure's size
// with iPaddedBorderWidth is the one Windows 7 and later expect.
template <LOGFONTW NONCLIENTMETRICSW::*kMember>
bool NonClientFont(LOGFONTW& font) {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) return false;
    font = metrics.*kMember;
    return true;
}

bool DefaultGuiFont(LOGFONTW& font) {
    return GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font) == sizeof(font);
}

void PrintTo(const SystemFont& font, std::ostream* out) { *out << font.use; }

const SystemFont kSystemFonts[] = {
    {"MessageFont", NonClientFont<&NONCLIENTMETRICSW::lfMessageFont>},
    {"CaptionFont", NonClientFont<&NONCLIENTMETRICSW::lfCaptionFont>},
    {"SmallCaptionFont", NonClientFont<&NONCLIENTMETRICSW::lfSmCaptionFont>},
    {"MenuFont", NonClientFont<&NONCLIENTMETRICSW::lfMenuFont>},
    {"StatusFont", NonClientFont<&NONCLIENTMETRICSW::lfStatusFont>},
    {"DefaultGuiFont", DefaultGuiFont},
};

class ChineseTextInSystemFont : public testing::TestWithParam<SystemFont> {
protected:
    // Read once: Wine takes two seconds to take a box off a display without a window manager.
    static void SetUpTestSuite() { texts = ProgramTexts(); }

    void SetUp() override {
        LOGFONTW description = {};
        ASSERT_TRUE(GetParam().describe(description)) << "the system gives no " << GetParam().use;
        font.reset(CreateFontIndirectW(&description));
        ASSERT_NE(nullptr, font);
    }

    static inline std::vector<std::wstring> texts;
    FontHandle font;
};

TEST_P(ChineseTextInSystemFont, EveryCharacterOfTheProgramsTextsHasAGlyph) {
    ASSERT_GE(texts.size(), 10u);
    const std::wstring missing = CharactersWithoutGlyph(font.get(), texts);
    EXPECT_TRUE(missing.empty()) << "drawn as missing in " << GetParam().use << " \""
                                 << FaceName(font.get()) << "\": " << Describe(missing)
                                 << "\nthe texts:" << Listing(texts);
}

// Without this the comparison above would prove nothing: other characters no font has must
// come out as the same picture, and letters every font has must not. (On Windows an EUDC
// font can give private-use characters glyphs; this is where that would show.)
TEST_P(ChineseTextInSystemFont, MissingCharactersAllLookAlikeAndLettersDoNot) {
    EXPECT_EQ(Describe(L"\xE001\xF8FE"), Describe(CharactersWithoutGlyph(font.get(), {L"\xE001\xF8FE"})));
    EXPECT_EQ("", Describe(CharactersWithoutGlyph(font.get(), {L"Kestrune jdk"})));
}

INSTANTIATE_TEST_SUITE_P(Fonts, ChineseTextInSystemFont, testing::ValuesIn(kSystemFonts),
                         [](const testing::TestParamInfo<SystemFont>& info) { return info.param.use; });

// The box itself, in the fonts its text and its OK button really use.
TEST(ChineseTextInInformationBox, MessageAndOkButtonHaveGlyphsInTheirOwnFonts) {
    for (const wchar_t* message : kMessages) {
        std::wstring messageText, buttonText, messageMissing, buttonMissing;
        std::string messageFace, buttonFace;
        const bool shown = WhileInformationBoxIsShown(message, [&](HWND box) {
            const HWND text = MessageBoxTextControl(box);
            const HWND button = FindWindowExW(box, nullptr, L"Button", nullptr);
            if (text == nullptr || button == nullptr) return;
            const HFONT textFont = ControlFont(text);
            const HFONT buttonFont = ControlFont(button);
            messageText = WideText(text);
            buttonText = WideText(button);
            messageFace = FaceName(textFont);
            buttonFace = FaceName(buttonFont);
            messageMissing = CharactersWithoutGlyph(textFont, {messageText});
            buttonMissing = CharactersWithoutGlyph(buttonFont, {buttonText});
        });
        ASSERT_TRUE(shown) << "no Information box appeared";
        EXPECT_EQ(message, messageText);
        EXPECT_FALSE(buttonText.empty()) << "the box has no button with a caption";
        EXPECT_TRUE(messageMissing.empty())
            << "drawn as missing in the message's font \"" << messageFace << "\": " << Describe(messageMissing);
        EXPECT_TRUE(buttonMissing.empty())
            << "drawn as missing in the OK button's font \"" << buttonFace << "\": " << Describe(buttonMissing)
            << " of \"" << Utf8(buttonText) << "\"";
    }
}

}  // namespace
