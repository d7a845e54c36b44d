// The server's select and query replies by header level, written with the peer's own codec
// from plain descriptions: what a level carries is decided here, so a test names the level and
// the contents and gets the bytes a server of that level sends.
//
//   850  the query reply's date/time-format bool (and format) appear
//   864  still no extras bits
//   865  the extras bits and the warnings, tunes, outputs they announce
//   866  the last record id
//   870  a select reply names its owning SQL database
//   873  as 870
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/peer/wire_codec.h"

namespace peer {

// The select reply's part from its bool on. The client-side contents are the cursor's own
// bytes (counts, descriptions, records), written by the caller.
struct SelectReply {
  bool present = true;
  uint64_t owner = 0;        // written from level 870
  bool clientSide = true;    // true: mContents follow; false: mCursor follows
  Bytes contents;
  uint64_t cursor = 0;
  void Write(ParamWriter& ioOut, uint16_t inLevel) const;
  Bytes Write(uint16_t inLevel) const;
};

// The date/time format as the server sends it.
struct DateTimeFormat {
  char16_t dateSeparator = u'.';
  char16_t timeSeparator = u'-';
  int16_t dateFormat = 2;
  uint16_t fourth = 7;
  uint16_t centuryBound = 30;
  int32_t last = 9;
  uint32_t centuryAbove = 1800;
  uint32_t centuryBelow = 2100;
  void Write(ParamWriter& ioOut) const;
};

struct QueryReply {
  uint32_t values = 0;  // the value kind or the value bits, as the server version has it
  uint16_t flags = 0;
  std::optional<SelectReply> cursor;
  std::optional<bool> boolean;
  std::optional<uint32_t> number;
  std::optional<std::u16string> text;
  std::optional<DateTimeFormat> format;  // the bool is written from level 850 either way
  std::optional<std::vector<std::u16string>> warnings, tunes, outputs;
  uint32_t lastRecID = 0;
  Bytes Write(uint16_t inLevel) const;
};

}  // namespace peer
