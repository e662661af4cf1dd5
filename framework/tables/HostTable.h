#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "host/Host.h"
#include "tables/Table.h"

namespace tarvic {

// A plug-in's copy of a table that the host holds. A failed read leaves the copy as it was.
struct HostTable {
    // Finds the table's name and reads it.
    bool Open(CHost& host, VariableId id);
    bool Reload(CHost& host);
    // For a change notice: true when it is about this table, the host confirms a change, and the table has been read.
    bool ReloadIfChanged(CHost& host, const std::string& notified);

    std::string name;
    // The plug-in's working copy: a conversion or repair of the table that the host may have refused to take.
    Table words;
    // The table as the host holds it, as far as the plug-in knows: what it last read, or wrote with success. A dialog
    // has found this one, whatever copy it opens on.
    Table held;
};

// Stores the name of a variable that has to exist.
bool ResolveName(CHost& host, VariableId id, std::string& name);

// Reads a descriptor of exactly `count` ints, its size word included.
std::optional<Ints> ReadDescriptor(CHost& host, const std::string& name, size_t count);

// A descriptor that lists items.
struct ListDescriptor {
    Ints head;  // the size word included
    std::vector<Ints> items;
};

// Reads a descriptor of `head` ints followed by at least `fewest` items of `perItem` ints each.
std::optional<ListDescriptor> ReadListDescriptor(CHost& host, const std::string& name, size_t head, size_t perItem,
                                                 size_t fewest = 1);

// The host echoes a plug-in's own write with a change notice, at once or later. This mark lets that one notice pass. A
// write that fails has no echo: the mark is gone before its box, under which a notice is somebody else's change. The
// context's writes take it (CMachine).
class OwnWriteMark {
public:
    // Runs the write, which answers the host's result, or nothing when it was dropped.
    template <class Write>
    std::optional<ActionResult> During(Write write) {
        pending_ = true;
        const auto result = write();
        if (result != kSuccess) pending_ = false;
        return result;
    }

    bool TakeEcho() { return std::exchange(pending_, false); }

private:
    bool pending_ = false;
};

}  // namespace tarvic
