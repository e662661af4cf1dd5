/*
 * Ties check boxes to single bits of the shared flags word and enables them by what the ECU, the
 * switch and the throttle allow. Both pages refresh when they become active, because settings made
 * elsewhere decide which boxes are available.
 */
#include "VlxGea/dialogs/InterventionPages.h"

#include <utility>

namespace tarvic::gea {

CFlagBox::CFlagBox(CDialog& page, ControlId id, GearTable& gears, uint16_t flag, std::function<void()> onChanged)
    : gears_(gears), flag_(flag), box_(page, id, [this, onChanged = std::move(onChanged)] {
          // The flag is stored before the callback runs, since RefreshChecks reads the flags
          // again.
          gears_.Set(flag_, box_.IsChecked());
          if (onChanged) onChanged();
      }) {}

void CFlagBox::Refresh(bool available) {
    box_.Enable(available);
    // Only the mark changes here; the flag stays in the table.
    box_.SetChecked(available && gears_.HasAny(flag_));
}

COrnCalGeaPAll::COrnCalGeaPAll(CGeaSettingDialog& owner)
    : CGeaPage(owner, IDD_UPSHIFT),
      cut_(*this, IDC_UPSHIFT_CUT, gears_, kUpshiftCut, [this] { RefreshChecks(); }),
      advance_(*this, IDC_UPSHIFT_ADVANCE, gears_, kUpshiftAdvance, [this] { RefreshChecks(); }),
      wholeTime_(*this, IDC_WHOLE_TIME, gears_, kWholeTime) {}

void COrnCalGeaPAll::RefreshChecks() {
    // With the last upshift intervention cleared, this flag goes too, so ticking one again does
    // not bring it back.
    if (!gears_.HasTimedUpshift()) gears_.Set(kWholeTime, false);
    cut_.Refresh(gearbox_.Allows(kUpshiftCut));
    advance_.Refresh(gearbox_.Allows(kUpshiftAdvance));
    // A stored intervention that the ECU doesn't allow does not count here.
    const bool intervenes = gears_.HasAny(kUpshiftInterventions & gearbox_.allowedFlags);
    wholeTime_.Refresh(gearbox_.Allows(kWholeTime) && intervenes && gears_.HasTimedUpshift());
}

COrnCalGeaPThr::COrnCalGeaPThr(CGeaSettingDialog& owner)
    : CGeaPage(owner, IDD_DOWNSHIFT),
      cut_(*this, IDC_DOWNSHIFT_CUT, gears_, kDownshiftCut),
      blip_(*this, IDC_DOWNSHIFT_BLIP, gears_, kDownshiftBlip) {}

void COrnCalGeaPThr::RefreshChecks() {
    const bool signalsDownshifts = gears_.HasAny(kAnalogSwitch);
    cut_.Refresh(signalsDownshifts && gearbox_.Allows(kDownshiftCut));
    blip_.Refresh(signalsDownshifts && gearbox_.Allows(kDownshiftBlip) && gearbox_.motorisedThrottle);
}

}  // namespace tarvic::gea
