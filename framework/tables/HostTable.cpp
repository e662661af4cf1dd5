/*
 * Reads tables and descriptors from the host and keeps a plug-in's copies in step. Open has to
 * find the name before Reload can use it.
 */
#include "tables/HostTable.h"

namespace tarvic {

bool HostTable::Open(CHost& host, VariableId id) { return ResolveName(host, id, name) && Reload(host); }

bool HostTable::Reload(CHost& host) {
    auto read = host.ReadVariableTable16(name);
    if (!read) return false;
    // Both copies change only after a successful read, and held is copied from words once that has
    // the new content.
    words = std::move(*read);
    held = words;
    return true;
}

bool HostTable::ReloadIfChanged(CHost& host, const std::string& notified) {
    // The name is compared first, so a notice about another table makes no host call.
    return notified == name && host.HasChanged(name) && Reload(host);
}

bool ResolveName(CHost& host, VariableId id, std::string& name) {
    auto found = host.GetVariableName(id);
    if (found) name = std::move(*found);
    return found.has_value();
}

std::optional<Ints> ReadDescriptor(CHost& host, const std::string& name, size_t count) {
    auto ints = host.ReadVariableTable32(name);
    if (!ints || ints->size() != count) return std::nullopt;
    return ints;
}

std::optional<ListDescriptor> ReadListDescriptor(CHost& host, const std::string& name, size_t head, size_t perItem,
                                                 size_t fewest) {
    const auto ints = host.ReadVariableTable32(name);
    // The minimum is tested before the subtraction, which could otherwise wrap. With head 3,
    // perItem 2 and fewest 1, sizes 5 and 7 pass and 6 fails. perItem must not be 0.
    if (!ints || ints->size() < head + fewest * perItem || (ints->size() - head) % perItem != 0) return std::nullopt;

    const auto part = [&](size_t first, size_t count) {
        return Ints(ints->data() + first, ints->data() + first + count);
    };
    ListDescriptor descriptor{.head = part(0, head)};
    for (size_t first = head; first < ints->size(); first += perItem) descriptor.items.push_back(part(first, perItem));
    return descriptor;
}

}  // namespace tarvic
