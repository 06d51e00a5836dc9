// SPDX-License-Identifier: MIT
#include "allocated_bytes.h"

#include <pthread.h>

#include <atomic>

namespace {

std::atomic<bool> counting{false};
pthread_t countingThread;
std::size_t counted = 0;

void count(std::size_t bytes) {
    if (counting.load(std::memory_order_acquire) && pthread_equal(pthread_self(), countingThread)) {
        counted += bytes;
    }
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)

// AddressSanitizer owns the allocator, and tells hooks of its own of every allocation.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void *,
                                                                            std::size_t),
                                                         void (*freeHook)(const volatile void *));

namespace {
[[maybe_unused]] const int hooked = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void *, std::size_t bytes) { count(bytes); }, [](const volatile void *) {});
} // namespace

#else

// glibc's own allocator, under the names it exports for programs that wrap it: the program's
// libraries, Qt's and the C++ run time's, allocate through these wrappers.
extern "C" void *__libc_malloc(std::size_t size);
extern "C" void *__libc_calloc(std::size_t count, std::size_t size);
extern "C" void *__libc_realloc(void *pointer, std::size_t size);

extern "C" void *malloc(std::size_t size) {
    count(size);
    return __libc_malloc(size);
}

extern "C" void *calloc(std::size_t number, std::size_t size) {
    count(number * size);
    return __libc_calloc(number, size);
}

extern "C" void *realloc(void *pointer, std::size_t size) {
    count(size);
    return __libc_realloc(pointer, size);
}

#endif

std::size_t bytesAllocatedDuring(const std::function<void()> &action) {
    counted = 0;
    countingThread = pthread_self();
    counting.store(true, std::memory_order_release);
    action();
    counting.store(false, std::memory_order_release);
    return counted;
}
