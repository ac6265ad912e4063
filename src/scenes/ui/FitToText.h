#pragma once

#include "engine/ui/Text.h"

namespace courier {

/// Keeps its node's rectangle as wide as a text that changes, plus a margin.
class FitToText : public Component {
public:
    Ref<Text> label;
    float margin = 24;  ///< On each side.

private:
    void OnEnable() override { OnLateFrame(); }

    void OnLateFrame() override {
        if (!label || label->text == fitted_) return;
        fitted_ = label->text;
        GetNode().GetOrAdd<UiRect>().size.x = label->PreferredWidth() + 2 * margin;
    }

    std::string fitted_;
};

}  // namespace courier
