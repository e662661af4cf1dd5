#pragma once

#include <string>

#include "standin/host/StandInHost.h"
#include "standin/samples/Samples.h"
#include "standin/user/User.h"
#include "tests/validator/Choices.h"

namespace tarvic::standin {

// One plug-in on its sample, in the hands of a user who clicks and types at random. It knows the plug-in only by the
// sample's wiring. Whatever is done here, the plug-in has to keep to the protocol and throw nothing.
class CTrial {
public:
    struct Setup {
        MachineIndex index = kFirstLiveMachine;
        Condition condition = Condition::Sound;
        int32_t accessLevel = 4;
        Delivery delivery = Delivery::Afterwards;
        bool mergesReports = false;  // see CEcu

        static Setup From(Choices& choices);
    };

    CTrial(CStandInHost& host, CUser& user, const std::string& plugin, const Setup& setup, Choices choices);
    CTrial(const CTrial&) = delete;
    CTrial& operator=(const CTrial&) = delete;
    ~CTrial();

    // Unloads the plug-in and answers all that it did wrong.
    NameList Finish();

    CEcu& Ecu() { return ecu_; }
    const Wiring& Wired() const { return ecu_.Wirings().front(); }

    // --- Ordinary use

    void NotifyAll();
    // Starts the action, works its dialogs, lets a live machine run for a while, and resets it.
    void Use(const Wiring::Action& action);
    // Everything once: notices, actions, commands, displays, the link, a save.
    void UseAll();

    // Makes random gestures that leave the dialog open.
    void Fiddle(CForm& form, size_t gestures);
    // Confirms the dialog, or cancels it, and closes it either way.
    void Leave(CForm& dialog, bool confirm);

    // --- Abuse

    // Cuts a table or text to that many elements. A table's size word follows, or the plug-in would never get to see
    // it.
    static void Cut(Value& value, size_t length);
    static size_t Length(const Value& value);
    // Cuts, lengthens or changes a value at random.
    void Damage(Value& value);
    // Damages some variables, opens, and sends random events from everywhere until the choices run out.
    void Storm();

private:
    void WorkDialog(CForm& dialog);
    void Gesture(CForm& form, ControlId id);
    void WorkWindows();
    void ShowValues();
    void RandomEvent();
    void MaybeInterrupt(size_t oneIn);
    Variable& AnyVariable();
    uint16_t AnyWord();

    CStandInHost& host_;
    CUser& user_;
    CEcu& ecu_;
    Choices choices_;
    NameList ownVariables_;
    NameList faults_;
    bool storming_ = false;
    int depth_ = 0;
};

// One whole trial from a run of bytes, the first of which picks the plug-in: libFuzzer's entry and the storm tests'.
NameList RunStorm(CStandInHost& host, CUser& user, Choices choices, std::string plugin = {});

}  // namespace tarvic::standin
