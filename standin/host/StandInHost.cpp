#include "standin/host/StandInHost.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "standin/host/Blocks.h"
#include "standin/host/Services.h"

namespace tarvic::standin {
namespace {

CStandInHost* current = nullptr;

// What a write leaves in the buffer: a plug-in that took it for a reply would not survive.
const ActionBuffer kNotAReply{ActionBuffer::kScalar, reinterpret_cast<void*>(alignof(int32_t))};

bool Matches(const Call& call, uint32_t code, const std::string& name) {
    return call.code == code && (name.empty() || call.name == name);
}

}  // namespace

std::string RegistrationName(const std::string& plugin) {
    std::string name = plugin.substr(0, 6);
    for (char& c : name) c = static_cast<char>(std::toupper(c));
    return name;
}

CStandInHost::CStandInHost() {
    if (current) throw std::logic_error("a second stand-in host");
    current = this;
}

CStandInHost::~CStandInHost() {
    UnloadAll();
    current = nullptr;
}

HostLink CStandInHost::Link() const { return {Entry, blocks::SharedHeap()}; }

CStandInHost::InitReply CStandInHost::Load(const std::string& plugin) {
    libraries_.erase(plugin);
    libraries_[plugin] = LoadPlugin(plugin, Link());

    int32_t handle = kHandle;
    ActionBuffer buffer{ActionBuffer::kScalar, &handle};
    CallExport<void>(RegistrationName(plugin) + "100", &buffer);
    if (buffer.size != sizeof(InitReply) || !blocks::Holds(buffer.data, sizeof(InitReply))) {
        throw std::runtime_error(plugin + " gave no initialisation reply");
    }
    const InitReply reply = *static_cast<InitReply*>(buffer.data);
    blocks::SharedHeap().release(buffer.data);
    return reply;
}

void CStandInHost::RemoveMachine(MachineIndex index) {
    CEcu& ecu = Machine(index);
    Settle();
    for (Wiring& wiring : ecu.Wirings()) {
        if (!libraries_.contains(wiring.plugin)) wiring = {};
    }
    ecu.Close();
    machines_.erase(index);
}

void CStandInHost::UnloadAll() {
    waiting_.clear();
    ClearInterceptors();
    while (!machines_.empty()) RemoveMachine(machines_.begin()->first);
    // A plug-in that has waited for the user holds on to itself until its next export.
    for (const auto& [plugin, library] : libraries_)
        CallEvent("TIMSET" + RegistrationName(plugin).substr(3), kMachineCount, "");
    libraries_.clear();
}

// --- Calling exports

template <class Result, class... Arguments>
Result CStandInHost::CallExport(const std::string& exportName, Arguments... arguments) {
    for (const auto& [plugin, library] : libraries_) {
        if (void* const found = library->FindExport(exportName)) {
            return reinterpret_cast<Result(TARVIC_CALL*)(Arguments...)>(found)(arguments...);
        }
    }
    AddViolation("no export " + exportName);
    return Result();
}

void CStandInHost::CallEvent(const std::string& exportName, MachineIndex index, const char* text) {
    ++depth_;
    CallExport<void>(exportName, index, text);
    if (--depth_ == 0) Settle();
}

std::string CStandInHost::Display(const std::string& exportName, int32_t value, int32_t flag) {
    return TakeText(CallExport<char*>(exportName, value, flag));
}

std::string CStandInHost::Display(const std::string& exportName, MachineIndex index, VariableId id, int32_t value,
                                  int32_t flag) {
    return TakeText(CallExport<char*>(exportName, index, id, value, flag));
}

std::string CStandInHost::TakeText(char* text) {
    if (!text || !blocks::Holds(text, 1)) {
        AddViolation("a display export gave no text of the shared heap");
        return {};
    }
    std::string copy = text;
    blocks::SharedHeap().release(text);
    return copy;
}

void CStandInHost::Deliver(std::function<void()> event) {
    if (delivery == Delivery::InsideTheCall) {
        event();
    } else {
        waiting_.push_back(std::move(event));
    }
}

void CStandInHost::Settle() {
    // Counted as an export, so that the events come one after the other and not one inside the other.
    ++depth_;
    while (!waiting_.empty()) {
        const auto event = std::move(waiting_.front());
        waiting_.pop_front();
        event();
    }
    --depth_;
}

// --- Answering calls

ActionResult TARVIC_CALL CStandInHost::Entry(int32_t target, uint32_t code, const char* name,
                                             ActionBuffer* buffer) noexcept {
    if (!current) return kInternalError;
    try {
        if (!name || !buffer) throw std::invalid_argument("null argument");
        return current->OnCall(target, code, name, *buffer);
    } catch (const std::exception& breach) {
        current->AddViolation(Printf("%X %s: %s", static_cast<unsigned>(code), name ? name : "", breach.what()));
        return kInternalError;
    }
}

ActionResult CStandInHost::OnCall(int32_t target, uint32_t code, const char* name, ActionBuffer& buffer) {
    const size_t bytes = buffer.size == ActionBuffer::kScalar ? sizeof(int32_t) : static_cast<size_t>(buffer.size);
    if (bytes == 0 ? buffer.data != nullptr : !buffer.data || !blocks::Holds(buffer.data, bytes)) {
        throw std::invalid_argument("the request is no block of the shared heap");
    }
    Call call{target, code, name, {buffer.size, bytes ? std::string(static_cast<char*>(buffer.data), bytes) : ""}};
    CheckRequest(call);

    const size_t entry = log.size();
    log.push_back(call);
    if (const auto machine = machines_.find(static_cast<MachineIndex>(target));
        code == 0x30003 && machine != machines_.end()) {
        machine->second.CountEnd(call.name);
    }
    const Answer answer = AnswerTo(call);
    if (entry < log.size() && log[entry].code == code) log[entry].result = answer.result;
    if (answer.result != kSuccess) return answer.result;

    blocks::SharedHeap().release(buffer.data);
    buffer = IsWrite(code) ? kNotAReply : blocks::Make(answer.reply);
    return kSuccess;
}

Answer CStandInHost::AnswerTo(const Call& call) {
    if (!interceptors_.empty()) {
        for (const Interceptor& interceptor : std::deque(interceptors_)) {
            if (auto answer = interceptor(call)) return *answer;
        }
    }
    const auto machine = machines_.find(static_cast<MachineIndex>(call.target));
    return Serve(*this, machine != machines_.end() ? &machine->second : nullptr, call);
}

void CStandInHost::Respond(uint32_t code, const std::string& name, const Answer& answer) {
    Intercept([=](const Call& call) { return Matches(call, code, name) ? std::optional(answer) : std::nullopt; });
}

void CStandInHost::During(uint32_t code, const std::string& name, std::function<void()> step) {
    Intercept([=, pending = std::make_shared<bool>(true), step = std::move(step)](const Call& call) {
        if (Matches(call, code, name) && std::exchange(*pending, false)) step();
        return std::nullopt;
    });
}

NameList CStandInHost::TakeCalls(std::initializer_list<uint32_t> codes) {
    NameList calls;
    for (const Call& call : std::exchange(log, {})) {
        if (codes.size() == 0 || std::ranges::count(codes, call.code) != 0) calls.push_back(call.Text());
    }
    return calls;
}

NameList CStandInHost::TakeViolations() {
    if (const size_t count = depth_ == 0 ? blocks::TakeMishandled() : 0) {
        AddViolation(std::to_string(count) + " blocks leaked, damaged or wrongly freed");
    }
    return std::exchange(violations_, {});
}

}  // namespace tarvic::standin

TARVIC_EXPORT(tarvic::ActionResult)
ACTIONDLL(int32_t target, uint32_t code, const char* name, tarvic::ActionBuffer* buffer) {
    return tarvic::standin::CStandInHost::Entry(target, code, name, buffer);
}
