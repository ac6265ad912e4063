/*
 * Passes a click on to the order phone manager, if there is one.
 */
#include "game/delivery/BikePhone3DClick.h"

#include "game/delivery/OrderPhoneManager.h"

namespace courier {

void BikePhone3DClick::OnClick(const Pointer&) {
    if (OrderPhoneManager::Instance) OrderPhoneManager::Instance->OnPhoneButtonClicked();
}

}  // namespace courier
