#pragma once

namespace courier {

/// Builds the bare town and looks along its streets; then does the same with four times the blocks.
void MeasureTownViews();

}  // namespace courier
