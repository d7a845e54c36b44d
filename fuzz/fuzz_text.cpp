// The text converters and the String operations, each against a simple model.
//
// Input: u8 what (bit 0: String operations, else the converters), then for the converters u8
// destination size and the text, for the Strings a list of operations, each an op byte and its
// arguments.
//
// Oracle, beyond the sanitizers:
// - UTF-8 to UTF-16: a well-formed text (RFC 3629: no overlong form, surrogate or code point
//   above 0x10FFFF; checked by the model's own decoder) converts to the model's units with
//   error 0 when they and the terminator fit; a malformed one gives 0 and error 1.
// - UTF-16 to UTF-8: text without lone surrogates gives the model's bytes when they fit; a lone
//   surrogate gives 0 and error 1 (when the room does not run out first). Nothing is written past the destination.
// - The single-byte converter widens each byte to one unit and narrows each unit to one byte
//   ('?' above 0xFF), terminated, cut to the room with error 15.
// - A String built by append, insert, remove, left, right and getBuffer holds the units of a
//   std::u16string given the same operations (with arguments inside the text); find, charAt,
//   length and compare answer as the model does. Arguments outside the text are tried too,
//   with the sanitizers alone watching.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "platform/strings/String.h"
#include "runtime/text/Converters.h"

namespace zel::fuzz {
namespace {

// The model's UTF-8 decoder: code points by the bit patterns, then the checks.
std::optional<std::u16string> ModelDecode(std::span<const uint8_t> inBytes) {
  std::u16string units;
  for (size_t i = 0; i < inBytes.size();) {
    const uint8_t b = inBytes[i];
    size_t size = 0;
    uint32_t cp = 0;
    if (b < 0x80) { size = 1; cp = b; }
    else if ((b & 0xE0) == 0xC0) { size = 2; cp = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { size = 3; cp = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { size = 4; cp = b & 0x07; }
    else return std::nullopt;
    if (i + size > inBytes.size()) return std::nullopt;
    for (size_t k = 1; k < size; ++k) {
      if ((inBytes[i + k] & 0xC0) != 0x80) return std::nullopt;
      cp = cp << 6 | (inBytes[i + k] & 0x3F);
    }
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[size] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    if (cp >= 0x10000) {
      units += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      units += static_cast<char16_t>(cp);
    }
    i += size;
  }
  return units;
}

std::optional<std::string> ModelEncode(const std::u16string& inUnits) {
  std::string bytes;
  for (size_t i = 0; i < inUnits.size(); ++i) {
    uint32_t cp = inUnits[i];
    if (cp >= 0xD800 && cp <= 0xDFFF) {
      if (cp > 0xDBFF || i + 1 >= inUnits.size() || inUnits[i + 1] < 0xDC00 || inUnits[i + 1] > 0xDFFF) {
        return std::nullopt;
      }
      cp = 0x10000 + ((cp - 0xD800) << 10) + (inUnits[++i] - 0xDC00);
    }
    if (cp < 0x80) {
      bytes += static_cast<char>(cp);
    } else if (cp < 0x800) {
      bytes += static_cast<char>(0xC0 | cp >> 6);
      bytes += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      bytes += static_cast<char>(0xE0 | cp >> 12);
      bytes += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      bytes += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      bytes += static_cast<char>(0xF0 | cp >> 18);
      bytes += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
      bytes += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      bytes += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return bytes;
}

std::u16string UnitsOf(std::span<const uint8_t> inBytes) {
  std::u16string units;
  for (size_t i = 0; i + 1 < inBytes.size(); i += 2) {
    units += static_cast<char16_t>(inBytes[i] << 8 | inBytes[i + 1]);
  }
  return units;
}

void Converters(Input& ioInput) {
  const uint32_t room = ioInput.U8();
  const std::span<const uint8_t> text = ioInput.Rest();
  const auto length = static_cast<uint32_t>(text.size());
  Converter_UTF8 utf8;
  Converter_wchar single;

  // UTF-8 to UTF-16, into exactly `room` units.
  {
    std::vector<char16_t> out(room + 1, u'\xFEFE');  // one past the room, to see it stays
    uint32_t error = 0xBAD;
    const uint32_t got = utf8.ToUnicode(out.data(), room, reinterpret_cast<const char*>(text.data()), length, &error);
    Check(out[room] == u'\xFEFE', "UTF-8 to UTF-16 writes nothing past the room");
    const std::optional<std::u16string> model = ModelDecode(text);
    if (model && model->size() + 1 <= room) {
      Check(error == 0 && got == model->size(), "well-formed UTF-8 converts");
      Check(std::u16string(out.data(), got) == *model && out[got] == 0, "UTF-8 gives the model's units");
    } else if (!model) {
      Check(error == convert::kMalformed && got == 0, "malformed UTF-8 gives error 1");
    } else {
      Check(error != 0, "UTF-8 without room fails");
    }
  }
  // UTF-16 to UTF-8, into exactly `room` bytes.
  {
    const std::u16string units = UnitsOf(text);
    std::vector<char> out(room + 1, '\x7E');
    uint32_t error = 0xBAD;
    const uint32_t got = utf8.FromUnicode(out.data(), room, units.data(), static_cast<uint32_t>(units.size()), &error);
    Check(out[room] == '\x7E', "UTF-16 to UTF-8 writes nothing past the room");
    const std::optional<std::string> model = ModelEncode(units);
    if (!model) {
      // The room may run out before the lone surrogate is met; with room for every unit at
      // 4 bytes it cannot.
      Check(error == convert::kMalformed || error == convert::kNoRoom, "a lone surrogate fails");
      if (uint64_t{room} > 4 * uint64_t{units.size()}) {
        Check(error == convert::kMalformed && got == 0, "a lone surrogate gives error 1");
      }
    } else if (model->size() + 1 <= room) {
      Check(error == 0 && got == model->size(), "UTF-16 converts");
      Check(std::string(out.data(), got) == *model && out[got] == 0, "UTF-16 gives the model's bytes");
    } else {
      Check(error == convert::kNoRoom, "UTF-16 without room gives error 15");
    }
  }
  // The single-byte converter, both ways.
  {
    std::vector<char16_t> wide(room + 1, u'\xFEFE');
    uint32_t error = 0;
    const uint32_t got = single.ToUnicode(wide.data(), room, reinterpret_cast<const char*>(text.data()), length, &error);
    Check(wide[room] == u'\xFEFE', "widening writes nothing past the room");
    const uint32_t fits = length < room ? length : (room == 0 ? 0 : room - 1);
    Check(got == fits, "single-byte text widens what fits");
    Check((length < room) == (error == 0), "single-byte text without room gives error 15");
    for (uint32_t i = 0; i < fits; ++i) Check(wide[i] == text[i], "each byte widens to its unit");
    if (room != 0) Check(wide[fits] == 0, "widened text is terminated");

    const std::u16string units = UnitsOf(text);
    const auto count = static_cast<uint32_t>(units.size());
    std::vector<char> narrow(room + 1, '\x7E');
    error = 0;
    const uint32_t taken = single.FromUnicode(narrow.data(), room, units.data(), count, &error);
    Check(narrow[room] == '\x7E', "narrowing writes nothing past the room");
    const uint32_t fit = count < room ? count : (room == 0 ? 0 : room - 1);
    Check(taken == fit, "UTF-16 narrows what fits");
    for (uint32_t i = 0; i < fit; ++i) {
      const char expected = units[i] <= 0xFF ? static_cast<char>(units[i]) : '?';
      Check(narrow[i] == expected, "each unit narrows to its byte or '?'");
    }
  }
}

// Text for the String operations: a 0 unit would end a C text, so it becomes 1.
std::u16string TextUnits(std::span<const uint8_t> inBytes) {
  std::u16string units = UnitsOf(inBytes);
  for (char16_t& unit : units) unit = unit == 0 ? 1 : unit;
  return units;
}

std::u16string Units(const String& inText) {
  const char16_t* units = inText.c_str();
  return units == nullptr ? std::u16string() : std::u16string(units, inText.length());
}

void Strings(Input& ioInput) {
  String text;
  std::u16string model;
  for (int step = 0; step < 64 && ioInput.Left() != 0; ++step) {
    const uint8_t op = ioInput.U8();
    const auto size = static_cast<int32_t>(model.size());
    const int32_t arg = static_cast<int8_t>(ioInput.U8());  // may lie outside the text
    const bool inside = arg >= 0 && arg <= size;
    switch (op % 12) {
      case 0: {
        const std::u16string more = TextUnits(ioInput.Take(static_cast<uint8_t>(arg) % 16 * 2));
        text.append(String(more.data(), static_cast<uint32_t>(more.size())));
        model += more;
      } break;
      case 1: {
        const auto unit = static_cast<char16_t>(ioInput.U16());
        if (unit == 0) break;
        text.append(unit);
        model += unit;
      } break;
      case 2:
        text = text.left(arg);
        if (inside) model = model.substr(0, static_cast<size_t>(arg));
        else if (arg > size) { /* all of it */ }
        else model = Units(text);
        break;
      case 3:
        text = text.right(arg);
        if (inside) model = model.substr(model.size() - static_cast<size_t>(arg));
        else model = Units(text);
        break;
      case 4: {
        const std::u16string more = TextUnits(ioInput.Take(4));
        const String other(more.data(), static_cast<uint32_t>(more.size()));
        text.insert(arg, other);
        if (inside) model.insert(static_cast<size_t>(arg), Units(other));
        else model = Units(text);
      } break;
      case 5: {
        const int32_t count = ioInput.U8() % 8;
        text.remove(arg, count);
        if (inside) model.erase(static_cast<size_t>(arg), static_cast<size_t>(count));
        else model = Units(text);
      } break;
      case 6: {
        const auto unit = static_cast<char16_t>(ioInput.U16());
        if (unit != 0 && inside) {
          const size_t at = model.find(unit, static_cast<size_t>(arg));
          Check(text.find(unit, arg) == (at == std::u16string::npos ? -1 : static_cast<int32_t>(at)),
                "find(char) answers as the model");
        }
      } break;
      case 7:
        if (arg >= 0 && arg < size) {
          Check(text.charAt(arg) == model[static_cast<size_t>(arg)], "charAt answers as the model");
        } else {
          text.charAt(arg);
        }
        break;
      case 8: {
        const std::u16string needle = TextUnits(ioInput.Take(4));
        const String other(needle.data(), static_cast<uint32_t>(needle.size()));
        const std::u16string units = Units(other);
        if (!units.empty()) {
          const size_t at = model.find(units);
          Check(text.find(other) == (at == std::u16string::npos ? -1 : static_cast<int32_t>(at)),
                "find(String) answers as the model");
          const size_t last = model.rfind(units);
          Check(text.reverseFind(other) == (last == std::u16string::npos ? -1 : static_cast<int32_t>(last)),
                "reverseFind answers as the model");
        }
      } break;
      case 9: {
        const String copy(model.data(), static_cast<uint32_t>(model.size()));
        Check(text.compare(copy) == 0, "a String equals the model's copy");
        if (!model.empty()) {
          const String shorter(model.data(), static_cast<uint32_t>(model.size() - 1));
          Check(text.compare(shorter) != 0, "a String differs from a shorter one");
        }
      } break;
      case 10: {
        const int32_t length = arg & 0x3F;
        if (char16_t* buffer = text.getBuffer(length)) {
          for (int32_t i = 0; i < length; ++i) buffer[i] = static_cast<char16_t>(u'a' + i % 26);
          text.releaseBuffer(length);
          model.assign(static_cast<size_t>(length), u'a');
          for (int32_t i = 0; i < length; ++i) model[static_cast<size_t>(i)] = static_cast<char16_t>(u'a' + i % 26);
        }
      } break;
      default:
        text.toUtf8();
        text.clear();
        model.clear();
        break;
    }
    Check(text.length() == model.size(), "length answers as the model");
    Check(Units(text) == model, "a String holds the model's units");
  }
}

}  // namespace
}  // namespace zel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* inData, size_t inSize) {
  zel::fuzz::Input input(inData, inSize);
  if ((input.U8() & 1) != 0) {
    zel::fuzz::Strings(input);
  } else {
    zel::fuzz::Converters(input);
  }
  return 0;
}
