#pragma once

namespace tarvic::standin {

// Opens and saves each plug-in's sound and faulty sample, then all the sound ones together, and prints the reports and
// verdicts. False after a surprise.
bool CheckSamples();

}  // namespace tarvic::standin
