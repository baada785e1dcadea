#include "PendingMessages.h"

void ProcessPendingMessages(const MessagePreTranslation& preTranslate) {
    MSG message;
    // Wide, as the window's own loop: a character the ANSI code page lacks reaches a Unicode
    // window as it was typed.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) && message.message != WM_QUIT) {
        // Takes the message just looked at: the first one of its kind in the queue.
        if (!PeekMessageW(&message, nullptr, message.message, message.message, PM_REMOVE)) return;
        if (preTranslate && preTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
