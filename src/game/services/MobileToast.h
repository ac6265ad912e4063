#pragma once

#include <string>

namespace courier {

class MobileToast {
public:
    /// Shows the phone's own short message. Where there is no phone, or anything fails, it shows nothing.
    static void Show(const std::string& message, bool isLong);
};

}  // namespace courier
