#include "VlxGea/dialogs/OrnCliGeaDialog.h"

#include <array>

namespace tarvic::gea {

std::span<const HelpTopic> COrnCliGeaDialog::HelpTopics() const {
    static constexpr std::array kTopics{
        HelpTopic{IDC_CLI_GEAR_TABS, IDS_HELP_CLI_GEAR_TABS},
        HelpTopic{IDC_CLI_LOW_GROUP, IDC_CLI_HIGH_SLIDER, IDS_HELP_GEAR_LIMITS},
        HelpTopic{IDC_CLI_RECORD, IDC_CLI_RECORD_LABEL, IDS_HELP_RECORD},
        HelpTopic{IDC_CLI_UP_VALUE, IDC_CLI_UP_GROUP, IDS_HELP_UP_LEVEL},
        HelpTopic{IDC_CLI_DOWN_GROUP, IDC_CLI_DOWN_SPIN, IDS_HELP_DOWN_LEVEL},
        HelpTopic::ForAnyOther(IDS_HELP_CLI_GENERAL),
    };
    return kTopics;
}

}  // namespace tarvic::gea
