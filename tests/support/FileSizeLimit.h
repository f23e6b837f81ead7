#pragma once
// A limit on the size of the files this process writes, as a full disk sets
// one: a write past it fails (SIGXFSZ is ignored) until lift() or the end of
// the scope.
#include <csignal>
#include <sys/resource.h>

class FileSizeLimit {
public:
    FileSizeLimit() {
        std::signal(SIGXFSZ, SIG_IGN);
        known_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // The present limit could be read (and so put back).
    bool known() const { return known_; }
    // Files may grow to bytes from now on; false when that could not be set.
    bool set(rlim_t bytes) {
        if (!known_) return false;
        rlimit small = saved_;
        small.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
        return set_;
    }
    void lift() {
        if (set_) setrlimit(RLIMIT_FSIZE, &saved_);
        set_ = false;
    }

private:
    rlimit saved_{};
    bool known_ = false;
    bool set_ = false;
};
