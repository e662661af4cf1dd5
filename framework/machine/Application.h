#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "machine/Machine.h"
#include "machine/Platform.h"
#include "machine/StateTexts.h"

namespace tarvic {

// The one application object of a plug-in, alive from the library's loading to its unloading. It owns the contexts.
class CApplication {
public:
    CApplication(CPlatform& platform, std::string registrationName);
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;
    virtual ~CApplication() = default;

    // Called by the platform when the library is loaded and unloaded.
    static void InitInstance(CPlatform& platform);
    static void ExitInstance();

    // The initialisation export: agrees on version and language with the host. The block that comes in stays the
    // host's; the one that goes out passes to it.
    static void Initialise(ActionBuffer* buffer) noexcept;

    // A display export that needs no context: `format` makes the text from the CUi. The host frees the result.
    template <class Format>
    static char* Display(Format format) noexcept {
        char* text = nullptr;
        Enter([&](CApplication& app) { text = app.HandOver(format(app.platform_)); });
        return text;
    }

    static char* DisplayState(const StateTexts& texts, int32_t value, int32_t transition) noexcept {
        return Display([&](const CUi& ui) { return ui.LoadResStringA(texts.For(value, transition != 0)); });
    }

protected:
    // The way in for every export.
    template <class Step>
    static void Enter(Step step) noexcept {
        if (!instance_) return;
        instance_->platform_.OnExportEntered();
        instance_->platform_.Guard([&] { step(*instance_); });
    }

    virtual std::unique_ptr<CMachine> NewMachine(const MachineSite& site) = 0;

private:
    template <class Machine>
    friend class CPluginApp;

    CMachine* FindMachine(MachineIndex index) const { return index < kMachineCount ? machines_[index].get() : nullptr; }
    // Null when no context can be made, or when the host has ended the action already from inside the making; either
    // way the host has had the end of the action.
    CMachine* FindOrCreateMachine(MachineIndex index, const std::string& action);
    bool CreateMachine(MachineIndex index);
    void DeleteMachine(MachineIndex index);
    char* HandOver(const std::string& text) const;

    static std::unique_ptr<CApplication> instance_;

    CPlatform& platform_;
    HostLink link_;
    std::string registrationName_;
    std::array<std::unique_ptr<CMachine>, kMachineCount> machines_;
};

// Each plug-in defines this, in its Exports.cpp.
std::unique_ptr<CApplication> CreateApplication(CPlatform& platform);

// The application object of a plug-in whose contexts are of class `Machine`, with the patterns of its exports. A
// handler is anything that can be called with the context and the text, or with the context alone.
template <class Machine>
class CPluginApp : public CApplication {
public:
    using CApplication::CApplication;

    // An event that makes the machine's context if there is none.
    template <class Handler>
    static void RunMachine(MachineIndex index, const char* text, Handler handler) noexcept {
        Enter([&](CApplication& app) { Handle(app.FindOrCreateMachine(index, text ? text : ""), text, handler); });
    }

    // An event that is ignored for a machine without a context. The text is read only by a handler that takes it: the
    // host may pass anything where an event has none.
    template <class Handler>
    static void Dispatch(MachineIndex index, const char* text, Handler handler) noexcept {
        Enter([&](CApplication& app) { Handle(app.FindMachine(index), text, handler); });
    }

    // A display export that asks the machine's context, and shows blanks when there is none. The host frees the result.
    template <class Format, class... Arguments>
    static char* FormatValue(MachineIndex index, Format format, Arguments... arguments) noexcept {
        char* text = nullptr;
        Enter([&](CApplication& app) {
            auto* const machine = static_cast<Machine*>(app.FindMachine(index));
            text = app.HandOver(machine ? std::invoke(format, *machine, arguments...) : std::string(8, ' '));
        });
        return text;
    }

private:
    std::unique_ptr<CMachine> NewMachine(const MachineSite& site) override { return std::make_unique<Machine>(site); }

    template <class Handler>
    static void Handle(CMachine* machine, const char* text, Handler handler) {
        if (!machine) return;
        const auto handling = machine->Host().EnterHandler();
        if constexpr (std::invocable<Handler, Machine&>) {
            std::invoke(handler, static_cast<Machine&>(*machine));
        } else {
            std::invoke(handler, static_cast<Machine&>(*machine), std::string(text ? text : ""));
        }
    }
};

}  // namespace tarvic
