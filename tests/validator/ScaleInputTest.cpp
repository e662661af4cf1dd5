// A dialog that chooses a map's scale inputs stores an input that the host cannot name as no input when it opens. Its
// OK does that again to the table as the host holds it then: an unnamed id that the host has put there meanwhile is not
// written back, while a variable that it names is kept.
#include "base/Bits.h"
#include "standin/samples/VldPid.h"
#include "standin/samples/VlxCmp.h"
#include "standin/samples/VlxGea.h"
#include "standin/samples/VlyLim.h"
#include "standin/samples/VlyPmf.h"
#include "standin/samples/VlyVit.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin {
namespace {

// An id that names no variable of any sample.
constexpr VariableId kUnnamed = 0x0007'6666;

struct InputCase {
    const char* plugin;
    std::string action;
    std::string table;
    size_t word;          // where the input's id is stored
    ControlId other;      // the list of the dialog's other input, if it has one
    bool unnamedIsSpeed;  // an explicit input, named or not, is stored as the engine speed
};

// The rows of the plug-ins that this build has.
std::vector<InputCase> Cases() {
    std::vector<InputCase> cases;
#ifdef TARVIC_WITH_VlxGea
    cases.push_back({"VlxGea", gea::ScalesOf(gea::kAdvance), gea::kGears, 19, 1070, false});
#endif
#ifdef TARVIC_WITH_VlyLim
    cases.push_back({"VlyLim", lim::ScalesOf(lim::kPermissionMap), lim::kTable, 19, 1067, false});
    cases.push_back({"VlyLim", lim::ScalesOf(lim::kCutoffMap), lim::kTable, 17, 0, false});
#endif
#ifdef TARVIC_WITH_VlxCmp
    cases.push_back({"VlxCmp", cmp::kAntiLag.setting, cmp::kAntiLag.table, 4, 1023, false});
#endif
#ifdef TARVIC_WITH_VlyVit
    cases.push_back({"VlyVit", vit::ScalesOf(vit::kFront.maximumMap), vit::kFront.record, 10, 1023, false});
#endif
#ifdef TARVIC_WITH_VldPid
    const pid::Regulator first(0);
    cases.push_back({"VldPid", pid::SettingOf(first.maps[0]), first.record, 12, 1023, false});
    cases.push_back({"VldPid", pid::SettingOf(first.maps[4]), first.record, 24, 1022, false});
    cases.push_back({"VldPid", pid::SettingOf(first.record), first.record, 10, 0, false});
#endif
#ifdef TARVIC_WITH_VlyPmf
    cases.push_back({"VlyPmf", pmf::kDifferentialSetting, pmf::kTable, 4, 0, true});
#endif
    return cases;
}

Words Halves(VariableId id) { return {LowHalf(id), HighHalf(id)}; }

class ScaleInput : public HostTest {};

TEST_F(ScaleInput, OkStoresAnInputThatTheHostPutUnderTheDialogAsTheOpeningWould) {
    for (const InputCase& c : Cases()) {
        for (const bool named : {false, true}) {
            for (const bool notified : {true, false}) {
                for (const bool otherChanged : {false, true}) {
                    if (otherChanged && !c.other) continue;
                    SCOPED_TRACE(c.action + (named ? ", a named input" : ", an unnamed input") +
                                 (notified ? ", notified" : ", not notified") +
                                 (otherChanged ? ", the other input changed" : ""));
                    host.UnloadAll();
                    ExpectAllInOrder();
                    host.Load(c.plugin);
                    CEcu& ecu = host.Machine(kDocument);
                    InstallSample(ecu, c.plugin, Condition::Sound);
                    ecu.Open();
                    // The words that the OK wrote, before any check of the reset.
                    ecu.resetsEndedActions = false;
                    const VariableId put = named ? ecu.Id(kEngineSpeed) : kUnnamed;
                    std::string otherChoice;
                    user.InDialog([&](CForm& dialog) {
                        if (otherChanged) {
                            const NameList entries = dialog.Items(c.other);
                            ASSERT_GE(entries.size(), 2u);
                            otherChoice = entries[0] == dialog.Text(c.other) ? entries[1] : entries[0];
                            dialog.Choose(c.other, otherChoice);
                        }
                        ChangeTable(ecu, c.table, With(ecu[c.table].Table(), c.word, Halves(put)), notified);
                        dialog.Ok();
                    });

                    ecu.Start(c.action);

                    const Words& stored = ecu[c.table].Table();
                    const VariableId expected = named || c.unnamedIsSpeed ? ecu.Id(kEngineSpeed) : kNoVariable;
                    const Words expectedWords = expected == kNoVariable ? Words{0, 0xFFFF} : Halves(expected);
                    EXPECT_EQ(Words(stored.begin() + c.word, stored.begin() + c.word + 2), expectedWords);
                    ecu.Reset(c.action);
                    if (otherChanged) {
                        user.InDialog([&](CForm& dialog) {
                            EXPECT_EQ(dialog.Text(c.other), otherChoice) << "the user's change was lost";
                            dialog.Cancel();
                        });
                        ecu.Start(c.action);
                        ecu.Reset(c.action);
                    }
                    // What the host put there may not suit the map, but no input does.
                    if (!named) {
                        EXPECT_TRUE(ecu.Save());
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarvic::standin
