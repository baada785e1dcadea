#pragma once

// The program's one kind of message: caption "信息：", OK only, task-modal, no owner.
void ShowInformationBox(const wchar_t* message);
