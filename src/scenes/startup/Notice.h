#pragma once

#include <string>

#include "engine/core/Component.h"

namespace courier {

/// A line at the top of the screen that shows for a moment, in real time, and takes no fingers.
class Notice : public Component {
public:
    Ref<Node> plate;
    float seconds = 3;

    /// Starts its time afresh if it is showing.
    void Show();

private:
    Routine Linger();

    RoutineHandle lingering_;
};

Notice& AddNotice(Node& canvas, std::string symbol, std::string text);

}  // namespace courier
