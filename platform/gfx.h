// The graphics kit: video modes and pages, drawing, pictures, palette,
// mouse, keyboard and the kit's clock ticks.
//
// Conventions every caller relies on:
// - Screen pixels: x grows to the right, y grows downwards; (0, 0) is the
//   top-left corner. Rectangles are inclusive and passed as
//   (min x, max x, min y, max y).
// - Packed images, bitmaps and blocks are drawn with the graphics position
//   as their LOWER-LEFT corner, and their buffers hold the BOTTOM row first.
// - Packed images: 4 bits a pixel, two pixels a byte, the high nibble is the
//   left pixel, colour 0 is transparent.
// - Bitmaps: 1 bit a pixel, the most significant bit is the left pixel;
//   1 bits are drawn in the current colour, 0 bits leave the page alone.
// - Blocks (gfx_get_block / gfx_put_block) are opaque. In the 16-colour game
//   mode a block is packed like an image (two pixels a byte, high nibble
//   left, rows of (width + 1) / 2 bytes); in the 256-colour intro modes it is
//   one byte a pixel. Widths of blocks are given in PIXELS.
// - Every write stays inside the page: operations named "not clipped" ignore
//   the clipping region but are still bounded by the screen.
// - The kit keeps a video mode, an active page (the one drawn on), a colour,
//   a graphics position, a clipping region and, for fonts, the current font
//   and justification. Every mode change resets page 0, colour 0, position
//   (0, 0), the clipping region to the whole screen and the mouse (hidden,
//   centred, no presses counted), so the mouse is initialised again after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Video modes.
constexpr int GFX_MODE_TEXT = 3;    // the start-up text mode: nothing is shown
constexpr int GFX_MODE_GAME = 18;   // 640x480, 16 colours, two pages
constexpr int GFX_MODE_EYES = 21;   // 320x400, 256 colours (the intro's eyes picture)
constexpr int GFX_MODE_INTRO = 25;  // 640x480, 256 colours (the intro's animations)

constexpr int GFX_PAGE_WIDTH = 640;
constexpr int GFX_PAGE_HEIGHT = 480;
constexpr int GFX_PAGES = 2;

// --- Modes and pages ---
void gfx_protected_mode_init();
int gfx_get_video_mode();
void gfx_set_video_mode(int mode);
// Width and height of the current mode in pixels (640x480 in the game mode).
int gfx_screen_width();
int gfx_screen_height();
// Returns the chipset in use: the argument, or 1 when asked to detect (0).
int gfx_svga_init(int chipset);
// 1 when the mode can be set with that many pages, else 0.
int gfx_mode_available(int mode, int pages);
// Selects the page that drawing, pictures and blocks go to. Page 0 is shown.
void gfx_set_page(int page);
int gfx_get_page();
// Copies (min x..max x, min y..max y) of the source page so that its
// lower-left corner lands at (new x, new y) on the destination page.
// Overlapping source and destination are copied correctly.
void gfx_copy_page_rect(int min_x, int max_x, int min_y, int max_y, int new_x, int new_y,
                        int source_page, int destination_page);

// --- Whether anybody sees the screen ---
// The computer-game runner has no window and nobody watching: it switches
// the screen off as a player switches sound off. The drawing calls then set
// no pixel, while all else they do stays: the position and colour they
// leave, what they return. What the windows draw, and the state they keep
// while they draw, is unchanged; only the pages stay as they were. Nothing
// the game decides reads the pages. On until switched off, and again after
// a test's reset.
void gfx_set_screen_seen(bool seen);
bool gfx_screen_seen();

// --- Drawing put off until it could be seen ---
// A window may put off a drawing (the map view's hex redraws, many of which
// fall between two shown frames) while the screen is seen, naming the part
// of each page it draws on. The kit makes it before any pixel of those parts
// is drawn, copied or read (a frame shown reads the whole of page 0), and
// before the mode or the screen's being seen changes, so that nothing can
// tell it was put off. The kit's page, colour, position, clip, fonts and
// justification are kept for the caller around it. One drawing waits at a
// time: putting off another makes the waiting one first.
struct gfx_area {
  int min_x, max_x, min_y, max_y;
};
void gfx_put_off_drawing(void (*drawing)(), gfx_area on_page_0, gfx_area on_page_1);
// Whether that drawing waits (a test's reset drops it unmade).
bool gfx_drawing_waits(void (*drawing)());
// Makes the waiting drawing now, if any.
void gfx_make_waiting_drawing();
// Drops that drawing unmade: its window is drawing all it would draw anew.
void gfx_forget_waiting_drawing(void (*drawing)());

// --- State ---
void gfx_set_colour(int colour);
int gfx_get_colour();
void gfx_move_to(int x, int y);
void gfx_get_position(int* x, int* y);
void gfx_set_clip(int min_x, int max_x, int min_y, int max_y);

// --- Drawing ---
void gfx_fill_rect(int min_x, int max_x, int min_y, int max_y);  // not clipped
void gfx_fill_rect_clipped(int min_x, int max_x, int min_y, int max_y);
void gfx_draw_box(int min_x, int max_x, int min_y, int max_y);  // one-pixel outline, clipped
void gfx_clear_screen();                                        // whole screen in colour 0
// The whole screen in the current colour, pixel by pixel in a scattered
// order, shown as it goes over about a second.
void gfx_dissolve_fill();
// Clipped line from the position to (x, y); the position moves there.
void gfx_line_to(int x, int y);
void gfx_line_by(int dx, int dy);
// As gfx_line_to, drawing only the pixels whose bit in the 16-bit pattern is
// 1; the first pixel takes bit 15 and the pattern repeats every 16 pixels.
void gfx_dashed_line_to(int x, int y, unsigned pattern);
// Outline and filled circle around the position, clipped. Pixels are square
// in the game mode; in mode 21 the vertical radius is scaled to look round.
void gfx_circle(int radius);
void gfx_fill_circle(int radius);
void gfx_plot_pixel(int x, int y);  // clipped
// Colour at (x, y) of the active page, or -1 outside the clipping region.
int gfx_read_pixel(int x, int y);

// --- Images, bitmaps and blocks (lower-left corner at the position) ---
void gfx_put_packed_image(const std::uint8_t* buffer, int width_bytes, int rows);
// As above but clipped; -1 when no pixel of it lies in the clipping region, else 0.
int gfx_put_packed_image_clipped(const std::uint8_t* buffer, int width_bytes, int rows);
void gfx_draw_bitmap(const std::uint8_t* buffer, int width_bytes, int rows);
// Size in bytes of a block of that many pixels in the current mode.
int gfx_block_bytes(int width, int height);
void gfx_get_block(std::uint8_t* buffer, int width, int height);
void gfx_put_block(const std::uint8_t* buffer, int width, int height);

// --- PCX pictures ---
constexpr int GFX_PCX_KEEP_PALETTE = 1;  // leave the palette as it is
constexpr int GFX_PCX_AT_POSITION = 2;   // upper-left corner at the position (else the header's)
// Shows a PCX file on the active page. 0 shown, 1 cannot open, 2 not PCX
// (or damaged). Without GFX_PCX_KEEP_PALETTE the file's palette is loaded.
// A picture no larger than the screen takes at most this much, each byte
// of it run-length coded on its own.
constexpr std::size_t PCX_FILE_MOST_BYTES = 1024 * 1024;
int gfx_show_pcx(const char* file_name, int flags);
// The same from bytes in memory.
int gfx_show_pcx_memory(const std::uint8_t* data, std::size_t size, int flags);
// Reads the 128-byte header: 0, -1 cannot open (or not a plain file), -2
// not PCX. Image width is (u16 at 8) - (u16 at 4) + 1, height (u16 at 10) -
// (u16 at 6) + 1.
int gfx_read_pcx_header(const char* file_name, std::uint8_t header[128]);
// Writes the rectangle of the active page as a PCX file: 16 colours in four
// planes in the game mode, 256 colours otherwise. 0, or 1 when the file
// cannot be written.
int gfx_save_pcx(int min_x, int max_x, int min_y, int max_y, const char* file_name);

// --- Palette (DAC): RGB triples of 6-bit values 0..63 ---
void gfx_set_dac(int first, int count, const std::uint8_t* rgb);
void gfx_get_dac(int first, int count, std::uint8_t* rgb);

// --- FLI/FLC animations ---
// The playing state of one animation (the kit's context). It owns the file's
// bytes and frees them when it goes out of scope.
struct gfx_flic_context {
  std::vector<std::uint8_t> file;
  std::size_t next_frame = 0;  // offset of the next frame chunk
  int frames_left = 0;
  int width = 0, height = 0;
  int frame_delay_ms = 0;
  std::vector<std::uint8_t> canvas;  // the current frame, width x height
};
constexpr int GFX_FLIC_NO_WAIT = 1;      // do not wait the frame delay between frames
constexpr int GFX_FLIC_AT_POSITION = 2;  // upper-left corner at the position (else 0, 0)
// 0 opened, -1 cannot open, -2 not FLI/FLC (or damaged header).
// The longest animation read: a few hundred frames of the screen's size,
// most of each frame coded as changes.
constexpr std::size_t FLIC_FILE_MOST_BYTES = 16 * 1024 * 1024;
int gfx_flic_open(const char* file_name, gfx_flic_context* context);
int gfx_flic_open_memory(const std::uint8_t* data, std::size_t size, gfx_flic_context* context);
// Plays up to `frames` frames onto the active page, loading colour chunks into
// the DAC. Returns the number of frames still to come (0 at the end, also
// when a frame is damaged: the animation then stops).
int gfx_flic_play(gfx_flic_context* context, int frames, int flags);

// --- Text in the BIOS font (8x14 cells) ---
// h: -1 starts at the position, 0 centres, 1 ends at it; v: -1 bottom on the
// position, 0 centres, 1 top on it.
void gfx_rom_text_justify(int h, int v);
void gfx_rom_text(const char* text, int length);

// --- Mouse (buttons: 1 left, 2 right, 3 middle) ---
// Button count (2 or 3), or -1 without a mouse.
int gfx_init_mouse();
void gfx_show_mouse(int show);  // 1 show, 0 hide (a flag, not a counter)
// Presses of `button` since the last call for it, and where the last one was.
void gfx_mouse_buttons(int button, int* count, int* x, int* y);
// Current place and held buttons: bit 0 left, bit 1 right, bit 2 middle.
void gfx_mouse_state(int* x, int* y, int* buttons);
void gfx_mouse_move(int x, int y);

// --- Keyboard (the kit's key queue) ---
// Takes one key: its ASCII code, or 0 and its extended (BIOS scan) code;
// both 0 when no key waits.
void gfx_poll_key(unsigned char* ascii, unsigned char* extended);
void gfx_wait_key(unsigned char* ascii, unsigned char* extended);
// Empties the key queue and waits for one key.
void gfx_flush_wait_key();

// --- Clock ---
// Waits n ticks of the 18.2 Hz clock, keeping the window live.
void gfx_wait_ticks(int n);
