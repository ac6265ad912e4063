#pragma once

#include <cstdint>
#include <string>

namespace courier {

/// The machine the game runs on, as a World system. It starts with the operating system's figures.
class Device {
public:
    /// In bytes. There is no garbage collector: the heap is the allocator's, and the collection count stays 0.
    struct MemoryUse {
        int64_t allocated = 0, reserved = 0;
        int64_t heapSize = 0, heapUsed = 0;
        int collections = 0;
    };

    Device();
    virtual ~Device() = default;

    std::string model, operatingSystem;
    int processorCount = 1;
    int memoryMb = 0;

    virtual MemoryUse MeasureMemory() const;
};

}  // namespace courier
