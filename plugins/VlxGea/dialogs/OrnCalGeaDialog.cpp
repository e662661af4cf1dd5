/*
 * Supplies the help texts for the setting dialog as a fixed table that links ranges of control ids
 * to strings. Labels and fields share a text, so help is the same for either.
 */
#include "VlxGea/dialogs/OrnCalGeaDialog.h"

#include <array>
#include <climits>

namespace tarvic::gea {
namespace {

// A single control is a range whose first and last ids are equal.
constexpr HelpTopic Topic(ControlId id, StringId text) { return {id, id, text}; }

// An entry with two different ids depends on the numbering in resource.h: a control numbered
// between them falls in the range too. The last entry spans every int and so overlaps all the
// others; a search that takes the first match needs it at the end.
constexpr std::array kTopics{
    Topic(IDC_GEAR_TABS, IDS_HELP_GEAR_TABS),
    Topic(IDC_GEAR_COUNT, IDS_HELP_GEAR_COUNT),
    Topic(IDC_GEAR_COUNT_LABEL, IDS_HELP_GEAR_COUNT),
    Topic(IDC_GEAR_NAME, IDS_HELP_GEAR_NAME),
    Topic(IDC_GEAR_NAME_LABEL, IDS_HELP_GEAR_NAME),
    HelpTopic{IDC_LOW_VALUE, IDC_HIGH_VALUE, IDS_HELP_GEAR_LIMITS},
    Topic(IDC_LOW_LABEL, IDS_HELP_GEAR_LIMITS),
    Topic(IDC_HIGH_LABEL, IDS_HELP_GEAR_LIMITS),
    HelpTopic{IDC_LOW_SPIN, IDC_HIGH_SPIN, IDS_HELP_GEAR_LIMITS},
    HelpTopic{IDC_RECORD, IDC_RECORD_LABEL, IDS_HELP_RECORD},

    Topic(IDC_UPSHIFT_RPM, IDS_HELP_UPSHIFT_RPM),
    Topic(IDC_UPSHIFT_RPM_LABEL, IDS_HELP_UPSHIFT_RPM),
    Topic(IDC_UPSHIFT_THROTTLE, IDS_HELP_UPSHIFT_THROTTLE),
    Topic(IDC_UPSHIFT_THROTTLE_LABEL, IDS_HELP_UPSHIFT_THROTTLE),
    Topic(IDC_DOWNSHIFT_RPM, IDS_HELP_DOWNSHIFT_RPM),
    Topic(IDC_DOWNSHIFT_RPM_LABEL, IDS_HELP_DOWNSHIFT_RPM),
    HelpTopic{IDC_BLANKING, IDC_BLANKING_LABEL, IDS_HELP_BLANKING},

    HelpTopic{IDC_SWITCH_TYPE, IDC_SWITCH_HINT, IDS_HELP_SWITCH_TYPE},
    HelpTopic{IDC_UP_GROUP, IDC_UP_LABEL, IDS_HELP_UP_LEVEL},
    HelpTopic{IDC_DOWN_GROUP, IDC_DOWN_LABEL, IDS_HELP_DOWN_LEVEL},

    HelpTopic{INT_MIN, INT_MAX, IDS_HELP_GENERAL},
};

}  // namespace

std::span<const HelpTopic> COrnCalGeaDialog::HelpTopics() const { return kTopics; }

}  // namespace tarvic::gea
