/*
 * Draws a two-octave keyboard as a child window and turns mouse and computer-key input into
 * key-down and key-up messages for its parent; it makes no sound itself. The window procedure
 * keeps one KeysState per window and routes input through keyDown and keyUp, which change the
 * sounding flags, notify the parent and ask for a repaint. Painting and hit testing share keyRect,
 * so what is seen and what is hit agree. The class must be registered before such a window is
 * created, and losing the focus or being destroyed releases what still sounds.
 */
#include "midi/tools/keyboard/piano_keys.h"

#include "platform/cursor.h"
#include "platform/gdi.h"
#include "platform/keyboard.h"
#include "platform/window.h"

#include <array>
#include <cstdint>

namespace midi {
namespace {

// Two octaves of seven white keys; the black keys take no width of their own.
constexpr int kWhiteKeyCount = 14;
constexpr int kSemitones = 12;

// A white key's place among the white keys of its octave, or -1 for a black key.
constexpr std::array<int, kSemitones> kWhiteIndex = {0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6};

// The lower row plays the first octave, the upper row the one above, as on a piano laid
// flat: the letters are the white keys, the keys between them the black ones.
constexpr std::array<char, kPianoKeyCount> kComputerKeys = {
    'Z', 'S', 'X', 'D', 'C', 'V', 'G', 'B', 'H', 'N', 'J', 'M',
    'Q', '2', 'W', '3', 'E', 'R', '5', 'T', '6', 'Y', '7', 'U',
};

// One per window, created in WM_CREATE and deleted in WM_DESTROY. A key in byComputerKey was
// started from the computer keyboard, so only such a key is ended by a computer key going up.
// mouseKey is the key the held mouse button plays, or -1.
struct KeysState {
    std::array<bool, kPianoKeyCount> sounding{};
    std::array<bool, kPianoKeyCount> byComputerKey{};
    int mouseKey = -1;
};

// Null before WM_CREATE has stored the record and after WM_DESTROY has cleared it.
KeysState* stateOf(HWND window) {
    return reinterpret_cast<KeysState*>(GetWindowLongPtr(window, 0));
}

bool isWhite(int key) {
    return kWhiteIndex[static_cast<std::size_t>(key % kSemitones)] >= 0;
}

// Counts white keys from the left across both octaves. Key 16 is in octave 1 with remainder 4, so
// it gives 1 * 7 + 2 = 9. Valid for white keys only, as a black key would add -1.
int whiteNumber(int key) {
    return (key / kSemitones) * 7 + kWhiteIndex[static_cast<std::size_t>(key % kSemitones)];
}

// Multiplying before dividing makes each white key end exactly where the next begins, whatever the
// width. At width 280, key 0 spans 0 to 20; black key 1 has its edge at 20 and a half width of 20
// / 3 = 6, so it spans 14 to 26 over the upper three fifths of the height.
RECT keyRect(int width, int height, int key) {
    if (isWhite(key)) {
        const int n = whiteNumber(key);
        return {n * width / kWhiteKeyCount, 0, (n + 1) * width / kWhiteKeyCount, height};
    }
    // A black key sits on the line after the white key below it.
    const int edge = (whiteNumber(key - 1) + 1) * width / kWhiteKeyCount;
    const int half = width / kWhiteKeyCount / 3;
    return {edge - half, 0, edge + half, height * 3 / 5};
}

// Right and bottom edges are excluded, so a point on a shared edge belongs to one white key only.
bool inside(const RECT& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

void redraw(HWND window) {
    InvalidateRect(window, nullptr, TRUE);
}

// Ignores -1 and a key that already sounds, so the parent gets one KEYS_KEYDOWN until the key is
// released. The flag is set before the parent is told, because SendMessage returns only after the
// parent has handled it.
void keyDown(HWND window, KeysState& state, int key) {
    if (key < 0 || state.sounding[static_cast<std::size_t>(key)]) {
        return;
    }
    state.sounding[static_cast<std::size_t>(key)] = true;
    SendMessage(GetParent(window), KEYS_KEYDOWN, static_cast<WPARAM>(key), 0);
    redraw(window);
}

void keyUp(HWND window, KeysState& state, int key) {
    if (key < 0 || !state.sounding[static_cast<std::size_t>(key)]) {
        return;
    }
    state.sounding[static_cast<std::size_t>(key)] = false;
    state.byComputerKey[static_cast<std::size_t>(key)] = false;
    SendMessage(GetParent(window), KEYS_KEYUP, static_cast<WPARAM>(key), 0);
    redraw(window);
}

// Nothing may go on sounding once the keys can no longer see its release.
void releaseAll(HWND window, KeysState& state) {
    // keyUp skips silent keys, so the parent hears only of those that sounded.
    for (int key = 0; key < kPianoKeyCount; ++key) {
        keyUp(window, state, key);
    }
    state.mouseKey = -1;
    if (GetCapture() == window) {
        ReleaseCapture();
    }
}

void paint(HWND window, const KeysState& state) {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(window, &ps);
    RECT client{};
    GetClientRect(window, &client);
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    HBRUSH lit = CreateSolidBrush(RGB(64, 128, 255));
    HBRUSH line = CreateSolidBrush(RGB(96, 96, 96));
    // White keys go first, since the black keys overlap them and must be drawn on top.
    for (bool whites : {true, false}) {
        for (int key = 0; key < kPianoKeyCount; ++key) {
            if (isWhite(key) != whites) {
                continue;
            }
            RECT rect = keyRect(client.right, client.bottom, key);
            FillRect(dc, &rect, line);
            // The uncovered strip of the grey fill becomes the key's outline: left and bottom for
            // a white key, whose right line comes from its neighbour, and the right side too for a
            // black one.
            rect.left += 1;
            rect.bottom -= 1;
            if (!whites) {
                rect.right -= 1;
            }
            FillRect(dc, &rect,
                     state.sounding[static_cast<std::size_t>(key)] ? lit
                                                                   : (whites ? white : black));
        }
    }
    for (HBRUSH brush : {white, black, lit, line}) {
        DeleteObject(brush);
    }
    EndPaint(window, &ps);
}

int keyAtPoint(HWND window, LPARAM lParam) {
    RECT client{};
    GetClientRect(window, &client);
    // While the mouse is captured the pointer may be left of or above the window. The cast to a
    // signed 16-bit value keeps such a coordinate negative, where 65535 would otherwise stand for
    // -1.
    return pianoKeyAt(client.right, client.bottom, static_cast<std::int16_t>(LOWORD(lParam)),
                      static_cast<std::int16_t>(HIWORD(lParam)));
}

LRESULT onKeyDown(HWND window, KeysState& state, WPARAM virtualKey) {
    if (virtualKey == VK_PRIOR || virtualKey == VK_NEXT) {
        // The parent gets the key-ups before the octave change, so they arrive under the same
        // octave as their key-downs.
        releaseAll(window, state);
        SendMessage(GetParent(window), KEYS_OCTAVE, virtualKey == VK_PRIOR ? 1 : 0, 0);
        return 0;
    }
    const int key = pianoKeyOfVirtualKey(static_cast<int>(virtualKey));
    // Auto-repeat sends WM_KEYDOWN again while a key is held, and the sounding flag stops it here.
    // A key already held by the mouse is not marked either, so letting go of its letter does not
    // end it.
    if (key >= 0 && !state.sounding[static_cast<std::size_t>(key)]) {
        state.byComputerKey[static_cast<std::size_t>(key)] = true;
        keyDown(window, state, key);
    }
    return 0;
}

LRESULT onKeyUp(HWND window, KeysState& state, WPARAM virtualKey) {
    const int key = pianoKeyOfVirtualKey(static_cast<int>(virtualKey));
    if (key >= 0 && state.byComputerKey[static_cast<std::size_t>(key)]) {
        keyUp(window, state, key);
    }
    return 0;
}

} // namespace

int pianoKeyAt(int width, int height, int x, int y) {
    // Black keys are tested first because they lie over the white ones; the first pass takes the
    // keys for which isWhite is false.
    for (bool blacks : {true, false}) {
        for (int key = 0; key < kPianoKeyCount; ++key) {
            if (isWhite(key) != blacks && inside(keyRect(width, height, key), x, y)) {
                return key;
            }
        }
    }
    return -1;
}

int pianoKeyOfVirtualKey(int virtualKey) {
    for (int key = 0; key < kPianoKeyCount; ++key) {
        // Virtual-key codes of letters and digits equal their upper-case ASCII codes, so the table
        // can be compared directly.
        if (kComputerKeys[static_cast<std::size_t>(key)] == virtualKey) {
            return key;
        }
    }
    return -1;
}

bool registerPianoKeysClass(HINSTANCE instance) {
    WNDCLASS existing{};
    if (GetClassInfo(instance, kPianoKeysClass, &existing)) {
        return true;
    }
    WNDCLASS keysClass{};
    keysClass.lpfnWndProc = PIANOKEYSWNDPROC;
    // Room for the KeysState pointer that stateOf reads at offset 0.
    keysClass.cbWndExtra = static_cast<int>(sizeof(std::intptr_t));
    keysClass.hInstance = instance;
    keysClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    keysClass.hbrBackground = SystemColourBrush(COLOR_BTNFACE);
    keysClass.lpszClassName = kPianoKeysClass;
    return RegisterClass(&keysClass) != 0;
}

extern "C" LRESULT PIANOKEYSWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        SetWindowLongPtr(window, 0, reinterpret_cast<std::intptr_t>(new KeysState));
        return 0;
    }
    KeysState* state = stateOf(window);
    if (state == nullptr) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_DESTROY:
        releaseAll(window, *state);
        SetWindowLongPtr(window, 0, 0);
        delete state;
        return 0;
    case WM_PAINT:
        paint(window, *state);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(window);
        // Capture brings the button's release here even when it happens outside the window.
        SetCapture(window);
        state->mouseKey = keyAtPoint(window, lParam);
        keyDown(window, *state, state->mouseKey);
        return 0;
    case WM_MOUSEMOVE:
        // Dragging slides from key to key, ending the old one before starting the new. Off the
        // keys keyAtPoint gives -1, and the last key goes on sounding until the button is
        // released.
        if ((wParam & MK_LBUTTON) != 0 && state->mouseKey >= 0) {
            const int key = keyAtPoint(window, lParam);
            if (key != state->mouseKey && key >= 0) {
                keyUp(window, *state, state->mouseKey);
                state->mouseKey = key;
                keyDown(window, *state, key);
            }
        }
        return 0;
    case WM_LBUTTONUP:
        keyUp(window, *state, state->mouseKey);
        state->mouseKey = -1;
        ReleaseCapture();
        return 0;
    case WM_KEYDOWN:
        return onKeyDown(window, *state, wParam);
    case WM_KEYUP:
        return onKeyUp(window, *state, wParam);
    case WM_KILLFOCUS:
        releaseAll(window, *state);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace midi
