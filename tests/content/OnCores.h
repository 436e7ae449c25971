#pragma once
// Running a function on a thread kept to the first `cores` CPUs the test may run on (Linux),
// as a process in a CPU set or under taskset runs: what it returns, or nothing when the
// machine has fewer cores or the limit cannot be set.

#include <sched.h>

#include <optional>
#include <thread>

namespace nb::testing {

template <class F>
auto OnCores(int cores, F f) -> std::optional<decltype(f())> {
    std::optional<decltype(f())> result;
    std::thread thread([&] {
        cpu_set_t allowed, set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
        int taken = 0;
        for (int cpu = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
            if (!CPU_ISSET(cpu, &allowed)) continue;
            CPU_SET(cpu, &set);
            ++taken;
        }
        // The limit holds for this thread only; the test's own threads keep theirs.
        if (taken < cores || sched_setaffinity(0, sizeof set, &set) != 0) return;
        result = f();
    });
    thread.join();
    return result;
}

}  // namespace nb::testing
