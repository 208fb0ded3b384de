/*
 * Fills a format line with the caller's values without handing the format to printf.
 * format_message walks the format: it copies plain characters, turns "%%" into one '%', and for
 * each conversion calls read_conversion, then put_value, which renders the value and has
 * put_padded apply the width. All output goes through a sink that drops characters once size - 1
 * are stored, so the terminator always fits.
 */
#include "model/files/message_format.h"

#include <cstdio>
#include <cstring>

namespace {

struct sink {
  char* out;
  std::size_t size;
  std::size_t used = 0;
  void put(char c) {
    // Keeps the last byte for the terminator: with size 4 at most three characters are stored and
    // later puts are dropped.
    if (used + 1 < size) out[used++] = c;
  }
  void put(const char* text, std::size_t n) {
    for (std::size_t i = 0; i < n; i++) put(text[i]);
  }
};

const int widest_field = 40;

struct conversion {
  bool left = false, zero = false;
  int width = 0;
  char kind = 0;
  std::size_t length = 0;  // characters of the format it spans
};

// Reads "%[-0+ #]*[width][l|h]*kind" at p (p[0] == '%').
conversion read_conversion(const char* p) {
  conversion c;
  std::size_t i = 1;
  for (; p[i] && std::strchr("-0+ #", p[i]); i++) {
    if (p[i] == '-') c.left = true;
    if (p[i] == '0') c.zero = true;
  }
  for (; p[i] >= '0' && p[i] <= '9'; i++) {
    c.width = c.width * 10 + (p[i] - '0');
    // Clamps the width, so "%999d" pads to 40 at most.
    if (c.width > widest_field) c.width = widest_field;
  }
  while (p[i] == 'l' || p[i] == 'h') i++;
  c.kind = p[i];
  // A conversion cut off by the format's end spans up to the terminator without taking it, so the
  // caller's loop stops there.
  c.length = p[i] ? i + 1 : i;
  return c;
}

void put_padded(sink& s, const conversion& c, const char* text, std::size_t n) {
  std::size_t width = static_cast<std::size_t>(c.width);
  std::size_t pad = width > n ? width - n : 0;
  if (!c.left) {
    bool zeros = c.zero && (c.kind != 's');
    std::size_t start = 0;
    // The sign goes before zero padding: "%05d" with -5 gives "-0005".
    if (zeros && n > 0 && text[0] == '-') {
      s.put('-');
      start = 1;
    }
    for (std::size_t i = 0; i < pad; i++) s.put(zeros ? '0' : ' ');
    s.put(text + start, n - start);
    return;
  }
  s.put(text, n);
  for (std::size_t i = 0; i < pad; i++) s.put(' ');
}

void put_value(sink& s, const conversion& c, const message_arg& arg) {
  char digits[32];
  if (arg.kind == message_arg::TEXT) {
    const char* text = arg.text ? arg.text : "(null)";
    put_padded(s, c, text, std::strlen(text));
    return;
  }
  switch (c.kind) {
    case 'x': std::snprintf(digits, sizeof digits, "%lx", static_cast<unsigned long>(arg.number)); break;
    case 'X': std::snprintf(digits, sizeof digits, "%lX", static_cast<unsigned long>(arg.number)); break;
    // Masks to 32 bits, so -1 prints as 4294967295.
    case 'u': std::snprintf(digits, sizeof digits, "%lu", static_cast<unsigned long>(arg.number) & 0xffffffffUL); break;
    case 'c':
      digits[0] = static_cast<char>(arg.number);
      digits[1] = '\0';
      break;
    default: std::snprintf(digits, sizeof digits, "%ld", arg.number); break;
  }
  put_padded(s, c, digits, std::strlen(digits));
}

}  // namespace

void format_message(char* out, std::size_t size, const char* format, const message_arg* args, int count) {
  if (size == 0) return;
  sink s{out, size};
  int next = 0;
  for (const char* p = format; *p;) {
    if (*p != '%') {
      s.put(*p++);
      continue;
    }
    if (p[1] == '%') {
      s.put('%');
      p += 2;
      continue;
    }
    conversion c = read_conversion(p);
    // An unknown conversion is copied as it stands and uses no value.
    bool known = c.kind && std::strchr("diuxXcs", c.kind);
    if (known && next < count)
      put_value(s, c, args[next++]);
    else
      s.put(p, c.length);
    p += c.length;
  }
  out[s.used] = '\0';
}
