// What a plug-in's Exports.cpp is written with: one line for each export.
#pragma once

#include "machine/Application.h"

// Names the application class, and defines the initialisation export: the registration name followed by 100.
#define TARVIC_APPLICATION(Application, REGISTRATION)                                              \
    using ThisApplication = Application;                                                           \
    std::unique_ptr<tarvic::CApplication> tarvic::CreateApplication(tarvic::CPlatform& platform) { \
        return std::make_unique<ThisApplication>(platform, #REGISTRATION);                         \
    }                                                                                              \
    TARVIC_EXPORT(void) REGISTRATION##100(tarvic::ActionBuffer * buffer) { ThisApplication::Initialise(buffer); }

// An event that makes the machine's context if there is none.
#define TARVIC_FIRST_EVENT(NAME, ...)                                        \
    TARVIC_EXPORT(void) NAME(tarvic::MachineIndex index, const char* text) { \
        ThisApplication::RunMachine(index, text, __VA_ARGS__);               \
    }

// An event for a machine that has a context.
#define TARVIC_EVENT(NAME, ...)                                              \
    TARVIC_EXPORT(void) NAME(tarvic::MachineIndex index, const char* text) { \
        ThisApplication::Dispatch(index, text, __VA_ARGS__);                 \
    }

// An event that the host sends but that means nothing to this plug-in.
#define TARVIC_IGNORED_EVENT(NAME) TARVIC_EVENT(NAME, [](tarvic::CMachine&) {})
