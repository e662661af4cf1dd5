#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "standin/host/Call.h"
#include "standin/host/Ecu.h"
#include "standin/host/Library.h"

namespace tarvic::standin {

// "VLYRSW" for the plug-in "VlyRsw".
std::string RegistrationName(const std::string& plugin);

// What a host may pass where an export takes no text: an address that leads nowhere, as nothing is mapped so low. A
// plug-in that reads it ends the program.
inline const char* const kUnreadableText = reinterpret_cast<const char*>(uintptr_t{16});

// When the host sends what a call sets off: a change notice, the end of a transmission, the reset of an ended action.
enum class Delivery { InsideTheCall, Afterwards };

// Stands in for Tarvic, in tests and in the stand-in program. It answers ACTIONDLL, so there is one at a time.
class CStandInHost {
public:
    static constexpr int32_t kHandle = 0x7A57;

    struct InitReply {
        int32_t version;
        int32_t language;

        friend bool operator==(InitReply, InitReply) = default;
    };

    CStandInHost();
    CStandInHost(const CStandInHost&) = delete;
    CStandInHost& operator=(const CStandInHost&) = delete;
    ~CStandInHost();

    // Loads a plug-in and calls its initialisation export.
    InitReply Load(const std::string& plugin);
    void Unload(const std::string& plugin) { libraries_.erase(plugin); }
    // Closes every machine's document first, as the real host does.
    void UnloadAll();
    HostLink Link() const;

    // Made empty on first use.
    CEcu& Machine(MachineIndex index) { return machines_.try_emplace(index, *this, index).first->second; }
    // Closes its document and forgets it.
    void RemoveMachine(MachineIndex index);

    // --- Calling exports. An export that no loaded plug-in has is a violation.

    void CallEvent(const std::string& exportName, MachineIndex index, const char* text);
    std::string Display(const std::string& exportName, int32_t value, int32_t flag);
    std::string Display(const std::string& exportName, MachineIndex index, VariableId id, int32_t value, int32_t flag);

    void Deliver(std::function<void()> event);
    // Sends what is waiting, as the host's message loop would. Done after each outermost export, too.
    void Settle();

    // --- Making calls go wrong. An empty name matches any.

    using Interceptor = std::function<std::optional<Answer>(const Call&)>;
    // Sees each call before the host does, and may answer in its place. The latest is asked first.
    void Intercept(Interceptor interceptor) { interceptors_.push_front(std::move(interceptor)); }
    void Respond(uint32_t code, const std::string& name, const Answer& answer);
    void Fail(uint32_t code, const std::string& name = {}, ActionResult result = 1) { Respond(code, name, {result}); }
    // Runs a step, once, from inside the next such call, which is then served as usual.
    void During(uint32_t code, const std::string& name, std::function<void()> step);
    void ClearInterceptors() { interceptors_.clear(); }
    // A reply that passes no check but that of presence.
    static Answer Nonsense() { return {kSuccess, {3, "\x01\x02\x03"}}; }

    // --- What has happened

    // The calls since the log was last taken, as Call::Text() gives them; with codes, only those of these codes.
    NameList TakeCalls(std::initializer_list<uint32_t> codes = {});
    // Breaches of the protocol by a plug-in; also its blocks that are still out, where those can be counted.
    NameList TakeViolations();

    std::vector<Call> log;
    Delivery delivery = Delivery::Afterwards;
    int32_t version = 0x50000;
    int32_t language = 1033;
    // The user's edit of a map in the host: the new words, or nothing for a refusal. Accepts as it is by default.
    std::function<std::optional<Words>(CEcu& ecu, const Variable& map, VariableId vertical, VariableId horizontal)>
        editMap;

    // ACTIONDLL.
    static ActionResult TARVIC_CALL Entry(int32_t target, uint32_t code, const char* name,
                                          ActionBuffer* buffer) noexcept;
    void AddViolation(std::string what) { violations_.push_back(std::move(what)); }

private:
    template <class Result, class... Arguments>
    Result CallExport(const std::string& exportName, Arguments... arguments);
    ActionResult OnCall(int32_t target, uint32_t code, const char* name, ActionBuffer& buffer);
    Answer AnswerTo(const Call& call);
    std::string TakeText(char* text);

    std::map<MachineIndex, CEcu> machines_;
    std::map<std::string, std::unique_ptr<CLibrary>> libraries_;
    std::deque<std::function<void()>> waiting_;
    std::deque<Interceptor> interceptors_;
    NameList violations_;
    int depth_ = 0;  // of the exports that are running
};

}  // namespace tarvic::standin
