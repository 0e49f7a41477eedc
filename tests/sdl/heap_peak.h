// The most heap memory a stretch of code held at once, above what was held
// when it began. Measured through the address sanitizer's allocation hooks,
// so only in the sanitizer build (the one the test command makes).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
extern "C" size_t __sanitizer_get_allocated_size(const volatile void* p);
#endif

class HeapPeak {
 public:
  HeapPeak() {
#if defined(__SANITIZE_ADDRESS__)
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
    measured_ = installed;
#endif
    start_ = Held().load();
    Peak().store(start_);
  }
  bool Measured() const { return measured_; }
  uint64_t Growth() const {
    const int64_t peak = Peak().load();
    return peak > start_ ? uint64_t(peak - start_) : 0;
  }

 private:
  static std::atomic<int64_t>& Held() {
    static std::atomic<int64_t> held{0};
    return held;
  }
  static std::atomic<int64_t>& Peak() {
    static std::atomic<int64_t> peak{0};
    return peak;
  }
#if defined(__SANITIZE_ADDRESS__)
  static void OnMalloc(const volatile void*, size_t size) {
    const int64_t now = Held().fetch_add(int64_t(size)) + int64_t(size);
    int64_t peak = Peak().load();
    while (now > peak && !Peak().compare_exchange_weak(peak, now)) {
    }
  }
  static void OnFree(const volatile void* p) { Held().fetch_sub(int64_t(__sanitizer_get_allocated_size(p))); }
#endif

  bool measured_ = false;
  int64_t start_ = 0;
};
