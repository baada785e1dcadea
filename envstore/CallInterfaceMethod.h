#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// One optional 32-bit argument of an interface call.
using CallWord = std::optional<std::uint32_t>;

// A pointer passed as an argument word.
inline CallWord PointerWord(const void* pointer) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

// The words that an interface call passes: the interface pointer, then the given arguments
// in order up to the first omitted one; an argument after an omitted one is ignored.
struct CallWords {
    std::array<std::uint32_t, 11> words{};
    std::size_t count = 0;
};

CallWords CollectCallWords(std::uint32_t iface, const std::array<CallWord, 10>& arguments);

// Calls method number methodIndex (counted from 0) of the COM interface iface as a 32-bit
// stdcall method with the words above, and returns the method's 32-bit result.
// E_POINTER for a null interface and E_INVALIDARG for a negative index, without a call.
std::int32_t CallInterfaceMethod(void* iface, int methodIndex, CallWord a1 = {}, CallWord a2 = {},
                                 CallWord a3 = {}, CallWord a4 = {}, CallWord a5 = {},
                                 CallWord a6 = {}, CallWord a7 = {}, CallWord a8 = {},
                                 CallWord a9 = {}, CallWord a10 = {});
