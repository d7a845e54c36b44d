// The select and query replies by header level.
#include "tests/peer/sql_replies.h"

namespace peer {

namespace {

constexpr uint16_t kFormatLevel = 0x352;
constexpr uint16_t kExtrasLevel = 0x361;
constexpr uint16_t kLastRecIDLevel = 0x362;
constexpr uint16_t kOwnerLevel = 0x366;

void PutTexts(ParamWriter& ioOut, const std::vector<std::u16string>& inTexts) {
  ioOut.U32(static_cast<uint32_t>(inTexts.size()));
  for (const std::u16string& text : inTexts) ioOut.StrW(text);
}

}  // namespace

void SelectReply::Write(ParamWriter& ioOut, uint16_t inLevel) const {
  ioOut.Bool(present);
  if (!present) return;
  if (inLevel >= kOwnerLevel) ioOut.Id(owner);
  if (clientSide) {
    ioOut.Raw(contents);
  } else {
    ioOut.Id(cursor);
  }
}

Bytes SelectReply::Write(uint16_t inLevel) const {
  ParamWriter out;
  Write(out, inLevel);
  return out.bytes();
}

void DateTimeFormat::Write(ParamWriter& ioOut) const {
  ioOut.Char16(dateSeparator).Char16(timeSeparator).I16(dateFormat).U16(fourth);
  ioOut.U16(centuryBound).I32(last).U32(centuryAbove).U32(centuryBelow);
}

Bytes QueryReply::Write(uint16_t inLevel) const {
  ParamWriter out;
  out.U32(values).U16(flags);
  if (cursor) cursor->Write(out, inLevel);
  if (boolean) out.Bool(*boolean);
  if (number) out.U32(*number);
  if (text) out.StrW(*text);
  if (inLevel >= kFormatLevel) {
    out.Bool(format.has_value());
    if (format) format->Write(out);
  }
  if (inLevel >= kExtrasLevel) {
    out.U16(static_cast<uint16_t>((warnings ? 0x1 : 0) | (tunes ? 0x2 : 0) | (outputs ? 0x4 : 0)));
    if (warnings) PutTexts(out, *warnings);
    if (tunes) PutTexts(out, *tunes);
    if (outputs) PutTexts(out, *outputs);
  }
  if (inLevel >= kLastRecIDLevel) out.U32(lastRecID);
  return out.bytes();
}

}  // namespace peer
