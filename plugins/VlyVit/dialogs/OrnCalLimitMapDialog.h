#pragma once

#include <string>

#include "VlyVit/SpeedChannel.h"
#include "dialogs/OrnCalMapDialog.h"

namespace tarvic::vit {

// Chooses the scale inputs of one of a channel's two limit maps.
class COrnCalLimitMapDialog final : public COrnCalMapDialog {
public:
    // `record` is the channel's, of the right length. The channel must outlive the dialog.
    COrnCalLimitMapDialog(CHost& host, std::wstring title, const VariableRules& rules, Table record,
                          const SpeedChannel& channel, LimitMapWords map);

    // The chosen inputs in the record as it is by now: a watched variable may have changed it under the dialog.
    Table Edited() const;

private:
    const SpeedChannel& channel_;
    LimitMapWords map_;
};

}  // namespace tarvic::vit
