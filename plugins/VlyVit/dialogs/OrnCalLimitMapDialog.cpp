/*
 * Puts the map dialog on one limit map of a channel and merges the two inputs chosen there into
 * the channel's record.
 */
#include "VlyVit/dialogs/OrnCalLimitMapDialog.h"

#include <utility>

#include "VlyVit/resource.h"

namespace tarvic::vit {
namespace {

constexpr MapDialogForm kForm{.layout = IDD_MAP, .vertical = IDC_MAP_VERTICAL, .horizontal = IDC_MAP_HORIZONTAL};

}  // namespace

COrnCalLimitMapDialog::COrnCalLimitMapDialog(CHost& host, std::wstring title, const VariableRules& rules, Table record,
                                             const SpeedChannel& channel, LimitMapWords map)
    : COrnCalMapDialog(host, kForm, std::move(title), rules, std::move(record), ScaleInput::Stored(map.vertical),
                       ScaleInput::Stored(map.horizontal)),
      channel_(channel),
      map_(map) {}

Table COrnCalLimitMapDialog::Edited() const {
    const Table chosen = COrnCalMapDialog::Edited();
    // Without a format the channel's own words are not used, and the dialog's table becomes the
    // base.
    Table record = channel_.HasFormat() ? channel_.config.words : chosen;
    record.SetHeader(SpeedChannelRecord::kHeader);
    // Only these two longs come from the dialog; the other words stay as the base has them.
    for (const size_t input : {map_.vertical, map_.horizontal}) record.SetLong(input, chosen.Long(input));
    return record;
}

}  // namespace tarvic::vit
