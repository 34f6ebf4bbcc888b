#pragma once

// A full disk for the length of a test's scope.
#include <sys/resource.h>

#include <csignal>

namespace prueba {

// While one lives, a write that makes a file pass `bytes` fails as on a full disk (a file
// size limit, with its signal ignored), whoever runs the test, root included.
class DiscoLleno {
public:
    explicit DiscoLleno(rlim_t bytes) {
        struct sigaction ignorar {};
        ignorar.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignorar, &senal_);
        getrlimit(RLIMIT_FSIZE, &limite_);
        rlimit limite = limite_;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~DiscoLleno() {
        setrlimit(RLIMIT_FSIZE, &limite_);
        sigaction(SIGXFSZ, &senal_, nullptr);
    }
    DiscoLleno(const DiscoLleno&) = delete;
    DiscoLleno& operator=(const DiscoLleno&) = delete;

private:
    struct sigaction senal_ {};
    rlimit limite_ {};
};

}  // namespace prueba
