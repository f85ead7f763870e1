#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lives, no file can be written past its first byte.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit full{1, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_limit); }

private:
    rlimit _limit{};
};
