/*
 * Runs the VlyVit plug-in against a simulated ECU and compares the host calls it makes, the
 * messages it shows and the tables it leaves. A descriptor names a sensor table and, for each
 * wheel's channel, eleven variables: among them a record, two maps whose inputs the record names,
 * and five watched values that mirror words of the record. Several tests clear the log just before
 * the step under test, so that only its calls are compared.
 */
#include "standin/samples/VlyVit.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::vit {
namespace {

enum Control { kVertical = 1022, kHorizontal };
// An input is an identifier of two words, so its place takes this word and the next: the minimum
// map has words 6 to 9, the maximum map 10 to 13.
enum RecordWord : size_t { kMinVertical = 6, kMinHorizontal = 8, kMaxVertical = 10, kMaxHorizontal = 12 };

constexpr const char* kFrontCaption = "FRONT WHEEL SPEED MEASUREMENT";

std::string LoggedLink(const std::string& variable) { return Logged("40050", variable, "=3"); }

class Vit : public PluginTest {
protected:
    Vit() : PluginTest("VlyVit") {}
};

// --- Opening and checking

TEST_F(Vit, OpeningReadsMirrorsAndSwitchesOnEachChannel) {
    CEcu& ecu = Install();
    Ints ids = std::get<Ints>(ecu[kDescriptor].value);
    // Cuts the descriptor down to the sensor table and the eleven variables of the front channel,
    // so that the calls for one channel can be listed in full.
    ecu[kDescriptor].value = SizedInts({ids.begin() + 1, ids.begin() + 13});
    host.delivery = Delivery::InsideTheCall;
    const auto id = [&](const std::string& variable) { return "=" + std::to_string(ecu.Id(variable)); };
    const auto& [acm, dcm, tvd, tmd, tvf] = kFront.watched;

    NameList expected{"102", "10022", "10022", "200 =5"};
    const auto expect = [&](const NameList& calls) { expected.insert(expected.end(), calls.begin(), calls.end()); };
    for (const std::string list : {"SEL", "SXC", "PIL", "PID", "RME", "RXC"}) expect({"20050 VALUSER_LST" + list});
    expect({Logged("40030", kDescriptor), "40002 " + id(kSensorTable), Logged("40030", kSensorTable),
            Logged("40000", kSensorTable), Logged("40005", kSensorTable)});
    for (const auto& slot : {kFront.sensor, kFront.speed, kFront.fault, kFront.minimumMap, kFront.maximumMap, acm, dcm,
                             tvd, tmd, tvf, kFront.record}) {
        expect({"40002 " + id(slot)});
    }
    // The values are mirrored in the order of the record's words, 14 to 18, not in that of
    // watched: dcm is word 14 and acm word 15.
    expect({Logged("40030", kFront.record), "10022", Logged("40040", kFront.record, "=0"),
            Logged("40000", kFront.record), Logged("40005", kFront.record), Logged("40032", dcm, "=450"),
            Logged("40032", acm, "=180"), Logged("40032", tvd, "=50"), Logged("40032", tmd, "=200"),
            Logged("40032", tvf, "=65535")});
    // One lookup for each input place that is filled: engine speed serves both maps, the throttle
    // only the maximum map. The minimum map has no horizontal input, hence the -1 below.
    for (const char* input : {kEngineSpeed, kEngineSpeed, kThrottle}) {
        expect({"40002 " + id(input), Logged("40048", input)});
    }
    expect({Logged("40006", kFront.record, "=0")});
    for (const auto& item :
         {kFront.fault, kFront.speed, acm, dcm, tvd, tmd, tvf, kFront.minimumMap, kFront.maximumMap}) {
        expect({Logged("40014", item, "=1")});
    }
    expect({Logged("40062", kFront.minimumMap, id(kEngineSpeed)), Logged("40064", kFront.minimumMap, "=-1"),
            Logged("40062", kFront.maximumMap, id(kEngineSpeed)), Logged("40064", kFront.maximumMap, id(kThrottle))});

    ecu.Open();

    EXPECT_EQ(host.TakeCalls(), expected);
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Vit, OpeningNeedsEveryVariableButNotEveryUserList) {
    // A case without an explicit true must not open. Eleven identifiers are one short of a sensor
    // table and one channel. The loss of a single rear variable stops the whole opening. Of the
    // two user lists tried, SXC is required and RXC is not.
    const struct {
        std::function<void(CEcu&)> change;
        bool opens = false;
    } cases[] = {
        {[](CEcu& ecu) { ecu[kDescriptor].value = SizedInts({ecu.Id(kSensorTable)}); }},
        {[](CEcu& ecu) { ecu[kDescriptor].value = SizedInts(Ints(11, ecu.Id(kSensorTable))); }},
        {[](CEcu& ecu) { ecu.Remove(kSensorTable); }},
        {[](CEcu& ecu) { ecu.Remove(kRear.sensor); }},
        {[](CEcu& ecu) { ecu.Remove(kRear.watched[2]); }},
        {[](CEcu& ecu) { ecu.Remove(kRear.record); }},
        {[](CEcu& ecu) { ecu.constants.erase("VALUSER_LSTSXC"); }},
        {[](CEcu& ecu) { ecu.constants.erase("VALUSER_LSTRXC"); }, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        CEcu& ecu = Install();
        each.change(ecu);

        ecu.Open();

        EXPECT_THAT(user.TakeMessages(), testing::Contains(HasSubstr("configurations aborted")).Times(!each.opens));
        EXPECT_EQ(ecu.Save(), each.opens);
    }
}

TEST_F(Vit, CheckNamesEachFaultAndSwitchesOffOnlyAnUnknownFormat) {
    CEcu& ecu = Open();
    // The oil pressure is now in the RXC list alone, and the fifth case shows that the check still
    // accepts it as an input.
    ecu[kOilPressure].lists = kListRxc;
    const Words sound = ecu[kFront.record].Table();
    const Words unknown = IdWords(kUnknownInput);
    const Words unlisted = IdWords(ecu.Id(kFront.fault));
    const struct {
        Words record;
        std::string finding;
        bool readable = true;
    } cases[] = {
        {With(sound, kMinVertical, unlisted), "Vertical scale variable of minimum speed limit map unknown"},
        {With(sound, kMinHorizontal, unknown), "Horizontal scale variable of minimum speed limit map unknown"},
        {With(sound, kMaxVertical, unknown), "Vertical scale variable of maximum speed limit map unknown"},
        {With(sound, kMaxHorizontal, unlisted), "Horizontal scale variable of maximum speed limit map unknown"},
        {With(sound, kMinVertical, Joined({IdWords(ecu.Id(kRear.speed)), IdWords(ecu.Id(kOilPressure))})), ""},
        {With(sound, 5, {12}), "Unknown configuration table structure", false},
        {With(Joined({sound, {0}}), 0, {40}), "Speed measurement configuration not known by the ECU", false},
    };
    for (const auto& [record, finding, readable] : cases) {
        SCOPED_TRACE(finding);
        ecu.Set(kFront.record, record);

        const NameList report = user.ReportLines();
        EXPECT_EQ(report.empty() ? "" : report.at(report.size() - 2), finding);
        // A wrong input leaves the record readable, so its five watched values are still written.
        // With an unknown format none is written, and the channel is switched off.
        EXPECT_EQ(host.TakeCalls({0x40032}).size(), readable ? 5 : 0);
        EXPECT_EQ(ecu[kFront.speed].switchedOn, readable);
        // One wrong input clears those of both maps: the maximum map loses its vertical input even
        // when the fault is in the minimum map.
        EXPECT_EQ(ecu[kFront.maximumMap].verticalInput, finding.empty() ? ecu.Id(kEngineSpeed) : kNoVariable);
        EXPECT_EQ(ecu[kFront.record].IsMarkedFaulty(), !finding.empty());
        EXPECT_EQ(ecu.Save(), finding.empty());
    }
    EXPECT_EQ(user.ReportLines().at(0), kFrontCaption);
    EXPECT_EQ(user.Windows().at(0).Title(), "Speed measurement configuration errors Bench ECU");
    user.Windows().at(0).Inspect("VlyVit-report");
}

// --- Sensors and connection

TEST_F(Vit, ChannelIsSwitchedOnWhileItsSensorIsInUse) {
    // The cases try both ends of a range: 0x0100 and 0x08FF are in use, while 0x00FF and 0x0900,
    // just outside, are not. 0xFFFE lies far above and is in use all the same. The last two cases
    // differ only in the attributes: in a table marked faulty, the same sensor no longer counts.
    const struct {
        uint16_t kind;
        uint16_t word12;
        uint32_t attributes;
        bool used;
    } cases[] = {
        {kUnusedSensor, 0, kReceived, false}, {0x0100, 0, kReceived, true},  {0x00FF, 0, kReceived, false},
        {0x08FF, 0, kReceived, true},         {0x0900, 0, kReceived, false}, {0xFFFE, 0, kReceived, true},
        {kLogicSensor, 1, kReceived, false},  {0xFFFC, 0, kReceived, true},  {0xFFFC, 0, kReceived | kFaulty, false},
    };
    CEcu& ecu = Open();
    for (const auto& [kind, word12, attributes, used] : cases) {
        SCOPED_TRACE(kind);
        SetSensor(ecu, kRear.sensor, kind);
        Words& sensors = ecu[kSensorTable].Table();
        sensors[sensors.size() - 4] = word12;
        ecu[kSensorTable].attributes = attributes;

        ecu.Notify(kSensorTable);

        EXPECT_EQ(ecu[kRear.maximumMap].switchedOn, used);
        // The front sensor is left as it was, so its channel follows the state of the table alone.
        EXPECT_EQ(ecu[kFront.maximumMap].switchedOn, attributes == kReceived);
    }
}

TEST_F(Vit, ConnectionLinksTheVariablesOfTheChannelsInUse) {
    CEcu& ecu = Open(kLiveMachine);
    // With this property set, the rear fault variable is not linked, which leaves three links of
    // the possible four.
    ecu[kRear.fault].property24 = 1;
    ecu.Connect();
    EXPECT_THAT(host.TakeCalls({0x40050}),
                ElementsAre(LoggedLink(kFront.fault), LoggedLink(kFront.speed), LoggedLink(kRear.speed)));

    ecu.RunCommand("Remove the rear wheel sensor");
    ecu.Connect();
    EXPECT_THAT(host.TakeCalls({0x40050}), ElementsAre(LoggedLink(kFront.fault), LoggedLink(kFront.speed)));

    Open(kDocument).Connect();
    EXPECT_THAT(host.TakeCalls(), IsEmpty());
}

TEST_F(Vit, ConnectionWaitsForSoundChannelsAndSensors) {
    const std::pair<std::string, Words> faults[] = {{kRear.record, Sized({})}, {kSensorTable, Sized({})}};
    for (const auto& [table, faulty] : faults) {
        CEcu& ecu = Open(kLiveMachine);
        const Words sound = ecu[table].Table();
        ecu.Set(table, faulty);
        // Nothing is linked while one table is faulty, but the connection is remembered: the sound
        // table then brings the four links, a fault and a speed for each wheel. A further
        // notification must not repeat them.
        ecu.Connect();
        EXPECT_THAT(host.TakeCalls({0x40050}), IsEmpty());

        ecu.Set(table, sound);
        EXPECT_EQ(host.TakeCalls({0x40050}).size(), 4);
        ecu.Notify(table);
        EXPECT_THAT(host.TakeCalls({0x40050}), IsEmpty());
    }
}

// --- The watched variables

TEST_F(Vit, EachWatchedVariableIsStoredInItsWordAndTransmitted) {
    constexpr size_t kWords[] = {15, 14, 16, 17, 18};
    for (const Delivery delivery : {Delivery::Afterwards, Delivery::InsideTheCall}) {
        CEcu& ecu = Open(kLiveMachine);
        host.delivery = delivery;
        for (size_t i = 0; i < std::size(kWords); ++i) {
            // Has to be built before the value is set, since the write changes the table it starts
            // from.
            const Words expected = With(ecu[kRear.record].Table(), kWords[i], {777});

            // 0x1'0000 + 777 does not fit in 16 bits, and the record's word keeps the low half,
            // 777. Setting 777 itself afterwards changes nothing in the record, and so causes
            // neither a write nor a transmission.
            ecu.Set(kRear.watched[i], 0x1'0000 + 777);
            EXPECT_THAT(host.TakeCalls(), ElementsAre(Logged("40030", kRear.watched[i]),
                                                      LoggedWrite(kRear.record, expected), LoggedSend(kRear.record)));
            ecu.Set(kRear.watched[i], 777);
            EXPECT_THAT(host.TakeCalls(kOutcome), IsEmpty());
        }
    }
}

TEST_F(Vit, WatchedVariableLeavesARecordOfUnknownFormatAlone) {
    // A record that is no longer received is not checked, and so keeps the state of the sound one before it.
    for (const uint32_t attributes : {kReceived, kNotReceived}) {
        CEcu& ecu = Open();
        ecu[kFront.record].attributes = attributes;
        ecu.Set(kFront.record, Sized({4, 5, 7, 9, 11}));

        ecu.Set(kFront.watched[0], 777);
        ecu.Start(ScalesOf(kFront.minimumMap));

        EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("Command table format unknown")));
        // Neither step writes the record; all that reaches the host is the end of the action.
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(ScalesOf(kFront.minimumMap))));
    }
}

TEST_F(Vit, OnlyTheEchoOfASuccessfulWriteIsSkipped) {
    CEcu& ecu = Open();
    // The rear record changes in the middle of the write of the front one. Its notification is no
    // echo and must be handled, so word 16, set to 75 hundredths, shows as 0.75.
    host.During(0x40032, kFront.record, [&] { ecu.Set(kRear.record, With(ecu[kRear.record].Table(), 16, {75})); });
    ecu.Set(kFront.watched[0], 777);
    EXPECT_EQ(ecu.Shown(kRear.watched[2]), "    0.75");

    // A failed write brings no echo, so the next notification of the record must not be skipped:
    // it puts 777 back in place of the refused 778.
    host.Fail(0x40032, kFront.record);
    host.log.clear();
    ecu.Set(kFront.watched[0], 778);
    EXPECT_EQ(user.TakeMessages().size(), 1);
    EXPECT_THAT(host.TakeCalls({0x40050}), IsEmpty());
    ecu.Notify(kFront.record);
    EXPECT_EQ(ecu[kFront.watched[0]].Number(), 777);
}

TEST_F(Vit, WatchedValueEnteredAgainAfterAFailedWriteIsStored) {
    CEcu& ecu = Open(kLiveMachine);
    const Words expected = With(ecu[kFront.record].Table(), 15, {777});
    host.Fail(0x40032, kFront.record);
    ecu.Set(kFront.watched[0], 777);
    EXPECT_EQ(user.TakeMessages().size(), 1);
    host.ClearInterceptors();
    host.log.clear();

    // The failed attempt must not count as stored, or this entry would be taken for no change. The
    // second entry is no change, so one write results from the two.
    ecu.Set(kFront.watched[0], 777);
    ecu.Set(kFront.watched[0], 777);

    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedWrite(kFront.record, expected), LoggedSend(kFront.record)));
}

TEST_F(Vit, RecordStatusIsCopiedToItsWatchedVariables) {
    CEcu& ecu = Open();
    ecu[kRear.record].status = 6;
    NameList expected{Logged("4003B", kRear.record)};
    for (const std::string& watched : kRear.watched) expected.push_back(Logged("40036", watched, "=6"));

    // A status event for a variable that is not a record is ignored, so the expected calls start
    // with the read of the record's status.
    ecu.Send("STASETVIT", kRear.sensor);
    ecu.Send("STASETVIT", kRear.record);
    EXPECT_EQ(host.TakeCalls(), expected);

    host.Fail(0x4003B);
    ecu.Send("STASETVIT", kRear.record);
    EXPECT_EQ(user.TakeMessages().size(), 1);
    EXPECT_THAT(host.TakeCalls({0x40036}), IsEmpty());
}

// --- The dialog

TEST_F(Vit, DialogSetsTheInputsOfOneMap) {
    const std::pair<std::string, size_t> maps[] = {{kRear.minimumMap, kMinVertical}, {kRear.maximumMap, kMaxVertical}};
    for (const auto& [map, word] : maps) {
        CEcu& ecu = Open(kLiveMachine);
        // Vertical before horizontal, as in the record: these four words replace words 6 to 9 for
        // the minimum map and 10 to 13 for the maximum map.
        const Words inputs = Joined({IdWords(kNoVariable), IdWords(ecu.Id(kFront.speed))});
        const Words expected = With(ecu[kRear.record].Table(), word, inputs);
        user.InDialog([](CForm& dialog) {
            EXPECT_EQ(dialog.Title(), "Rear wheel speed measurement - Bench ECU");
            EXPECT_EQ(dialog.Text(kVertical), "Engine speed");
            dialog.Choose(kHorizontal, "Front wheel speed");
            dialog.Inspect("VlyVit");
            dialog.Choose(kVertical, "NO DATA");
            dialog.Ok();
        });

        ecu.Start(ScalesOf(map));

        EXPECT_EQ(ecu[kRear.record].Table(), expected);
        EXPECT_EQ(ecu[map].horizontalInput, ecu.Id(kFront.speed));
        EXPECT_THAT(host.TakeCalls({0x40040, 0x40050, 0x30003}),
                    testing::IsSupersetOf({Logged("40040", kRear.record), Logged("40040", kThrottle, "=0"),
                                           LoggedSend(kRear.record), LoggedEnd(ScalesOf(map))}));
    }
}

TEST_F(Vit, InputsOfTheRxcListNeedFullRights) {
    for (const bool fullRights : {true, false}) {
        CEcu& ecu = Install();
        ecu.accessLevel = fullRights ? 4 : 5;
        ecu[kEngineSpeed].lists = kListRxc;
        ecu.Open();
        host.log.clear();
        user.InDialog([=](CForm& dialog) {
            EXPECT_EQ(dialog.Text(kVertical), "Engine speed");
            // The input in use is shown in either case, but without full rights it cannot be
            // replaced: the vertical list then has no second entry, and the horizontal list leaves
            // out engine speed.
            EXPECT_EQ(dialog.Items(kVertical).size() > 1, fullRights);
            EXPECT_THAT(dialog.Items(kHorizontal), Contains("Engine speed").Times(fullRights));
            EXPECT_THAT(dialog.Items(kHorizontal), Contains("Rear wheel speed"));
            dialog.Ok();
        });

        ecu.Start(ScalesOf(kFront.minimumMap));

        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(ScalesOf(kFront.minimumMap))));
    }
}

TEST_F(Vit, ActionIsEndedWithoutAMapOrARecord) {
    // An empty name, or the map itself in place of its scales, ends without a message. The third
    // case names the scales of a map, and is refused with a message because the record has not
    // been received.
    const std::pair<std::string, NameList> cases[] = {
        {"", {}},
        {kFront.minimumMap, {}},
        {ScalesOf(kFront.maximumMap),
         {AboutMachine("Front wheel speed measurement\nThe data to be tuned has not been received from the machine\n\n"
                       "The setting can not be done yet")}},
    };
    for (const auto& [action, messages] : cases) {
        CEcu& ecu = Install();
        ecu[kFront.record].attributes = kNotReceived;
        ecu.Open();
        host.log.clear();

        ecu.Send("DEBECHVIT", action);

        EXPECT_EQ(user.TakeMessages(), messages);
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(action)));
    }
}

TEST_F(Vit, WatchedVariableChangedUnderTheDialogNeitherEndsItNorIsLost) {
    CEcu& ecu = Open(kLiveMachine);
    // Both changes must survive: 777 in word 15 from the watched variable, and the throttle in
    // words 6 and 7 from the dialog. OK therefore has to start from the record as it is at that
    // moment, not as it was when the dialog opened.
    const Words expected = With(With(ecu[kFront.record].Table(), 15, {777}), kMinVertical, IdWords(ecu.Id(kThrottle)));
    user.InDialog([&](CForm& dialog) {
        ecu.Set(kFront.watched[0], 777);
        dialog.Choose(kVertical, "Throttle position");
        ASSERT_TRUE(dialog.IsOpen());
        dialog.Ok();
    });

    ecu.Start(ScalesOf(kFront.minimumMap));

    EXPECT_EQ(ecu[kFront.record].Table(), expected);
}

TEST_F(Vit, OnlyTheWrittenRecordEndsTheAction) {
    CEcu& ecu = Install(kLiveMachine);
    // The rear wheel's channel comes 32 places after the front wheel's.
    const Ints two = std::get<Ints>(ecu[kDescriptor].value);
    Ints ids{two[1]};
    // This puts the front channel in places 0 to 31 and the rear one in place 32. A channel number
    // cut to its low five bits would take the rear wheel for the front one, since 32 modulo 32 is
    // 0.
    for (int i = 0; i < 32; ++i) ids.insert(ids.end(), two.begin() + 2, two.begin() + 13);
    ids.insert(ids.end(), two.begin() + 13, two.end());
    ecu[kDescriptor].value = SizedInts(ids);
    ecu.endsTransmissions = false;
    ecu[kFront.record].transmissionError = ecu[kRear.record].transmissionError = 3;
    ecu.Open();
    const auto expectIgnored = [&](const std::string& variable) {
        host.log.clear();
        ecu.Send("FEMSETVIT", variable);
        ecu.Send("ERRSETVIT", variable);
        EXPECT_THAT(host.TakeCalls(), IsEmpty());
    };
    user.InDialog([&](CForm& dialog) {
        expectIgnored("NO_SUCH_RECORD");
        dialog.Choose(kVertical, "Throttle position");
        dialog.Ok();
    });

    ecu.Start(ScalesOf(kRear.minimumMap));
    expectIgnored(kFront.record);
    ecu.Send("ERRSETVIT", kRear.record);

    EXPECT_THAT(user.TakeMessages(), ElementsAre(AboutMachine("Rear wheel speed measurement\nFinal transmission error\n"
                                                              "The ECU does not answer\nAction aborted")));
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(ScalesOf(kRear.minimumMap))));
}

TEST_F(Vit, ATransmissionOfTheActionThatWasTakenOverEndsNothing) {
    CEcu& ecu = Open(kLiveMachine);
    ecu.endsTransmissions = false;
    ecu[kFront.record].transmissionError = ecu[kRear.record].transmissionError = 3;
    user.InDialog([](CForm& dialog) {
        dialog.Choose(kVertical, "Throttle position");
        dialog.Ok();
    });
    // The first action stays open after its dialog, as its transmission does not end. The next
    // action takes over, and its own dialog has written nothing yet, so neither of the two error
    // events may end it.
    ecu.Start(ScalesOf(kFront.minimumMap));
    user.InDialog([&](CForm& dialog) {
        ecu.Send("ERRSETVIT", kRear.record);
        ecu.Send("ERRSETVIT", kFront.record);
        dialog.Cancel();
    });

    ecu.Start(ScalesOf(kRear.minimumMap));

    EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("An other action is running")));
    EXPECT_THAT(host.TakeCalls({0x30003}), ElementsAre(LoggedEnd(ScalesOf(kRear.minimumMap))));
}

// --- Display

TEST_F(Vit, TimingsAreShownWithoutAskingTheHost) {
    // Values are hundredths, so 1234 is 12.34. Without an offset, 0 and 0xFFFF can turn into
    // words, depending on the display. With one, 0x8000 is the zero point: 5 less gives -0.05, and
    // 0xFFFF gives +327.67. A flag of 2 works like 1.
    const struct {
        int32_t value;
        int32_t isOffset;
        NameList texts;
    } cases[] = {
        {0, 0, {"    0.00", "DISABLED", "DISABLED"}},
        {0xFFFF, 0, {"   NEVER", "  655.35", "   NEVER"}},
        {5, 0, NameList(3, "    0.05")},
        {1234, 0, NameList(3, "   12.34")},
        {10'000'000, 0, NameList(3, "100000.00")},
        {0x8000, 1, NameList(3, "   +0.00")},
        {0x8000 - 5, 1, NameList(3, "   -0.05")},
        {0, 1, NameList(3, " -327.68")},
        {0xFFFF, 2, NameList(3, " +327.67")},
    };
    Install();
    for (const auto& [value, isOffset, texts] : cases) {
        EXPECT_EQ(host.Display("TIMVITERR", value, isOffset), texts[0]);
        EXPECT_EQ(host.Display("TIMMODERR", value, isOffset), texts[1]);
        EXPECT_EQ(host.Display("TIMVITOUT", value, isOffset), texts[2]);
    }
    EXPECT_THAT(host.TakeCalls(), IsEmpty());
}

}  // namespace
}  // namespace tarvic::standin::vit
