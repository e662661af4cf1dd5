#include "dialogs/OrnReport.h"
#include "host/Variables.h"
#include "machine/Platform.h"
#include "standin/headless/HeadlessPlatform.h"
#include "standin/host/Blocks.h"
#include "tables/DefinitionText.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin {
namespace {

// The framework's host layer on the sample engine, with the race switch's resources.
class HostLayer : public HostTest {
protected:
    HostLayer() {
        InstallEngine(ecu);
        ecu.Add({.name = "MAP", .value = MapWords({1}, {1}, [](size_t, size_t) { return 0; }), .isMap = true});
    }

    CEcu& ecu = host.Machine(kDocument);
    CHeadlessPlatform ui{"VlyRsw", host.Link()};
    // Is built from ui, and members are initialised in the order of their declaration, so it has
    // to stay below it.
    CHost calls{host.Link(), kDocument, ui};
};

TEST_F(HostLayer, AReplyThatFailsItsCheckIsAnInternalError) {
    const auto scalar = [&] { return calls.ReadVariableValue("X").has_value(); };
    const auto text = [&] { return calls.GetVariableLabel("X").has_value(); };
    const auto words = [&] { return calls.ReadVariableTable16("X").has_value(); };
    const auto ints = [&] { return calls.ReadVariableTable32("X").has_value(); };
    const auto range = [&] { return calls.GetVariableRange("X").has_value(); };
    const auto block = [&] { return calls.ReadVariableBlock("X").has_value(); };
    // Takes 0x10002 bytes, whose low 16 bits are the 2 in its first word. A size check cut to 16
    // bits would accept it.
    Words tooLong(0x8001);
    tooLong[0] = 2;
    // Each reply breaks one rule: the wrong kind, no bytes at all, an odd length for words, a size
    // that disagrees with the bytes sent (6 for the 4 of Words{6, 0}), 6 bytes for 32-bit entries,
    // or three numbers for a range.
    const std::pair<std::function<bool()>, Payload> cases[] = {
        {scalar, Payload::Array(Ints{1})},
        {scalar, {ActionBuffer::kScalar, ""}},
        {text, {3, "abc"}},
        {text, Payload::Scalar(0)},
        {words, {3, std::string("\3\0\0", 3)}},
        {words, Payload::Array(Words{6, 0})},
        {words, Payload::Array(tooLong)},
        {ints, Payload::Array(Words{6, 0, 0})},
        {ints, Payload::Array(Ints{4, 0})},
        {range, Payload::Array(Ints{0, 1, 2})},
        {block, {}},
    };
    for (const auto& [read, reply] : cases) {
        // The readers do not all use the same code, so all three are given the reply. The result
        // is kSuccess, which leaves the contents as the only reason to refuse.
        for (const uint32_t code : {0x40026, 0x40030, 0x40040}) host.Respond(code, "X", {kSuccess, reply});
        EXPECT_FALSE(read());
        EXPECT_THAT(user.TakeMessages(), ElementsAre(AboutMachine("Action canceled\nTarvic internal error")));
    }
}

TEST_F(HostLayer, TheErrorBoxNamesTheResult) {
    const std::pair<ActionResult, const char*> cases[] = {{1, "Dll data error"},      {2, "Dll target error"},
                                                          {3, "Dll action error"},    {4, "Acces rights too low"},
                                                          {5, "Dll transfert error"}, {6, "Unknown error"}};
    // With this call refused the box cannot name the machine and falls back to the plain word
    // "Machine".
    host.Fail(0x10022);
    for (const auto& [result, text] : cases) {
        host.Fail(0x40032, "", result);
        EXPECT_FALSE(calls.WriteVariableText("X", ""));
        EXPECT_THAT(user.TakeMessages(), ElementsAre(std::string("Machine\nAction canceled\n") + text));
    }
}

TEST_F(HostLayer, NamesAreFoundThroughTheListWhenTheHostCannotGiveThem) {
    host.Fail(0x40002);
    // The list search meets one variable whose id query fails. It has to pass over that one and
    // still find the oil pressure.
    host.Fail(0x40000, kEngineSpeed);
    EXPECT_EQ(calls.GetVariableName(ecu.Id(kOilPressure)), kOilPressure);
    // kNoVariable is -1. If the failed query counted as that id, the engine speed would be
    // returned here.
    EXPECT_EQ(calls.GetVariableName(kNoVariable), std::nullopt) << "a failed id query is not the id -1";
}

TEST_F(HostLayer, VariablesAreClassedByTheirAttributes) {
    using enum VariableClass;
    // Only 0x8800'0000 separates the two modes: it counts as received where a faulty value is
    // tolerated and as provisional where it is not. The first row shows that the low bits do not
    // disturb the class.
    const std::tuple<uint32_t, VariableClass, VariableClass> cases[] = {{0x9700'00FF, Received, Received},
                                                                        {0x8800'0000, Received, Provisional},
                                                                        {0x4000'0000, Provisional, Provisional},
                                                                        {0x4800'0000, Unknown, Unknown},
                                                                        {0xA000'0000, Unknown, Unknown}};
    for (const auto& [attributes, lenient, strict] : cases) {
        ecu["MAP"].attributes = attributes;
        EXPECT_EQ(calls.GetVariableClass("MAP", IfFaulty::Received), lenient) << attributes;
        EXPECT_EQ(calls.GetVariableClass("MAP", IfFaulty::Provisional), strict) << attributes;
        // The flag can be set exactly where the tolerant reading says received, so a faulty
        // variable can have its flag changed too.
        EXPECT_EQ(calls.SetVariableErrorFlag("MAP", true, true), lenient == Received) << attributes;
    }
    EXPECT_FALSE(calls.IsKnown("MISSING"));
}

TEST_F(HostLayer, PackedRequestsHaveTheLayoutThatTheHostExpects) {
    // The position goes into one number, here with 2 in the low half. 0x12345 does not fit into 16
    // bits and becomes 0xFFFF, which gives 0xFFFF0002, logged as -65534.
    calls.FormatVariableValue("MAP", 77, 2, 0x12345);
    calls.FormatVariableValueEx("MAP", 77, FormatMode::Unchecked);
    // Packs its indexes the other way round, the first in the high half: 1 and 2 make 65538.
    calls.GetValueText(kThrottle, 1, 2);
    calls.EditMapWithInputs("MAP", 5, 6);
    // A missing second input is sent as -2 and a missing first one as -1, so the two cannot share
    // one conversion.
    calls.EditMapWithInputs("MAP", -1, -1);
    calls.WriteLabelLines("MAP", {"ab", ""});

    EXPECT_THAT(host.TakeCalls(),
                ElementsAre("40038 MAP {-65534 77}", "40038 MAP {0 77 1}", Logged("40031", kThrottle, "=65538"),
                            "40060 MAP {5 6}", "40060 MAP {-1 -2}", "40076 MAP \"ab|\""));
    // The empty last line has to survive the way there and back; a reader that dropped what
    // follows the last separator would return "ab" alone.
    EXPECT_THAT(calls.ReadLabelLines("MAP"), testing::Optional(ElementsAre("ab", "")));
}

TEST_F(HostLayer, AFormattedScalePointBelongsToThatScalesInput) {
    Variable& map = ecu["MAP"];
    map.verticalInput = 1;
    map.horizontalInput = 2;
    map.verticalInputVariant = 3;
    map.horizontalInputVariant = 4;
    // A half of 0xFFFF means no index on that axis. 0xFFFF'0003 is thus a point of the vertical
    // scale and gives input 1, or 3 with the variant set. Two real halves are a cell and two empty
    // ones are nothing, so neither has an input.
    const std::tuple<uint32_t, int32_t, std::optional<VariableId>> cases[] = {
        {0xFFFF'0003, 0, 1}, {0x0002'FFFF, 0, 2},  {0xFFFF'0003, 1, 3},
        {0x0002'FFFF, 1, 4}, {0x0002'0003, 0, {}}, {0xFFFF'FFFF, 0, {}}};
    for (const auto& [position, variant, input] : cases) {
        map.cellPosition = static_cast<int32_t>(position);
        map.inputVariant = variant;
        EXPECT_EQ(InputOfFormattedScale(calls, "MAP"), input) << position;
    }
    EXPECT_EQ(InputOfFormattedScale(calls, kThrottle), std::nullopt);
}

TEST_F(HostLayer, AnExecutableWithoutTheEntryIsRefused) {
    // Loads the library directly, since host.Load would supply a complete link. The {0, 0}
    // expected below is also the answer to a host version that is too low.
    const auto library = LoadPlugin("VlyRsw", {nullptr, blocks::SharedHeap()});
    ActionBuffer buffer;
    reinterpret_cast<void (*)(ActionBuffer*)>(library->FindExport("VLYRSW100"))(&buffer);
    const Block reply(blocks::SharedHeap(), buffer);
    EXPECT_EQ(reply.AsRange(), (Range{0, 0}));
}

TEST_F(HostLayer, AnExceptionStopsAtTheExport) {
    struct Exhausted {
        static void* Allocate(size_t) { return nullptr; }
    };
    // The entry is the real one, so the start-up gets as far as needing memory for a reply. The
    // bad_alloc must turn into a complaint inside the library and not cross the export, whose
    // caller cannot catch it.
    const auto library = LoadPlugin("VlyRsw", {host.Link().entry, {Exhausted::Allocate, blocks::SharedHeap().release}});
    ActionBuffer buffer;
    reinterpret_cast<void (*)(ActionBuffer*)>(library->FindExport("VLYRSW100"))(&buffer);
    EXPECT_THAT(user.TakeComplaints(), ElementsAre(HasSubstr("bad_alloc")));
}

// --- Definition texts

TEST_F(HostLayer, ADefinitionTextKeepsTheItemsThatTheHostKnows) {
    ecu.fncItems["F"] = true;
    ecu.supItems["two words"] = true;
    ecu.dlgItems["D"] = {};
    // Makes the oil pressure unfit for a DAT item, though the variable exists. It is dropped below
    // like the unknown NONE.
    ecu[kOilPressure].property12 = 0;

    const auto records = ReadDefinitionText(calls,
                                            "CN0=7 CN0 = 256|0x10|VALUSER_LSTSXC; FNC=F FNC=G SUP=\"two words\"\r\n"
                                            "CN0=POS_THROTTLE_0 DAT=MAP DAT=PRS_OIL_0 DAT=NONE DLG=E 4 DLG=D 1|2",
                                            DefinitionGrammar::ItemsAndDialogs);

    using testing::FieldsAre;
    // CN0=7 has no items and leaves no record. The next condition combines to 0x100 | 0x10 | 2 =
    // 0x112, and a variable's name stands for its id. Unknown items go without failing the text;
    // 1|2 is read as 3.
    EXPECT_THAT(records,
                testing::Optional(ElementsAre(
                    FieldsAre(0x112, ElementsAre("F"), ElementsAre("two words"), IsEmpty(), IsEmpty(), IsEmpty()),
                    FieldsAre(ecu.Id(kThrottle), IsEmpty(), IsEmpty(), ElementsAre("MAP"), ElementsAre("D"),
                              ElementsAre(4, 3)))));
}

TEST_F(HostLayer, ADefinitionTextThatBreaksTheGrammarDoesNotRead) {
    // Among the refusals are an item ahead of its condition, a lone condition, a key in small
    // letters, a dialog where the grammar has none, and a number one past 32 bits.
    for (const char* text : {"FNC=F", "CN0=1", "CN0 1 FNC=F", "CN0=1 FNC F", "CN0=1 FNC=", "CN0=NONE FNC=F",
                             "CN0=1| FNC=F", "cn0=1 FNC=F", "CN0=1 DLG=D", "CN0=1 FNC=F 5", "CN0=4294967296 FNC=F"}) {
        EXPECT_EQ(ReadDefinitionText(calls, text, DefinitionGrammar::Items).has_value(), false) << text;
    }
    // Nothing but separators is a text without records, not an error, and a quotation left open at
    // the end of the text still reads.
    for (const char* text : {"", " \r\n;", "CN0=\"\" FNC=\"unfinished"}) {
        EXPECT_TRUE(ReadDefinitionText(calls, text, DefinitionGrammar::Items).has_value()) << text;
    }
}

// --- The report's forms

TEST_F(HostLayer, ReportBlocksAreCaptionedAndSpaced) {
    const auto open = [&](ReportForm::Kind kind, std::vector<std::wstring> captions) {
        const ReportForm form{1009, 1001, 0, kind, IDS_ACTION_ABORTED};
        const auto report = std::make_shared<COrnReport>(ui, form, L"", std::move(captions), 4);
        ui.CreateModeless(report);
        return report;
    };

    const auto numbered = open(ReportForm::Kind::NumberedBlocks, {});
    numbered->SetReport(L"a\nb");
    // Blocks count from 0 but captions from 1, so block 2 is headed "Action aborted 3".
    numbered->SetItemReport(2, L"c");
    EXPECT_THAT(user.ReportLines(), ElementsAre("a", "b", "", "Action aborted 3", "c", ""));
    // In this form an empty report clears the numbered blocks as well, and a report with nothing
    // to show hides its window.
    numbered->SetReport(L"");
    EXPECT_THAT(user.Windows(), IsEmpty());
    numbered->EndDialog(DialogResult::Cancel);

    const auto items = open(ReportForm::Kind::Items, {L"ONE", L"TWO"});
    items->SetItemReport(1, L"a\nb");
    // Only indexes 0 and 1 have captions. One beyond them is ignored and leaves no trace in the
    // lines.
    items->SetItemReport(2, L"no such item");
    // Unlike in the numbered form, this leaves the items standing. The window goes only when the
    // last item is emptied.
    items->SetReport(L"");
    EXPECT_THAT(user.ReportLines(), ElementsAre("TWO", "a", "b", ""));
    items->SetItemReport(1, L"");
    EXPECT_THAT(user.Windows(), IsEmpty());
    items->EndDialog(DialogResult::Cancel);
}

}  // namespace
}  // namespace tarvic::standin
