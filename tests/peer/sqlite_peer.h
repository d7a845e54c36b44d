// The server's side of the SQLite databases it keeps: the creation of a database (system
// method 20, whose reply names the new database in its header's target), the method ids of
// the database, statement, cursor and BLOB handle objects, and writers of the reply parts
// those objects answer with (column lists, rows of values, execute replies). Written from the
// wire tables alone: it shares nothing with the library.
//
//   column lists   u32 n; when not 0: n Strings of the first list, n of the second, n of the
//                  third, n of the fourth
//   value          bool present 1, u32 type, u32 length, bool nullable, u16 compare type,
//                  bool is-null, [not null: own bytes]      (long: type 8, 4 bytes;
//                  varchar: type 20, the String form)
//   rows           u32 row count; per row u32 value count, then the values
//   execute reply  u32 flags; [bit 0: cursor handle, cursor data]; [bit 2: i64 row id];
//                  [bit 1: i64 affected records]
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/peer/session_peer.h"
#include "tests/peer/wire_codec.h"

namespace peer::sqlite {

inline constexpr uint32_t kCreateDatabase = 20;  // system method, to the connection id
inline constexpr uint32_t kRelease = 12;         // system method, to the object

namespace database {
inline constexpr uint32_t kGetLLong4 = 0x17858c76;
inline constexpr uint32_t kGetLong5 = 0x46203b7a;
inline constexpr uint32_t kGetString13 = 0xddc5e44a;
inline constexpr uint32_t kClose = 0xa764d5c9;
inline constexpr uint32_t kMethod22 = 0x2737dea4;
inline constexpr uint32_t kCreateStatement = 0xccb120d4;
inline constexpr uint32_t kCloseStatement = 0xa198b2dc;
inline constexpr uint32_t kGetStatement = 0x8741f368;
inline constexpr uint32_t kMethod27 = 0xc39943d1;
inline constexpr uint32_t kOpenBLOB = 0x3ac55d4a;
inline constexpr uint32_t kCloseBLOB = 0x55459041;
inline constexpr uint32_t kMethod30 = 0x5df7d120;
}  // namespace database

namespace statement {
inline constexpr uint32_t kGetString6 = 0x0d277500;
inline constexpr uint32_t kGetDatabase = 0x8e0cd422;
inline constexpr uint32_t kMethod12 = 0x9637af90;
inline constexpr uint32_t kBindLong = 0x0f71bf5d;
inline constexpr uint32_t kBindBlob = 0xa7e2c6f3;
inline constexpr uint32_t kGetLLong22 = 0x14d67bb5;
inline constexpr uint32_t kSelect = 0xdc2d1d38;
inline constexpr uint32_t kGetString24 = 0xbce3e6da;
inline constexpr uint32_t kExecute = 0xa2244cc4;
inline constexpr uint32_t kCloseCursor = 0xeb74df9c;
}  // namespace statement

namespace cursor {
inline constexpr uint32_t kGetRecordCount = 0xc50c62d3;
inline constexpr uint32_t kGetPosition = 0x5e1f1f6c;
inline constexpr uint32_t kNext = 0x26fc4c8f;
inline constexpr uint32_t kGetValue = 0xa03bfa8b;
inline constexpr uint32_t kGetString9 = 0x7f2411f4;
}  // namespace cursor

namespace blob {
inline constexpr uint32_t kGetDatabase = 0x48e85964;
inline constexpr uint32_t kRead = 0x8e6afa3a;
inline constexpr uint32_t kWrite = 0x36ca13aa;
}  // namespace blob

// One column's four texts, in wire order.
using ColumnTexts = std::array<std::string, 4>;
void PutColumns(ParamWriter& ioReply, const std::vector<ColumnTexts>& inColumns);

// One value of a row.
struct CellValue {
  enum class Kind { kLong, kVarChar, kNull, kAbsent } kind = Kind::kLong;
  int32_t number = 0;
  std::string text;
};
inline CellValue Long(int32_t inNumber) { return {CellValue::Kind::kLong, inNumber, {}}; }
inline CellValue VarChar(std::string inText) {
  return {CellValue::Kind::kVarChar, 0, std::move(inText)};
}
inline CellValue NullLong() { return {CellValue::Kind::kNull, 0, {}}; }
void PutValue(ParamWriter& ioReply, const CellValue& inValue);
void PutRows(ParamWriter& ioReply, const std::vector<std::vector<CellValue>>& inRows);

// A client-side cursor's part of a reply: handle, columns, rows.
void PutClientCursor(ParamWriter& ioReply, uint64_t inHandle,
                     const std::vector<ColumnTexts>& inColumns,
                     const std::vector<std::vector<CellValue>>& inRows);

// How the peer answers system method 20, and what it was sent.
struct CreationScript {
  uint64_t handle = 0x700;  // the reply header's target
  uint32_t errorCode = 0;   // not 0: the server's error with errorMessage
  std::string errorMessage = "Cannot open the database.";
};
// Recorded before the reply goes out.
struct CreationSeen {
  uint64_t target = 0;
  Bytes params;
  WireString path;
  int32_t first = 0;
  int32_t second = 0;
};

class CreationPeer {
 public:
  CreationPeer();
  void Script(CreationScript inScript);
  // For SessionPeer::Start: takes system method 20 and answers it as scripted.
  RequestHandler Handler();
  std::vector<CreationSeen> Seen() const;

 private:
  struct State;
  std::shared_ptr<State> mState;
};

}  // namespace peer::sqlite
