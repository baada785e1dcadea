#pragma once

#include "MessagePreTranslation.h"

// Handles the messages waiting in this thread's queue as the message loop would
// (pre-translation when one is given, translation, dispatch to their windows), one at a time,
// until the queue is empty or the next message is WM_QUIT. A WM_QUIT stays in the queue for
// the message loop, and so does what is behind it.
void ProcessPendingMessages(const MessagePreTranslation& preTranslate);
