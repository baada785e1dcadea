#include "MessageLoop.h"

int RunMessageLoop(const MessagePreTranslation& preTranslate, MessageSource getMessage) {
    MSG message;
    for (;;) {
        // GetMessage's BOOL is three-valued: a message, WM_QUIT (0) or a failure (-1).
        const BOOL got = getMessage(&message, nullptr, 0, 0);
        if (got == -1) return kMessageLoopFailed;
        if (got == 0) return static_cast<int>(message.wParam);
        if (preTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
