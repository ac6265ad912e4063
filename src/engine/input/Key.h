#pragma once

#include <string_view>

namespace courier {

/// The keys that mean something to the game. Any further key is Other.
enum class Key {
    W,
    A,
    S,
    D,
    Up,
    Down,
    Left,
    Right,
    Space,
    LeftShift,
    RightShift,
    E,
    F,
    V,
    R,
    B,
    Tab,
    Return,
    Backspace,
    Escape,
    F9,
    Other,
    Count,
};

/// What is printed on a button that has this key.
std::string_view KeyLabel(Key key);

}  // namespace courier
