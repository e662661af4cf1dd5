#pragma once

#include <string>

#include "host/ActionCode.h"
#include "host/Block.h"

namespace tarvic {

struct Reply {
    ActionResult result;
    Block block;  // empty after a failure
};

// The bare host call on one target: it settles who owns which block, and shows nothing.
class CHostPort {
public:
    CHostPort(HostLink link, int32_t target) : link_(link), target_(target) {}

    Reply Read(ActionCode code, const std::string& name = {}, Block request = {}) const;
    // The host leaves nothing of meaning in the buffer after a write.
    ActionResult Write(ActionCode code, const std::string& name, Block request) const;

    Block Scalar(int32_t value) const { return Block::OfScalar(link_.heap, value); }
    Block Text(const std::string& text) const { return Block::OfText(link_.heap, text); }
    template <class Elements>
    Block Array(const Elements& elements) const {
        return Block::OfBytes(link_.heap, std::as_bytes(std::span(elements)));
    }

private:
    ActionResult Call(ActionCode code, const std::string& name, Block request, ActionBuffer& buffer) const;

    HostLink link_;
    int32_t target_;
};

}  // namespace tarvic
