#pragma once

#include <windows.h>

#include <string>
#include <vector>

// One call that reached the shell double: an Automation member through IDispatch::Invoke,
// or an enumerator's Next.
struct RecordedCall {
    std::wstring member;
    // Invoke's wFlags; 0 for an enumerator's Next.
    WORD flags = 0;
    LCID locale = 0;
    // Positional arguments, first to last, as they arrived: their types and their text
    // (empty when an argument does not convert to a string).
    std::vector<VARTYPE> argTypes;
    std::vector<std::wstring> args;
    // The value of a property write (the DISPID_PROPERTYPUT named argument).
    bool assigned = false;
    VARTYPE assignedType = VT_EMPTY;
    std::wstring assignedText;
    HRESULT result = S_OK;
};

// Every call on the double's objects, in the order they were made.
class CallLog {
public:
    void Add(RecordedCall call) { calls_.push_back(std::move(call)); }
    const std::vector<RecordedCall>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

    // One line per call, e.g. `Item put (Path) = C:\x` or `Next (1)`: the member, its kind
    // of call, its arguments and an assigned value.
    std::vector<std::wstring> Lines() const;

private:
    std::vector<RecordedCall> calls_;
};
