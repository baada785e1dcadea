#include "PendingMessages.h"

void ProcessPendingMessages(const MessagePreTranslation& preTranslate) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE) && message.message != WM_QUIT) {
        // Takes the message just looked at: the first one of its kind in the queue.
        if (!PeekMessageA(&message, nullptr, message.message, message.message, PM_REMOVE)) return;
        if (preTranslate && preTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}
