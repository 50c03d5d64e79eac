#pragma once

#include <functional>
#include <new>
#include <type_traits>

#include <sys/mman.h>

namespace gw {

/// Runs `body` in a child process and waits for it, so that each run of the game starts with fresh statics. Call it
/// before any thread has started. False if the child crashed or threw; what it threw is printed.
bool RunInOwnProcess(const std::function<void()>& body);

/// A plain value that such a child can write and its parent can read.
template <class T>
requires std::is_trivially_copyable_v<T>
class Shared {
public:
    explicit Shared(T initial = {}) {
        void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        value = new (memory) T(initial);
    }
    ~Shared() { munmap(value, sizeof(T)); }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    T& operator*() const { return *value; }
    T* operator->() const { return value; }

private:
    T* value;
};

}  // namespace gw
