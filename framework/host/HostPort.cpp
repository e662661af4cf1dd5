#include "host/HostPort.h"

#include <utility>

namespace tarvic {

Reply CHostPort::Read(ActionCode code, const std::string& name, Block request) const {
    ActionBuffer buffer;
    const ActionResult result = Call(code, name, std::move(request), buffer);
    return {result, result == kSuccess ? Block(link_.heap, buffer) : Block()};
}

ActionResult CHostPort::Write(ActionCode code, const std::string& name, Block request) const {
    ActionBuffer buffer;
    return Call(code, name, std::move(request), buffer);
}

ActionResult CHostPort::Call(ActionCode code, const std::string& name, Block request, ActionBuffer& buffer) const {
    if (!link_.entry) return kInternalError;
    buffer = request.Lend();
    // A copy of the name: the host may call an export that changes the caller's string while it still reads it.
    const ActionResult result = link_.entry(target_, static_cast<uint32_t>(code), std::string(name).c_str(), &buffer);
    if (result == kSuccess) request.Release();
    return result;
}

}  // namespace tarvic
