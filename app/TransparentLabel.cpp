#include "TransparentLabel.h"

#include <string>

namespace {

// Window extra bytes: the font set by WM_SETFONT.
constexpr int kFontSlot = 0;

const LabelLook* LookOf(HWND label) {
    return reinterpret_cast<const LabelLook*>(GetWindowLongPtrW(label, GWLP_USERDATA));
}

// Lets the parent paint its background under the label, as if the label were not there.
void PaintParentBackground(HWND label, HDC dc) {
    const HWND parent = GetParent(label);
    POINT origin = {0, 0};
    MapWindowPoints(label, parent, &origin, 1);
    POINT previous;
    OffsetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
    SendMessageW(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

void Paint(HWND label) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(label, &paint);
    PaintParentBackground(label, dc);

    std::wstring text(GetWindowTextLengthW(label), L'\0');
    const int length = GetWindowTextW(label, &text[0], static_cast<int>(text.size()) + 1);
    RECT box;
    GetClientRect(label, &box);
    const auto font = reinterpret_cast<HFONT>(GetWindowLongPtrW(label, kFontSlot));
    const HGDIOBJ previousFont = font ? SelectObject(dc, font) : nullptr;
    const LabelLook* look = LookOf(label);
    SetTextColor(dc, look ? look->color : GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), length, &box,
              (look ? look->alignment : 0) | DT_SINGLELINE | DT_NOPREFIX);
    if (previousFont) SelectObject(dc, previousFont);
    EndPaint(label, &paint);
}

LRESULT CALLBACK LabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(label, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        break;
    }
    case WM_ERASEBKGND:
        return 1;  // the parent's background is painted with the text, without flicker
    case WM_PAINT:
        Paint(label);
        return 0;
    case WM_SETFONT:
        SetWindowLongPtrW(label, kFontSlot, static_cast<LONG_PTR>(wParam));
        if (LOWORD(lParam)) InvalidateRect(label, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return GetWindowLongPtrW(label, kFontSlot);
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcW(label, message, wParam, lParam);
        InvalidateRect(label, nullptr, FALSE);
        return result;
    }
    }
    return DefWindowProcW(label, message, wParam, lParam);
}

}  // namespace

bool RegisterTransparentLabel(HINSTANCE instance) {
    WNDCLASSEXW windowClass = {};
    if (GetClassInfoExW(instance, kTransparentLabelClass, &windowClass)) return true;
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = LabelProc;
    windowClass.cbWndExtra = sizeof(LONG_PTR);
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kTransparentLabelClass;
    return RegisterClassExW(&windowClass) != 0;
}
