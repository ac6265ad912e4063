#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "support/Stepping.h"

namespace courier {

/// Where that control is, if a finger could use it now.
inline std::optional<Rect> FindControl(World& world, std::string_view name) {
    for (const Ui::Control& control : world.Use<Ui>().UsableControls()) {
        if (control.name == name) return control.bounds;
    }
    return std::nullopt;
}

/// Taps the control and runs a moment. False if no finger could use it.
inline bool TapControl(World& world, std::string_view name) {
    const std::optional<Rect> bounds = FindControl(world, name);
    if (!bounds) return false;
    world.Use<Input>().FeedTouchDown(0, bounds->Center());
    world.Use<Input>().FeedTouchUp(0, bounds->Center());
    Advance(world, 0.1f);
    return true;
}

inline void TapKey(World& world, Key key) {
    world.Use<Input>().FeedKey(key, true);
    world.Use<Input>().FeedKey(key, false);
    Advance(world, 0.1f);
}

inline bool ShowsText(World& world, std::string_view part) {
    return std::ranges::any_of(world.Use<Ui>().VisibleTexts(),
                               [&](const std::string& text) { return text.find(part) != text.npos; });
}

}  // namespace courier
