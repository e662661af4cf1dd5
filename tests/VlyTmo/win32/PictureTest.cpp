/*
 * Tests the picture control of the test dialog, as a warning sign and as a link, and the loading
 * of its image. CDivertedImport replaces entries in the import table of the loaded plug-in, so
 * that its calls to the shell, the beeper and the loader end in functions here that note them in
 * requests. The dialog tests run through InTestDialog, which hands the control's window to a step
 * and then leaves test mode.
 */
#include "VlyTmo/win32/Picture.h"

#include <stdexcept>

#include "standin/samples/VlyTmo.h"
#include "standin/win32/WindowDriver.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::tmo {
namespace {

constexpr ControlId kPicture = 1033;

HMODULE Plugin() { return GetModuleHandleW(L"VlyTmo.dll"); }

// While it lives, the plug-in's calls of one system function go to a stand-in.
class CDivertedImport {
public:
    template <class Function>
    CDivertedImport(const char* name, Function* standIn)
        : slot_(FindSlot(name)), original_(Exchange(reinterpret_cast<void*>(standIn))) {}
    CDivertedImport(const CDivertedImport&) = delete;
    CDivertedImport& operator=(const CDivertedImport&) = delete;
    ~CDivertedImport() { Exchange(original_); }

private:
    template <class T>
    static T* At(uintptr_t offset) {
        return reinterpret_cast<T*>(reinterpret_cast<char*>(Plugin()) + offset);
    }

    // Walks the plug-in's import table in memory. For each library, the name entries and the
    // address slots are parallel arrays, so both pointers must advance together; the slot reached
    // at the matching name is the one to overwrite. Imports by ordinal have no name and are passed
    // over.
    static void** FindSlot(const std::string& name) {
        const auto& header = At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew)->OptionalHeader;
        auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(header.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
        for (; library->Name; ++library) {
            void** slot = At<void*>(library->FirstThunk);
            for (auto* entry = At<uintptr_t>(library->OriginalFirstThunk); *entry; ++entry, ++slot) {
                if (!IMAGE_SNAP_BY_ORDINAL(*entry) && name == At<char>(*entry + sizeof(WORD))) return slot;
            }
        }
        throw std::out_of_range("no import " + name);
    }

    void* Exchange(void* function) {
        DWORD protection = 0;
        // The slot may lie in read-only memory, so it is made writable just for the exchange.
        VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &protection);
        void* const earlier = std::exchange(*slot_, function);
        VirtualProtect(slot_, sizeof *slot_, protection, &protection);
        return earlier;
    }

    // Has to stay declared before original_: members are initialised in this order, and the
    // exchange that fills original_ writes through slot_.
    void** slot_;
    void* original_;
};

// What the link has asked of the system, and the one target that the shell can open.
NameList requests;
std::string openable;

HINSTANCE WINAPI Shell(HWND, LPCWSTR verb, LPCWSTR target, LPCWSTR, LPCWSTR, INT) {
    requests.push_back(ToUtf8(verb) + ' ' + ToUtf8(target));
    // ShellExecuteW reports success with a value above 32, so 33 is a success and 32 a failure.
    return reinterpret_cast<HINSTANCE>(ToUtf8(target) == openable ? 33 : 32);
}

BOOL WINAPI Beeper(UINT) {
    requests.emplace_back("beep");
    return TRUE;
}

HMODULE WINAPI Loader(LPCWSTR file, HANDLE, DWORD flags) {
    requests.push_back((flags & LOAD_LIBRARY_AS_DATAFILE ? "read " : "run ") + ToUtf8(file));
    return nullptr;
}

// As in a translation that gives the picture a target.
int WINAPI StringsWithTarget(HINSTANCE module, UINT id, LPWSTR text, int room) {
    // LoadStringW with a room of 0 stores a pointer to the text in place of a copy and returns the
    // length; this answer takes that form whatever the room. The text is static, so the pointer
    // stays valid.
    static constexpr std::wstring_view kTarget = L"manual.pdf";
    // This reaches the real function: only the plug-in's imports are diverted, not those of the
    // tests.
    if (id != kPicture) return LoadStringW(module, id, text, room);
    *reinterpret_cast<const wchar_t**>(text) = kTarget.data();
    return kTarget.size();
}

HRSRC WINAPI ResourcesWithoutImages(HMODULE module, LPCWSTR name, LPCWSTR type) {
    // Types given by name, such as "IMAGE", are refused. Numbered types, such as dialogs and
    // strings, are still found, so the dialog can open.
    return IS_INTRESOURCE(type) ? FindResourceW(module, name, type) : nullptr;
}

void Click(HWND control) { SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, 0); }
bool SetsCursor(HWND control) { return SendMessageW(control, WM_SETCURSOR, 0, HTCLIENT) != 0; }

SIZE SizeOf(HWND control) {
    const RECT box = win32::ScreenBox(control);
    return {win32::Width(box), win32::Height(box)};
}

struct TextLook {
    COLORREF colour;
    bool underlined;

    friend bool operator==(TextLook, TextLook) = default;
};

TextLook TextLookOf(HWND control) {
    const win32::Unique<HDC, DeleteDC> context(CreateCompatibleDC(nullptr));
    SendMessageW(GetParent(control), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(context.get()),
                 reinterpret_cast<LPARAM>(control));
    LOGFONTW font{};
    GetObjectW(GetCurrentObject(context.get(), OBJ_FONT), sizeof font, &font);
    return {GetTextColor(context.get()), font.lfUnderline != 0};
}

class TmoPicture : public PluginTest {
protected:
    TmoPicture() : PluginTest("VlyTmo") { requests.clear(); }

    void InTestDialog(const std::function<void(HWND picture)>& step) {
        // The diversions last until Start has returned, and so cover the whole life of the dialog.
        const CDivertedImport shell("ShellExecuteW", Shell);
        const CDivertedImport beeper("MessageBeep", Beeper);
        const CDivertedImport loader("LoadLibraryExW", Loader);
        user.InDialog([&](CForm& dialog) {
            step(static_cast<CWindowDriver&>(dialog.Driver()).Item(kPicture));
            ecu.RunCommand(kLeaveTestMode);
        });
        ecu.Start(kTest);
    }

    CEcu& ecu = Open(kLiveMachine);
};

TEST_F(TmoPicture, WarningSignIsShownUprightAndIsNoLink) {
    InTestDialog([](HWND picture) {
        EXPECT_EQ(SizeOf(picture).cx, 265);
        EXPECT_EQ(SizeOf(picture).cy, 265);
        RedrawWindow(picture, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const HDC context = GetDC(picture);
        // The triangle is wide at the bottom.
        EXPECT_EQ(GetPixel(context, 70, 205), RGB(255, 204, 0));
        // In an upside-down picture of 265 rows, row 204 would appear here, next to the yellow one
        // tested above.
        EXPECT_EQ(GetPixel(context, 70, 60), RGB(255, 255, 255));
        ReleaseDC(picture, context);

        SetWindowTextW(picture, L"caption");
        Click(picture);
        EXPECT_FALSE(SetsCursor(picture) || TextLookOf(picture).underlined);
        EXPECT_THAT(requests, IsEmpty());
    });
}

TEST_F(TmoPicture, WithoutItsPictureTheControlTakesNoRoom) {
    const CDivertedImport resources("FindResourceW", ResourcesWithoutImages);
    InTestDialog([](HWND picture) { EXPECT_EQ(SizeOf(picture).cx, 0); });
}

TEST_F(TmoPicture, LinkKeepsTheFirstTargetThatOpens) {
    const CDivertedImport strings("LoadStringW", StringsWithTarget);
    openable = "manual.pdf";
    InTestDialog([](HWND link) {
        // A plain static control answers HTTRANSPARENT and would not get the mouse click.
        EXPECT_EQ(SendMessageW(link, WM_NCHITTEST, 0, 0), HTCLIENT);
        // A COLORREF has blue in its high byte: 0xFF0000 is blue, and 0x800080, expected after the
        // clicks, is purple.
        EXPECT_EQ(TextLookOf(link), (TextLook{0xFF0000, true}));
        SetWindowTextW(link, L"caption");
        Click(link);
        Click(link);
        // The first click tries the caption, fails and goes on to the target from the strings; the
        // second goes straight to the target that opened.
        EXPECT_THAT(requests, ElementsAre("open caption", "open manual.pdf", "open manual.pdf"));
        EXPECT_EQ(TextLookOf(link), (TextLook{0x800080, true}));
    });
}

TEST_F(TmoPicture, LinkThatOpensNothingBeepsOnceAndGivesUp) {
    const CDivertedImport strings("LoadStringW", StringsWithTarget);
    openable.clear();
    InTestDialog([](HWND link) {
        Click(link);
        Click(link);
        // Two clicks leave one attempt and one beep, so the second click no longer tries anything.
        EXPECT_THAT(requests, ElementsAre("open manual.pdf", "beep"));
        EXPECT_FALSE(TextLookOf(link).underlined);
    });
}

TEST_F(TmoPicture, HandCursorIsLookedForOnceAndItsModuleNeverRun) {
    const CDivertedImport strings("LoadStringW", StringsWithTarget);
    InTestDialog([](HWND link) {
        // The first call returns false, so || makes the second one too; together they cause a
        // single request.
        EXPECT_FALSE(SetsCursor(link) || SetsCursor(link));
        EXPECT_THAT(requests, ElementsAre("read winhlp32.exe"));
    });
}

TEST_F(TmoPicture, AFileThatIsNoPictureDoesNotLoad) {
    const HRSRC found = FindResourceW(Plugin(), MAKEINTRESOURCEW(kPicture), L"IMAGE");
    const std::span file(static_cast<const std::byte*>(LockResource(LoadResource(Plugin(), found))),
                         SizeofResource(Plugin(), found));
    tarvic::tmo::CPicture picture;
    EXPECT_TRUE(picture.LoadPictureFromFile(file));
    EXPECT_FALSE(picture.LoadPictureFromFile(std::as_bytes(std::span("This is a text and not a picture"))));
    // The failed load has also dropped the picture that the same object had loaded before.
    EXPECT_EQ(picture.GetPictureSize().cx, 0);
}

}  // namespace
}  // namespace tarvic::standin::tmo
