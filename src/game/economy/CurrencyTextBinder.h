#pragma once

#include <string>

#include "engine/core/Component.h"

namespace courier {

class Text;

/// Shows the balance on a label, counting towards each new value.
class CurrencyTextBinder : public Component {
public:
    Ref<Text> moneyText;  ///< The node's own text unless set.
    std::string suffix = ".0 $";
    bool animate = true;
    float countDuration = 1;
    bool useUnscaledTime = true;

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(Attach()); }
    void OnDisable() override;

    Routine Attach();
    void OnMoneyChanged(int target);
    Routine CountTo(int target);
    void Show(int value);

    RoutineHandle countRoutine_;
    int displayedValue_ = 0;
};

}  // namespace courier
