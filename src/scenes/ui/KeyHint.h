#pragma once

#include "engine/input/Input.h"

namespace courier {

/// Shows one node until a key has been used, and another from then on. Either may be missing.
class KeyHint : public Component {
public:
    Ref<Node> forFingers, forKeyboard;

private:
    void OnEnable() override { OnFrame(); }

    void OnFrame() override {
        const bool keyboard = GetWorld().Use<Input>().KeyboardUsed();
        SetActive(forFingers, !keyboard);
        SetActive(forKeyboard, keyboard);
        if (keyboard) SetEnabled(false);
    }
};

}  // namespace courier
