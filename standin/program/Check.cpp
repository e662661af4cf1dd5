/*
 * Runs the sampled plug-ins through one host with nobody at the screen, and counts as a surprise
 * whatever a sample should not have caused. CheckSamples tries each plug-in alone, sound and then
 * faulty, and then all of them on one live machine. Check compares the outcome with the sample's
 * condition, closes everything, and adds up the messages, complaints and violations left over.
 */
#include "standin/program/Check.h"

#include <cstdio>

#include "standin/host/StandInHost.h"
#include "standin/samples/Samples.h"
#include "standin/user/User.h"

namespace tarvic::standin {
namespace {

void PrintLines(const char* prefix, const NameList& texts) {
    for (const std::string& text : texts) {
        for (const std::string& line : Split(text, '\n')) {
            if (!line.empty()) std::printf("    %s%s\n", prefix, line.c_str());
        }
    }
}

class CChecker {
public:
    void Check(const std::string& caption, const NameList& plugins, MachineIndex index, Condition condition) {
        CEcu& ecu = host_.Machine(index);
        for (const std::string& plugin : plugins) {
            host_.Load(plugin);
            InstallSample(ecu, plugin, condition);
        }
        const bool sound = condition == Condition::Sound;
        std::printf("%s, %s sample, %s: ", caption.c_str(), sound ? "sound" : "faulty",
                    index < kFirstLiveMachine ? "document" : "live machine");
        // A lone plug-in with an empty descriptor has no document to save, so its actions are
        // started instead.
        const bool followsDocuments = plugins.size() > 1 || !ecu.Wirings().front().descriptor.empty();
        if (!(followsDocuments ? OpenAndSave(ecu, sound) : StartActions(ecu, sound)))
            Surprise({"not what was expected"});

        // Unloading comes before the collecting, so that what a plug-in says or breaches while
        // closing is counted too.
        host_.UnloadAll();
        host_.log.clear();
        Surprise(user_.TakeMessages());
        Surprise(user_.TakeComplaints());
        Surprise(host_.TakeViolations());
    }

    void Surprise(const NameList& texts) {
        PrintLines("SURPRISE: ", texts);
        surprises_ += static_cast<int>(texts.size());
    }

    int Surprises() const { return surprises_; }

private:
    bool OpenAndSave(CEcu& ecu, bool sound) {
        ecu.Open();
        const bool saved = ecu.Save();
        const NameList report = user_.ReportLines();
        std::puts(saved ? "saved" : "save refused");
        PrintLines("| ", report);
        // A refused save with an empty report fails for either condition, as does a successful
        // save with a report.
        return saved == sound && report.empty() == sound;
    }

    // For a plug-in that has actions only.
    bool StartActions(CEcu& ecu, bool sound) {
        user_.inAnyDialog = [](CForm& dialog) { dialog.Escape(); };
        for (const Wiring::Action& action : ecu.Wirings().front().actions) ecu.Start(action.name);
        user_.inAnyDialog = nullptr;
        // Taking the refusals here keeps an expected one from being counted again by Check.
        const NameList refusals = user_.TakeMessages();
        std::puts(refusals.empty() ? "actions accepted" : "actions refused");
        PrintLines("| ", refusals);
        return refusals.empty() == sound;
    }

    CStandInHost host_;
    // Built from host_, so it must stay declared after it.
    CUser user_{host_};
    int surprises_ = 0;
};

}  // namespace

bool CheckSamples() {
    CChecker checker;
    const NameList plugins = SampledPlugins();
    for (const std::string& plugin : plugins) {
        checker.Check(plugin, {plugin}, 0, Condition::Sound);
        checker.Check(plugin, {plugin}, 0, Condition::Faulty);
    }
    checker.Check("All together", plugins, kFirstLiveMachine, Condition::Sound);
    std::printf("%d plug-ins checked, %d surprises\n", static_cast<int>(plugins.size()), checker.Surprises());
    return checker.Surprises() == 0;
}

}  // namespace tarvic::standin
