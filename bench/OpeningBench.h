#pragma once

namespace tarvic::standin {

// One for each sample, which is why they cannot register themselves before main.
void RegisterOpeningBenchmarks();

}  // namespace tarvic::standin
