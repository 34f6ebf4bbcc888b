#pragma once

#include <cstddef>

// A long calculation touches hundreds of megabytes of year-long series; taken 4 KB at a
// time, the page faults and TLB misses cost a large share of the run. The heap is grown once
// by `reserva` bytes of address space (no memory is touched) and that range is marked for
// transparent huge pages; arrays below the allocator's largest mapping threshold come from
// the heap, and the heap is never given back during the run, so the range stays marked.
// Does nothing when GLIBC_TUNABLES already says how the allocator uses huge pages
// ("glibc.malloc.hugetlb"), when the range cannot be had, or when the heap is not glibc's
// (see kMontonDeGlibc). Returns whether it was marked.
bool reservarMontonConPaginasGrandes(std::size_t reserva);

// Whether arrays come from glibc's heap. A build with the address sanitizer has that tool's
// own allocator, which mallopt does not reach and which maps every large block apart.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kMontonDeGlibc = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kMontonDeGlibc = false;
#else
inline constexpr bool kMontonDeGlibc = true;
#endif
#else
inline constexpr bool kMontonDeGlibc = true;
#endif

// Address space a program that opens projects marks: a project of 4,000 spaces with its
// texts, model and written files stays well within it.
inline constexpr std::size_t kReservaMontonProyecto = std::size_t(512) << 20;
