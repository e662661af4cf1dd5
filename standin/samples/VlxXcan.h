// The auxiliary CAN sample: on a 500 kbit bus the ECU emits two frames for a data logger, and receives the front wheel
// speeds from the ABS and the exhaust temperature from a thermocouple box. The faulty one emits too often, and receives
// into a variable that is not meant for it. The ECU allows 29-bit identifiers; commands swap it for one that does not.
#pragma once

#include <vector>

#include "standin/samples/Samples.h"

namespace tarvic::standin::xcan {

inline constexpr const char* kDescriptor = "DSC_AUXCAN";
inline constexpr const char* kTableA = "TAB_AUXCAN";
inline constexpr const char* kTableB = "TAB_AUXCAN_VALUES";
inline constexpr const char* kSetting = "SET_AUXCAN";

inline constexpr int kPairs = 4;
inline std::string Reception(int pair) { return Printf("XCANIN_%X", pair); }
inline std::string InitValue(int pair) { return Printf("XCANINIT_%X", pair); }

enum DescriptorInt { kMostFramesInt = 3, kBusTypesInt, kMaskTypeInt };
enum MaskType : uint16_t { kNoMasks = 0, kLongMasks = 0x2000, kTwoFilters = 0x4000, kShortMasks = 0x8000 };
enum BusType : uint16_t { kBusOff = 0, kVentel = 0x0200, k500Kbits = 0x2000, k1Mbit = 0x4000, kOrdane = 0x8000 };
enum Direction { kReceive, kEmit };
// Marks a 29-bit identifier.
inline constexpr uint32_t kExtended = 0x8000'0000;

struct FrameVariable {
    VariableId id = kNoVariable;
    uint16_t bytes = 0x0100;  // the MSB's position, then the LSB's
    uint16_t value = 0;
};

struct Frame {
    Direction direction;
    uint32_t identifier;
    uint16_t period;
    std::vector<FrameVariable> variables;
};

// Table A. Masks for single frames follow from the frames; the words of two filters have to be given.
Words ConfigWords(uint16_t maskType, uint16_t busType, const std::vector<Frame>& frames,
                  const Words& filters = {0, 0, 0, 0});

// Gives the ECU another mask type, and the sample's configuration to suit it. Sends no notice.
void SetMaskType(CEcu& ecu, uint16_t maskType, Condition condition = Condition::Sound);

}  // namespace tarvic::standin::xcan
