/*
 * Renders the recorded calls as text: KindName turns Invoke's wFlags into a label, and Lines joins
 * each call's member, label, argument texts and any assigned value into one line.
 */
#include "CallLog.h"

#include <oleauto.h>

namespace {

std::wstring KindName(WORD flags) {
    // Zero marks an enumerator's Next, which gets no label; otherwise the names follow one space
    // and are joined by '|', so flags 3 give " method|get".
    if (flags == 0) return L"";
    std::wstring kind;
    const struct {
        WORD flag;
        const wchar_t* name;
    } kinds[] = {{DISPATCH_METHOD, L"method"},
                 {DISPATCH_PROPERTYGET, L"get"},
                 {DISPATCH_PROPERTYPUT, L"put"},
                 {DISPATCH_PROPERTYPUTREF, L"putref"}};
    for (const auto& k : kinds) {
        if ((flags & k.flag) == 0) continue;
        if (!kind.empty()) kind += L'|';
        kind += k.name;
    }
    return L" " + kind;
}

}  // namespace

std::vector<std::wstring> CallLog::Lines() const {
    std::vector<std::wstring> lines;
    for (const RecordedCall& call : calls_) {
        std::wstring line = call.member + KindName(call.flags) + L" (";
        for (size_t i = 0; i < call.args.size(); ++i) {
            if (i > 0) line += L", ";
            line += call.args[i];
        }
        line += L')';
        if (call.assigned) line += L" = " + call.assignedText;
        lines.push_back(line);
    }
    return lines;
}
