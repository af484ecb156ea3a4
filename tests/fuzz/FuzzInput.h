// Helpers shared by the fuzz targets.
#pragma once

#include "support/TextFixtures.h"
#include "toolkit/TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline std::u16string AsUtf16(const std::uint8_t* data, std::size_t size) {
    return DecodeUtf16(std::span<const std::uint8_t>(data, size), false);
}

inline void FuzzCheck(bool condition) {
    if (!condition) {
        // __builtin_trap ends the process at once, so the fuzzer records the failed check as a
        // crash together with its input.
        __builtin_trap();
    }
}
