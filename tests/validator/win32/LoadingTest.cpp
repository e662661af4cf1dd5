#include <malloc.h>
#include <windows.h>

#include <cstdlib>

#include "standin/win32/WindowDriver.h"
#include "tests/support/PluginTest.h"
#include "win32/Handles.h"

namespace tarvic::standin {
namespace {

// Wine's GetGuiResources always answers 0, but a GDI handle's low half is its place in the process's table.
int CountGdiObjects() {
    int count = 0;
    for (uintptr_t handle = 1; handle < 0x4000; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}

DWORD FirstFreeTlsIndex() {
    const DWORD index = TlsAlloc();
    TlsFree(index);
    return index;
}

size_t HeapBytesInUse() {
    // A checked heap holds back the blocks that were freed last, and counts them: make those always the same.
    for (int i = 0; i < 2048; ++i) {
        void* volatile block = std::malloc(1);
        std::free(block);
    }
    size_t bytes = 0;
    for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;) bytes += block._useflag == _USEDENTRY ? block._size : 0;
    return bytes;
}

class Loading : public HostTest {
protected:
    // Loads all plug-ins on one live machine, and unloads them with their documents still open.
    void Cycle(Condition condition, bool withDialogs) {
        CEcu& ecu = host.Machine(kLiveMachine);
        for (const std::string& plugin : plugins) {
            host.Load(plugin);
            InstallSample(ecu, plugin, condition);
        }
        ecu.Open();
        user.inAnyDialog = [](CForm& dialog) { dialog.Has(kCancelButton) ? dialog.Cancel() : dialog.Ok(); };
        for (const Wiring& wiring : ecu.Wirings()) {
            if (withDialogs) ecu.Start(wiring.actions.front().name);
        }
        ecu.Tick(100);
        for (const std::string& plugin : plugins) host.Unload(plugin);
        host.UnloadAll();
        host.log.clear();
        user.messages.clear();

        for (const std::string& plugin : plugins)
            ASSERT_EQ(GetModuleHandleA((plugin + ".dll").c_str()), nullptr) << plugin;
        // A hook that was left behind would now be called in a library that is gone.
        PostMessageW(nullptr, WM_NULL, 0, 0);
        PumpMessages();
    }

    const NameList plugins = SampledPlugins();
    // Any host has these loaded, and what they keep from their own loading is not the plug-ins' affair.
    const win32::UniqueLibrary shell{LoadLibraryW(L"shell32.dll")};
    const win32::UniqueLibrary controls{LoadLibraryW(L"comctl32.dll")};
    const win32::UniqueLibrary pictures{LoadLibraryW(L"oleaut32.dll")};
};

TEST_F(Loading, AllPluginsComeAndGoAHundredTimesWithoutLeavingAnythingBehind) {
    // The system keeps some fonts, brushes and windows from their first use on.
    Cycle(Condition::Sound, true);
    Cycle(Condition::Faulty, false);
    const size_t windows = ThreadWindows().size();
    const int gdiObjects = CountGdiObjects();
    const DWORD tlsIndex = FirstFreeTlsIndex();
    const size_t heapBytes = HeapBytesInUse();
    {
        const win32::Unique<HBRUSH, DeleteObject> probe(CreateSolidBrush(0));
        ASSERT_EQ(CountGdiObjects(), gdiObjects + 1) << "the count does not work here";
    }

    // Emulated, each cycle takes seconds.
    constexpr int kCycles = sizeof(void*) == 8 ? 100 : 4;
    for (int i = 0; i < kCycles; ++i) {
        ASSERT_NO_FATAL_FAILURE(Cycle(i % 25 == 1 ? Condition::Faulty : Condition::Sound, i % 25 == 0));
    }

    EXPECT_EQ(ThreadWindows().size(), windows);
    EXPECT_EQ(CountGdiObjects(), gdiObjects);
    EXPECT_EQ(FirstFreeTlsIndex(), tlsIndex);
    // The test's own bookkeeping grows a little, once; and the 32-bit runtime never frees its unwinder's mutex.
    const size_t slack = 1024 + (sizeof(void*) == 8 ? 0 : 24 * kCycles * plugins.size());
    EXPECT_LE(HeapBytesInUse(), heapBytes + slack);
}

}  // namespace
}  // namespace tarvic::standin
