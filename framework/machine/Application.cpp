#include "machine/Application.h"

namespace tarvic {
namespace {

constexpr int32_t kOldestHostVersion = 0x50000;
constexpr int32_t kFrench = 1036;

struct PluginInitReply {
    int32_t version = 0;
    int32_t language = 0;
};

int32_t AgreeOnLanguage(const CHostPort& host, CPlatform& platform, int32_t own) {
    const int32_t wanted = host.Read(ActionCode::HostLanguage).block.AsScalar().value_or(own);
    if (wanted != own && wanted == kFrench && !platform.LoadSatellite(kFrench)) return own;
    return wanted;
}

PluginInitReply Negotiate(const CHostPort& host, CPlatform& platform, const std::string& registrationName) {
    if (host.Read(ActionCode::HostVersion).block.AsScalar().value_or(0) < kOldestHostVersion) return {};
    host.Write(ActionCode::Register, registrationName, host.Scalar(1));
    const auto [version, language] = platform.OwnVersion();
    return {version, language ? AgreeOnLanguage(host, platform, *language) : -1};
}

}  // namespace

std::unique_ptr<CApplication> CApplication::instance_;

CApplication::CApplication(CPlatform& platform, std::string registrationName)
    : platform_(platform), link_(platform.Link()), registrationName_(std::move(registrationName)) {}

void CApplication::InitInstance(CPlatform& platform) { instance_ = CreateApplication(platform); }

void CApplication::ExitInstance() { instance_.reset(); }

void CApplication::Initialise(ActionBuffer* buffer) noexcept {
    if (!buffer) return;
    Enter([buffer](CApplication& app) {
        const bool hasHandle = buffer->size == ActionBuffer::kScalar && buffer->data;
        const CHostPort host(app.link_, hasHandle ? *static_cast<const int32_t*>(buffer->data) : 0);
        const PluginInitReply reply = Negotiate(host, app.platform_, app.registrationName_);
        *buffer = host.Array(std::array{reply.version, reply.language}).Release();
    });
}

CMachine* CApplication::FindOrCreateMachine(MachineIndex index, const std::string& action) {
    if (CMachine* const machine = FindMachine(index)) return machine;
    const bool created = CreateMachine(index);
    // A start of the same name that the host sent from inside a call of the making has been this one too, and the host
    // has had its end: the making counts as part of this start.
    const CMachine* const made = FindMachine(index);
    const bool ended = made && made->EndsOf(action) != 0;
    if (created && !ended) return FindMachine(index);
    if (!created) DeleteMachine(index);
    if (!ended) CHost(link_, index, platform_).EndAction(action);
    return nullptr;
}

bool CApplication::CreateMachine(MachineIndex index) {
    if (index >= kMachineCount) return false;
    machines_[index] = NewMachine({link_, index, platform_});
    return machines_[index]->Create();
}

void CApplication::DeleteMachine(MachineIndex index) {
    if (index < kMachineCount) machines_[index].reset();
}

char* CApplication::HandOver(const std::string& text) const {
    return static_cast<char*>(Block::OfText(link_.heap, text).Release().data);
}

}  // namespace tarvic
