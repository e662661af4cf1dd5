#pragma once

#include <cstdint>
#include <exception>
#include <optional>

#include "host/Abi.h"
#include "ui/Ui.h"

namespace tarvic {

struct ModuleVersion {
    int32_t version = -1;             // major in the high half, minor in the low half
    std::optional<int32_t> language;  // of the module's own texts
};

// All that a plug-in needs of the system it runs on: Win32 in the product, a desktop without a screen in native tests.
class CPlatform : public CUi {
public:
    virtual HostLink Link() const = 0;
    virtual ModuleVersion OwnVersion() const = 0;
    // On success the satellite library's texts and templates are used from now on.
    virtual bool LoadSatellite(int32_t language) = 0;

    // The host is calling an export, and so still holds the library.
    virtual void OnExportEntered() {}
    virtual void ReportFault(const char* what) noexcept = 0;

    // Every way into the plug-in, export or window procedure, goes through here: no exception gets past.
    template <class Step>
    void Guard(Step step) noexcept {
        try {
            step();
        } catch (const std::exception& fault) {
            ReportFault(fault.what());
        } catch (...) {
            ReportFault("unknown exception");
        }
    }
};

}  // namespace tarvic
