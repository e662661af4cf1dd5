#include <windows.h>

// A satellite is loaded for its resources only. This one fails to load in any other way.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, void*) { return FALSE; }
