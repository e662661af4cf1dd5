// The complementary commands sample: the anti-lag is cut by water temperature and engine speed, the lambda control by
// throttle alone, and the slip control's freeze is not activated. In the faulty one the lambda control's map has an
// input that the ECU does not know.
#pragma once

#include <string>

#include "standin/samples/Samples.h"

namespace tarvic::standin::cmp {

struct CommandNames {
    explicit CommandNames(const std::string& code)
        : table("TAB_CMP_" + code),
          stateText("ETAT_" + table),
          pilotMap("MAP_CMP_" + code),
          output("OUT_CMP_" + code),
          setting("SET_" + pilotMap) {}

    std::string table;
    std::string stateText;
    std::string pilotMap;
    std::string output;
    std::string setting;
};

inline constexpr const char* kDescriptor = "DSC_COMPLEMENTARY";
inline const CommandNames kAntiLag("ANTILAG");
inline const CommandNames kLambda("LAMBDA");
inline const CommandNames kSlip("SLIP");

inline constexpr VariableId kUnknownInput = 0x1'7777;

Words CommandTable(VariableId vertical, VariableId horizontal);

}  // namespace tarvic::standin::cmp
