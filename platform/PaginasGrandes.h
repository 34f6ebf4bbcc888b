#pragma once

#include <optional>
#include <string>

// A long calculation touches hundreds of megabytes of year-long series; taken 4 KB at a
// time, the page faults and TLB misses cost a large share of the run. The C library's allocator
// asks for transparent huge pages when its "glibc.malloc.hugetlb" tunable is 1, but it reads
// tunables only at start-up: the process restarts itself once with the setting.

// The GLIBC_TUNABLES value that adds the huge-page setting to `actual` (null when unset),
// or nothing when `actual` already says how to use huge pages (a run told
// "glibc.malloc.hugetlb=0" keeps ordinary pages and is not restarted).
std::optional<std::string> tunablesConPaginasGrandes(const char* actual);

// Restarts this program with `argv` and the huge-page setting; returns only when there is
// nothing to change or the restart failed, and the run goes on as it is.
void reiniciarConPaginasGrandes(char** argv);
