// A GUI program that takes its time to become ready: it sleeps, opens a window, writes the file
// named by its first argument, and only then waits for input. It ends when its window is closed,
// and after ten seconds whatever happens, so it never outlives the test for long.

#include <windows.h>

#include <cstdio>
#include <shellapi.h>

namespace {

DWORD WINAPI end_after_ten_seconds(void*) {
    Sleep(10000);
    ExitProcess(0);
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count < 2) {
        return 2;
    }
    CreateThread(nullptr, 0, end_after_ten_seconds, nullptr, 0, nullptr);
    Sleep(700);
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = instance;
    window_class.lpszClassName = L"PixtalloSlowGuiProgram";
    RegisterClassW(&window_class);
    HWND window = CreateWindowW(L"PixtalloSlowGuiProgram", L"slow", WS_OVERLAPPEDWINDOW, 0, 0, 100,
                                100, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOW);
    if (FILE* ready = _wfopen(arguments[1], L"wb")) {
        std::fclose(ready);
    }
    LocalFree(arguments);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    return 0;
}
