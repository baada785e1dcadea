#include "CallInterfaceMethod.h"

#include <windows.h>

#include <utility>

static_assert(sizeof(void*) == sizeof(std::uint32_t), "interface calls pass 32-bit words");

namespace {

template <std::size_t>
using Word = std::uint32_t;

// Calls the method as a stdcall function of exactly as many words as the list holds, so the
// compiler pushes them from the last to the first and the callee removes them. No machine
// code is made at run time, so nothing has to be executed from data pages.
template <std::size_t... I>
std::int32_t CallWith(void* method, const CallWords& list, std::index_sequence<I...>) {
    using Method = std::int32_t(__stdcall*)(Word<I>...);
    return reinterpret_cast<Method>(method)(list.words[I]...);
}

}  // namespace

CallWords CollectCallWords(std::uint32_t iface, const std::array<CallWord, 10>& arguments) {
    CallWords list;
    list.words[list.count++] = iface;
    for (const CallWord& argument : arguments) {
        if (!argument) break;
        list.words[list.count++] = *argument;
    }
    return list;
}

std::int32_t CallInterfaceMethod(void* iface, int methodIndex, CallWord a1, CallWord a2,
                                 CallWord a3, CallWord a4, CallWord a5, CallWord a6, CallWord a7,
                                 CallWord a8, CallWord a9, CallWord a10) {
    if (iface == nullptr) return E_POINTER;
    if (methodIndex < 0) return E_INVALIDARG;
    const CallWords list = CollectCallWords(reinterpret_cast<std::uintptr_t>(iface),
                                            {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10});
    void* const* table = *static_cast<void* const* const*>(iface);
    void* method = table[methodIndex];
    switch (list.count) {
    case 1: return CallWith(method, list, std::make_index_sequence<1>{});
    case 2: return CallWith(method, list, std::make_index_sequence<2>{});
    case 3: return CallWith(method, list, std::make_index_sequence<3>{});
    case 4: return CallWith(method, list, std::make_index_sequence<4>{});
    case 5: return CallWith(method, list, std::make_index_sequence<5>{});
    case 6: return CallWith(method, list, std::make_index_sequence<6>{});
    case 7: return CallWith(method, list, std::make_index_sequence<7>{});
    case 8: return CallWith(method, list, std::make_index_sequence<8>{});
    case 9: return CallWith(method, list, std::make_index_sequence<9>{});
    case 10: return CallWith(method, list, std::make_index_sequence<10>{});
    default: return CallWith(method, list, std::make_index_sequence<11>{});  // 11 words
    }
}
