// The binary interface between Tarvic and its plug-ins.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef _WIN32
#define TARVIC_CALL __stdcall
#define TARVIC_EXPORT(Result) extern "C" __declspec(dllexport) Result TARVIC_CALL
#else
#define TARVIC_CALL
#define TARVIC_EXPORT(Result) extern "C" [[gnu::visibility("default")]] Result
#endif

namespace tarvic {

// The request on entry to a host call, the reply on return.
struct ActionBuffer {
    static constexpr int32_t kScalar = -1;

    int32_t size = 0;  // kScalar for one 32-bit value, else the block's bytes
    void* data = nullptr;
};

// 0 is success. -1 is the host's internal error, and also stands for a reply that fails its check.
using ActionResult = int32_t;
inline constexpr ActionResult kSuccess = 0;
inline constexpr ActionResult kInternalError = -1;

// ACTIONDLL, exported by the host's executable. `name` is never null. On success the request's block has passed to the
// host and the buffer holds the reply, which the caller frees; on failure the request is still the caller's.
using ActionEntry = ActionResult(TARVIC_CALL*)(int32_t target, uint32_t code, const char* name, ActionBuffer* buffer);

// Where blocks come from that one side allocates and the other frees.
struct Heap {
    void* (*allocate)(size_t bytes);
    void (*release)(void* block);
};

struct HostLink {
    ActionEntry entry;  // null when the executable exports none
    Heap heap;
};

// 0 to 7 are documents, the others live machines.
using MachineIndex = uint32_t;
inline constexpr MachineIndex kFirstLiveMachine = 8;
inline constexpr MachineIndex kMachineCount = 1024;

using VariableId = int32_t;
inline constexpr VariableId kNoVariable = -1;

}  // namespace tarvic
