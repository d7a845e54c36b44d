// peer::RowFetchPeer: the server's side of the row fetch (system method 8) for a SessionPeer's
// request handler. Each scripted record set (by its handle) answers windows of its records as
// a server does, or a scripted answer for a given request, and counts its requests.
//
//   request  u8 direction, u32 position, u32 rows
//            100 / 110: the records after `position` (110 with keys: after the record whose
//            key is `position`); 102: from the first; 108: the last `position` records;
//            112: the records before `position` (with keys: before the keyed record)
//   reply    code 10: bool true, u32 n, the n records' bytes; bool false when there are none
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/peer/session_peer.h"
#include "tests/peer/wire_codec.h"

namespace peer {

inline constexpr uint32_t kFetchRows = 8;
inline constexpr uint32_t kRowsReply = 10;

struct RecordSetScript {
  // Each record as it travels: every field's value in list order.
  std::vector<Bytes> records;
  // The records' keys (RecIDs), for fetches that go on from a key; empty: no keys.
  std::vector<uint32_t> keys;

  struct Answer {
    enum class Kind {
      kRows,     // as a server would
      kNoRows,   // bool false
      kError,    // the server's error (code, message)
      kTooMany,  // one record more than asked for
      kRaw,      // code 10 with `params` as they stand
    };
    Kind kind = Kind::kRows;
    uint32_t code = 0;
    std::string message;
    Bytes params = {};
  };
  std::map<size_t, Answer> answers;  // by the record set's request number, from 0
};

struct FetchSeen {
  uint64_t handle = 0;
  uint8_t direction = 0;
  uint32_t position = 0;
  uint32_t rows = 0;
  uint16_t version = 0;
  bool operator==(const FetchSeen&) const = default;
};

class RowFetchPeer {
 public:
  RowFetchPeer();
  void Add(uint64_t inHandle, RecordSetScript inScript);
  // For SessionPeer::Start; takes system method 8 to a scripted handle.
  RequestHandler Handler();
  std::vector<FetchSeen> Seen() const;
  size_t Count(uint64_t inHandle) const;
  // Forgets what was seen.
  void ClearSeen();

 private:
  struct State;
  std::shared_ptr<State> mState;
};

// One record's bytes from a writer of its values.
inline Bytes RecordOf(const ParamWriter& inValues) { return inValues.bytes(); }

}  // namespace peer
