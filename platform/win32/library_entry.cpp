// The load and unload notification handler of each of the libraries
// (Windows only): nothing to set up or tear down, success for every
// notification. Objects a host failed to delete are left as they are.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
