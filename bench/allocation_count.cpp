// Stand-ins for malloc, calloc, realloc, the aligned allocations and operator new: defined in the executable, they
// come before the C library's for every caller, count by the caller's return address, then allocate with glibc's own.
#include "allocation_count.h"

#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<long> inside{0}, outside{0};
std::uintptr_t insideStart = 0, insideEnd = 0;  // the inside object's loaded segments, from the first to the last
const char* insideName = "";

void count(const void* caller) {
    if (!counting.load(std::memory_order_relaxed)) return;
    const auto at = reinterpret_cast<std::uintptr_t>(caller);
    ++(insideStart <= at && at < insideEnd ? inside : outside);
}

// The object whose base the loader gives: the span of its loaded segments.
int findSegments(dl_phdr_info* info, std::size_t, void* base) {
    if (reinterpret_cast<void*>(info->dlpi_addr) != base) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) continue;
        const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr, end = start + segment.p_memsz;
        if (insideStart == 0 || start < insideStart) insideStart = start;
        if (end > insideEnd) insideEnd = end;
    }
    insideName = info->dlpi_name;
    return 1;
}

void* counted(void* block, const void* caller) {
    count(caller);
    return block;
}

void* newBlock(std::size_t size, const void* caller) {
    if (void* block = counted(__libc_malloc(size == 0 ? 1 : size), caller)) return block;
    throw std::bad_alloc();
}

}  // namespace

void countAllocationsOf(const void* function) {
    Dl_info info{};
    if (dladdr(function, &info) != 0) dl_iterate_phdr(findSegments, info.dli_fbase);
}

const char* insideObjectName() { return insideName; }

void startCountingAllocations() {
    inside = 0;
    outside = 0;
    counting = true;
}

AllocationCount stopCountingAllocations() {
    counting = false;
    return {inside, outside};
}

extern "C" void* malloc(std::size_t size) noexcept { return counted(__libc_malloc(size), __builtin_return_address(0)); }

extern "C" void* calloc(std::size_t n, std::size_t size) noexcept {
    return counted(__libc_calloc(n, size), __builtin_return_address(0));
}

extern "C" void* realloc(void* block, std::size_t size) noexcept {
    return counted(__libc_realloc(block, size), __builtin_return_address(0));
}

extern "C" void* memalign(std::size_t alignment, std::size_t size) noexcept {
    return counted(__libc_memalign(alignment, size), __builtin_return_address(0));
}

extern "C" void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return counted(__libc_memalign(alignment, size), __builtin_return_address(0));
}

extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    *block = counted(__libc_memalign(alignment, size), __builtin_return_address(0));
    return *block ? 0 : ENOMEM;
}

// operator new counts the code that wrote the new, not the C++ library that would call malloc for it.
void* operator new(std::size_t size) { return newBlock(size, __builtin_return_address(0)); }
void* operator new[](std::size_t size) { return newBlock(size, __builtin_return_address(0)); }
