/*
 * Gathers the machine's figures once, at construction, and measures memory afresh on each
 * MeasureMemory call.
 */
#include "platform/Device.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

namespace courier {

Device::Device() {
    utsname system{};
    uname(&system);
    operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), model);
    // Without a readable product name the model is the architecture from uname, such as x86_64.
    if (model.empty()) model = system.machine;
    processorCount = int(sysconf(_SC_NPROCESSORS_ONLN));
    // Multiplied in 64 bits before the shift: 4194304 pages of 4096 bytes give 16384.
    memoryMb = int(int64_t(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) >> 20);
}

Device::MemoryUse Device::MeasureMemory() const {
    int64_t mappedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    const struct mallinfo2 heap = mallinfo2();
    const int64_t resident = residentPages * sysconf(_SC_PAGESIZE);
    // The arena leaves out blocks mapped on their own, so hblkhd is added to both heap figures.
    const auto heapSize = int64_t(heap.arena + heap.hblkhd);
    return {.allocated = resident,
            .reserved = std::max(resident, heapSize),
            .heapSize = heapSize,
            .heapUsed = int64_t(heap.uordblks + heap.hblkhd)};
}

}  // namespace courier
