/*
 * Splits tagged text into styled pieces and converts between UTF-8 and code points. Both
 * strip_tags and parse_rich_text go through walk, so they agree on what counts as a tag; walk asks
 * read_tag at each '<' and keeps the open styles on two stacks. The UTF-8 functions stand apart
 * from the tags and replace what they can't represent with U+FFFD.
 */
#include "engine/ui/RichText.h"

#include <optional>

#include "engine/core/Strings.h"  // starts_with_nocase, hex_digit

namespace eng {

namespace {

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> parse_hex_color(std::string_view s) {
  // The two lengths are odd, so the loop below finds a full pair of digits after the '#' at each
  // step and s[i + 2] stays in range.
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  // Alpha stays 1 when only six digits are given: "#FF8000" becomes 1, 128/255, 0, 1.
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    int hi = hex_digit(s[i + 1]), lo = hex_digit(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{ch[0], ch[1], ch[2], ch[3]};
}

enum class TagKind { OpenColor, CloseColor, OpenSize, CloseSize };

struct Tag {
  TagKind kind;
  size_t length;  // bytes, brackets included
  Color color;
  int size = 0;
};

// The tag that starts at text[0] (a '<'), if it is one of ours.
std::optional<Tag> read_tag(std::string_view text) {
  // The first '>' ends the candidate, even if another '<' comes before it. Such a body matches no
  // tag, and walk then tries the inner '<' by itself.
  size_t close = text.find('>');
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view body = text.substr(1, close - 1);
  Tag tag{TagKind::OpenColor, close + 1, Color{}, 0};
  if (starts_with_nocase(body, "color=")) {
    auto c = parse_hex_color(body.substr(6));
    if (!c) return std::nullopt;
    tag.color = *c;
    return tag;
  }
  if (starts_with_nocase(body, "size=")) {
    std::string_view digits = body.substr(5);
    // Four digits at most keep n within 9999, so it can't overflow. A size of 0 is accepted.
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int n = 0;
    for (char d : digits) {
      if (d < '0' || d > '9') return std::nullopt;
      n = n * 10 + (d - '0');
    }
    tag.kind = TagKind::OpenSize;
    tag.size = n;
    return tag;
  }
  // The length is checked too because the prefix test alone would also accept "/colors".
  if (body.size() == 6 && starts_with_nocase(body, "/color")) {
    tag.kind = TagKind::CloseColor;
    return tag;
  }
  if (body.size() == 5 && starts_with_nocase(body, "/size")) {
    tag.kind = TagKind::CloseSize;
    return tag;
  }
  return std::nullopt;
}

// Walks the text, handing each piece of plain text with its style to `emit`.
template <class Emit>
void walk(std::string_view text, Color base, int base_size, Emit&& emit) {
  // Colours and sizes have separate stacks, so tags may close in crossed order. The bottom entries
  // are the base style and are never popped, which keeps back() valid.
  std::vector<Color> colors{base};
  std::vector<int> sizes{base_size};
  size_t plain_from = 0;
  auto flush = [&](size_t to) {
    if (to > plain_from) emit(text.substr(plain_from, to - plain_from), colors.back(), sizes.back());
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    std::optional<Tag> tag = read_tag(text.substr(i));
    // Only this '<' is passed over; it stays in the pending plain text and the scan goes on with
    // the next character.
    if (!tag) continue;
    // A closing tag with nothing open is shown as it is written.
    if ((tag->kind == TagKind::CloseColor && colors.size() == 1) ||
        (tag->kind == TagKind::CloseSize && sizes.size() == 1))
      continue;
    // The text before the tag must be emitted before the stacks change, or it would take the new
    // style.
    flush(i);
    switch (tag->kind) {
      case TagKind::OpenColor:
        colors.push_back(tag->color);
        break;
      case TagKind::CloseColor:
        colors.pop_back();
        break;
      case TagKind::OpenSize:
        sizes.push_back(tag->size);
        break;
      case TagKind::CloseSize:
        sizes.pop_back();
        break;
    }
    // Stops on the '>' because the loop adds one more. In "ab<size=20>c" the tag starts at 2 and
    // is 9 long, so i becomes 10 and plain text resumes at 11.
    i += tag->length - 1;
    plain_from = i + 1;
  }
  flush(text.size());
}

}  // namespace

std::string strip_tags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // The style passed in is a dummy; the callback ignores it.
  walk(text, Color{}, 0, [&](std::string_view piece, Color, int) { out.append(piece); });
  return out;
}

std::vector<TextRun> parse_rich_text(std::string_view text, Color base, int base_size) {
  std::vector<TextRun> runs;
  walk(text, base, base_size, [&](std::string_view piece, Color color, int size) {
    // Pieces on either side of a tag can end up with the same style, as in "a<size=20></size>b",
    // and are joined into one run here.
    if (!runs.empty() && runs.back().color == color && runs.back().size == size) {
      runs.back().utf8.append(piece);
    } else {
      runs.push_back({std::string(piece), color, size});
    }
  });
  return runs;
}

std::u32string utf8_decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto b0 = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes follow; -1 marks a byte that can't start a character,
    // such as a stray continuation byte.
    int extra = b0 < 0x80             ? 0
                : (b0 & 0xE0) == 0xC0 ? 1
                : (b0 & 0xF0) == 0xE0 ? 2
                : (b0 & 0xF8) == 0xF0 ? 3
                                      : -1;
    // Keeps the lead byte's payload bits, and each continuation byte then adds six: C3 A9 gives 3,
    // then 3 * 64 + 0x29 = 0xE9.
    char32_t cp = extra == 0 ? b0 : extra == 1 ? (b0 & 0x1F) : extra == 2 ? (b0 & 0x0F) : (b0 & 0x07);
    // A sequence cut off by the end of the text fails here, before any byte past the end is read.
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80)
        ok = false;
      else
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Testing ok first keeps an extra of -1 from indexing kMin.
    if (ok && (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (ok) {
      out.push_back(cp);
      i += 1 + extra;
    } else {
      out.push_back(U'\uFFFD');
      // Moves on by one byte only, so a good character after a broken lead byte survives: E4 41
      // gives U+FFFD and then 'A'.
      ++i;
    }
  }
  return out;
}

// Each malformed byte that decodes to U+FFFD counts as one.
size_t utf8_length(std::string_view text) { return utf8_decode(text).size(); }

std::string utf8_encode(char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = U'\uFFFD';
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+20AC, for example, becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

}  // namespace eng
