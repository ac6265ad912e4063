#pragma once

#include <filesystem>

namespace courier {

/// Makes the data folder if need be, and keeps other games out of it while this object, or the process, lives.
class FolderLock {
public:
    /// Throws std::runtime_error if another game holds the folder. A folder that cannot be made is not an error.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

}  // namespace courier
