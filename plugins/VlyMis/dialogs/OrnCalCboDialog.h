#pragma once

#include <array>
#include <optional>
#include <string>

#include "VlyMis/CoilMap.h"
#include "tables/HostTable.h"
#include "ui/Controls.h"

namespace tarvic::mis {

class CMisMachine;

// Takes the coil's loading times and writes the map that follows from them, for the user to accept in the host's map
// editor. It ends with OK only when the host holds an accepted map.
class COrnCalCboDialog final : public CDialog {
public:
    COrnCalCboDialog(CMisMachine& machine, std::wstring title, HostTable map, const CoilLoading& loading);

private:
    void OnInitDialog() override;
    void OnOK() override;
    std::span<const HelpTopic> HelpTopics() const override;

    std::optional<IgnitionLayout> CheckedLayout() const;
    // Nothing after a message about what is wrong.
    std::optional<CoilLoading> ReadLoading();
    // A failure closes the dialog.
    bool Write(const Table& map);
    bool EditInHost();

    CMisMachine& machine_;
    HostTable unedited_;
    CoilLoading initial_;

    std::array<CButton, 3> layouts_;  // in the order of IgnitionLayout
    CEdit cylinders_;
    std::array<CEdit, kVoltages.size()> times_;
};

}  // namespace tarvic::mis
