/*
 * Finds which maps got another input in an importation, restores the earlier inputs and words the
 * warning. NewInputs() compares the table from before with the imported one, and the public
 * methods split its result by whether the map's values came too. Nothing is written to the host
 * here; that is left to the caller.
 */
#include "VlyPmf/Importation.h"

#include "VlyPmf/resource.h"

namespace tarvic::pmf {
namespace {

// A text for each map alone, and the head and the tail of a list of both.
struct Wording {
    StringId differential;
    StringId integral;
    StringId head;
    StringId tail;
};

constexpr Wording kMapsModified{IDS_DIFFERENTIAL_MAP_MODIFIED, IDS_INTEGRAL_MAP_MODIFIED, IDS_MAPS_MODIFIED_HEAD,
                                IDS_MAPS_MODIFIED_TAIL};
constexpr Wording kMapsRefused{IDS_DIFFERENTIAL_MAP_REFUSED, IDS_INTEGRAL_MAP_REFUSED, IDS_MAPS_REFUSED_HEAD,
                               IDS_MAPS_REFUSED_TAIL};
constexpr Wording kInputsModified{IDS_DIFFERENTIAL_INPUT_MODIFIED, IDS_INTEGRAL_INPUT_MODIFIED,
                                  IDS_INPUTS_MODIFIED_HEAD, IDS_INPUTS_MODIFIED_TAIL};
constexpr Wording kInputsRefused{IDS_DIFFERENTIAL_INPUT_REFUSED, IDS_INTEGRAL_INPUT_REFUSED, IDS_INPUTS_REFUSED_HEAD,
                                 IDS_INPUTS_REFUSED_TAIL};

const Wording& WordingFor(Imported what, bool kept) {
    if (what == Imported::Maps) return kept ? kMapsModified : kMapsRefused;
    return kept ? kInputsModified : kInputsRefused;
}

// 0 for no explicit input, whatever its high half.
uint32_t ExplicitInput(const Table& table, PidMap map) {
    return HasExplicitInput(table, map) ? table.Long(InputWord(map)) : 0;
}

}  // namespace

PidMapSet Importation::NewInputs(const Table& imported) const {
    if (!tableNotified || !HoldsInputs(tableBefore) || !HoldsInputs(imported)) return {};
    PidMapSet changed;
    // Two different ways of storing no explicit input both count as 0, so going from one to the
    // other is no change.
    for (const PidMap map : kPidMaps) changed[map] = ExplicitInput(imported, map) != ExplicitInput(tableBefore, map);
    return changed;
}

Table Importation::WithInputsRestored(Table imported) const {
    const PidMapSet changed = ChangedInputs(imported);
    for (const PidMap map : kPidMaps) {
        // A map is marked only if both tables hold the inputs, so the words exist. The earlier
        // ones are copied as they were, even where they stand for no explicit input.
        if (changed[map]) imported.SetLong(InputWord(map), tableBefore.Long(InputWord(map)));
    }
    return imported;
}

std::wstring ImportationWarning(const CUi& ui, Imported what, bool kept, PidMapSet maps) {
    const Wording& wording = WordingFor(what, kept);
    // With one map in the set, its differential bit tells which. An empty set would be worded as
    // the integral map, so the caller must not pass one.
    if (!maps.all()) return ui.LoadResString(maps[kDifferential] ? wording.differential : wording.integral);

    std::wstring text = ui.LoadResString(wording.head);
    for (const StringId line : {IDS_DIFFERENTIAL_ITEM, IDS_INTEGRAL_ITEM, wording.tail}) {
        text += L'\n' + ui.LoadResString(line);
    }
    return text;
}

}  // namespace tarvic::pmf
