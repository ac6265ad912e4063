/*
 * Reports build-time settings and finds shipped data files relative to the running program.
 */
#include "platform/Installation.h"

namespace courier {

std::string_view ApplicationVersion() {
    return COURIER_VERSION;
}

bool BuiltForDevelopment() {
    return COURIER_DEVELOPMENT;
}

std::filesystem::path DataFile(std::string_view name) {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto installed = (program.parent_path() / COURIER_INSTALLED_DATA).lexically_normal();
    // With an error code, is_directory gives false instead of throwing, so a missing folder
    // selects the source data.
    return (std::filesystem::is_directory(installed, error) ? installed : COURIER_SOURCE_DATA) / name;
}

}  // namespace courier
