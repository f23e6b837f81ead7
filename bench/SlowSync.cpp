// A slow disk for measurements, loaded with LD_PRELOAD: every fsync and
// fdatasync of the process takes SLOW_SYNC_MS milliseconds longer.
#include <dlfcn.h>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {
void slowDown() {
    static const int ms = [] {
        const char* v = std::getenv("SLOW_SYNC_MS");
        return v ? std::atoi(v) : 500;
    }();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
template <class F>
F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" int fsync(int fd) {
    slowDown();
    static const auto next = real<int (*)(int)>("fsync");
    return next(fd);
}

extern "C" int fdatasync(int fd) {
    slowDown();
    static const auto next = real<int (*)(int)>("fdatasync");
    return next(fd);
}
