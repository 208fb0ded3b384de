// Key codes as the kit's keyboard reports them: an ASCII code, or ASCII 0
// with an extended code (the PC BIOS scan codes).
#pragma once

constexpr unsigned char KEY_BACKSPACE = 8;
constexpr unsigned char KEY_TAB = 9;
constexpr unsigned char KEY_ENTER = 13;
constexpr unsigned char KEY_ESC = 27;

// Extended codes (ASCII 0).
constexpr unsigned char EXT_F1 = 59;  // F1..F10 are 59..68
constexpr unsigned char EXT_F2 = 60;
constexpr unsigned char EXT_F3 = 61;
constexpr unsigned char EXT_F4 = 62;
constexpr unsigned char EXT_F5 = 63;
constexpr unsigned char EXT_F6 = 64;
constexpr unsigned char EXT_F7 = 65;
constexpr unsigned char EXT_F8 = 66;
constexpr unsigned char EXT_F9 = 67;
constexpr unsigned char EXT_F10 = 68;
constexpr unsigned char EXT_HOME = 71;
constexpr unsigned char EXT_UP = 72;
constexpr unsigned char EXT_PAGE_UP = 73;
constexpr unsigned char EXT_LEFT = 75;
constexpr unsigned char EXT_RIGHT = 77;
constexpr unsigned char EXT_END = 79;
constexpr unsigned char EXT_DOWN = 80;
constexpr unsigned char EXT_PAGE_DOWN = 81;
constexpr unsigned char EXT_INSERT = 82;
constexpr unsigned char EXT_DELETE = 83;
constexpr unsigned char EXT_SHIFT_F1 = 84;  // Shift-F1..F10 are 84..93
constexpr unsigned char EXT_SHIFT_F7 = 90;
constexpr unsigned char EXT_SHIFT_F10 = 93;
constexpr unsigned char EXT_CTRL_F1 = 94;   // Ctrl-F1..F10 are 94..103
constexpr unsigned char EXT_ALT_F1 = 104;   // Alt-F1..F10 are 104..113
constexpr unsigned char EXT_F11 = 133;
constexpr unsigned char EXT_F12 = 134;
