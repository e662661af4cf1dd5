#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarvic::standin {

// How one plug-in is tied into a machine: which export the host calls for what, and how the ECU behaves for it.
// The exports for opening, saving, closing, connecting, disconnecting and the timer follow from the plug-in's name.
struct Wiring {
    struct Watch {
        std::string variable;
        std::string onChange;
    };
    struct Transmission {
        std::string variable;
        std::string onEnd;
        std::string onError;
    };
    struct Action {
        std::string name;
        std::string caption;
        std::string onStart;
        std::string onReset;
        std::string variable;  // that its host function works on, if any
        // Its dialog gives the ECU commands, rather than edit a table: its OK writes the command that ends them.
        bool commands = false;
    };
    struct Display {
        std::string variable;
        std::string formatter;
        bool takesMachine = false;  // (machine, id, value, flag) rather than (value, flag)
        int32_t flag = 0;
    };
    // Something a person can do to the machine: shift a gear, run an importation.
    struct Command {
        std::string caption;
        std::function<void()> run;
    };

    std::string plugin;      // filled in by the host
    std::string descriptor;  // empty for a plug-in that does not follow documents
    std::vector<Watch> watches;
    std::vector<Transmission> transmissions;
    std::vector<Action> actions;
    std::vector<Display> displays;
    std::vector<Command> commands;
    // The writes and transmissions that bring the ECU to rest, as Call::Text() gives them: they may still come once the
    // document has closed.
    std::vector<std::string> safeWrites;

    // A connected ECU's own doings: as time passes, and after a variable was sent to it with mode -1, 1 or 3.
    std::function<void(uint32_t milliseconds)> onTick;
    std::function<void(const std::string& variable, int32_t mode)> onSent;
};

}  // namespace tarvic::standin
