// The readers of select and query replies.
#include "sql/SqlReaders.h"

#include <utility>

#include "runtime/packets/CompoundValues.h"
#include "sql/CursorMaker.h"

namespace zel::osql {

namespace {

// Location 1 is the one that carries the cursor's contents inside the reply. Every other location
// goes through a handle and the registry.
constexpr uint16_t kClientSide = 1;
constexpr uint16_t kOwnerLevel = 0x366;       // 870: the owning database's handle
constexpr uint16_t kFormatLevel = 0x352;      // 850: the date/time format
constexpr uint16_t kExtrasLevel = 0x361;      // 865: warnings, tunes, outputs
constexpr uint16_t kLastRecIDLevel = 0x362;   // 866: the last record id
// The four levels above are compared with the version of the reply itself, this one with the
// server version of the connection.
constexpr uint16_t kValueBitsVersion = 0x363; // 867: the value kind becomes a bit set

constexpr uint32_t kValueCursor = 0x1;
constexpr uint32_t kValueBoolean = 0x2;
constexpr uint32_t kValueULong = 0x4;
constexpr uint32_t kValueString = 0x8;

constexpr uint16_t kExtraWarnings = 0x1;
constexpr uint16_t kExtraTunes = 0x2;
constexpr uint16_t kExtraOutputs = 0x4;

// The live proxy registered under the handle, counted; null when none is.
smart_ptr<I_Connectable> FindRegistered(const smart_ptr<I_Connection>& inConnection,
                                        uint64_t inHandle) {
  // A missing connection and a missing registry both count as "not registered", so callers have
  // one null case to handle.
  ProxyRegistry* registry = inConnection ? inConnection->get_StubRegistry() : nullptr;
  return registry != nullptr ? registry->Find(inHandle) : nullptr;
}

// The value bits of a kind sent before server version 867.
uint32_t BitsOfKind(uint32_t inKind) noexcept {
  // Old kinds are plain numbers, not bits: kind 3 becomes 0x4, so one u32 is read. Tested as bits,
  // 3 would mean a cursor and a boolean. An unlisted kind gives 0, and no value is read.
  switch (inKind) {
    case 1: return kValueCursor;
    case 2: return kValueBoolean;
    case 3: return kValueULong;
    case 4: return kValueString;
    default: return 0;
  }
}

}  // namespace

smart_ptr<I_Cursor> ReadCursor(I_PacketRcv& ioReply, const SqlReadContext& inContext) {
  if (!ioReply.ReadBool()) return nullptr;
  SqlResultOwner* owner = inContext.mDatabase;
  smart_ptr<I_Connectable> ownerHold;  // keeps a database found by its handle alive
  // Replies below this level have no owner handle, and reading one would use up bytes of the
  // cursor that follows. Handle 0 is read too but leaves the asked database as owner.
  if (ioReply.get_Version() >= kOwnerLevel) {
    if (const uint64_t handle = ioReply.ReadId(); handle != 0) {
      ownerHold = FindRegistered(inContext.mConnection, handle);
      // The owner is replaced even when nothing was found or the object is of another class: the
      // cast then gives null, and the cursor is made without an owner instead of falling back to
      // the asked database.
      owner = dynamic_cast<SqlResultOwner*>(ownerHold.get());
    }
  }
  I_Database* ownerPart = owner != nullptr ? owner->OwnerDatabasePart() : nullptr;
  smart_ptr<I_Cursor> cursor;
  if (inContext.mLocation == kClientSide) {
    // The proxy gets handle 0 and the reply itself, because its contents start at the current read
    // position.
    cursor = MakeCursorProxy(0, inContext.mConnection, ownerPart, kClientSide, inContext.mKind,
                             &ioReply);
  } else {
    const uint64_t handle = ioReply.ReadId();
    if (handle == 0) return nullptr;
    // The registry is asked before the maker, so a handle with a live proxy yields that same
    // object and not a second one.
    if (smart_ptr<I_Connectable> found = FindRegistered(inContext.mConnection, handle)) {
      // Already handed out, so already in its database's list.
      return smart_ptr<I_Cursor>(QueryAs<I_Cursor>(found.get()));
    }
    cursor = MakeCursorProxy(handle, inContext.mConnection, ownerPart, inContext.mLocation,
                             inContext.mKind, nullptr);
  }
  if (cursor && owner != nullptr && ownerPart != nullptr) owner->AddCursor(cursor.get());
  return cursor;
}

smart_ptr<QueryResult> ReadQueryResult(I_PacketRcv& ioReply, const SqlReadContext& inContext) {
  const uint32_t sent = ioReply.ReadU32();
  // The same number means different things on each side of the limit: 3 is a single u32 from an
  // older server, but a cursor followed by a boolean from version 867 on.
  const bool bits = inContext.mConnection &&
                    inContext.mConnection->get_ServerVersion() >= kValueBitsVersion;
  const uint32_t values = bits ? sent : BitsOfKind(sent);
  const uint16_t flags = ioReply.ReadU16();
  smart_ptr<QueryResult> result(new QueryResult);
  result->SetFlags(flags);
  // The reply is a stream, so these tests must stay in ascending bit order: 0x6 means a bool, then
  // a u32.
  if (values & kValueCursor) result->put_AsCursor(ReadCursor(ioReply, inContext));
  if (values & kValueBoolean) result->put_AsBoolean(ioReply.ReadBool());
  if (values & kValueULong) result->put_AsULong(ioReply.ReadU32());
  if (values & kValueString) {
    String text;
    ioReply.ReadString(text);
    result->put_AsString(text);
  }
  SqlResultOwner* database = inContext.mDatabase;
  // The level is tested first so that an older reply, which has no such bool, loses no byte to the
  // read.
  const bool hasFormat = ioReply.get_Version() >= kFormatLevel && ioReply.ReadBool();
  if (hasFormat) {
    ReadDTFormat(&ioReply, result->DateTimeFormat());
  } else if (database != nullptr) {
    result->DateTimeFormat() = database->ReadDateTimeFormat();
  }
  ReadQueryResultExtras(ioReply, *result);
  // Only a reply read whole changes the database's format.
  if (hasFormat && database != nullptr) database->WriteDateTimeFormat(result->DateTimeFormat());
  return result;
}

void ReadQueryResultExtras(I_PacketRcv& ioReply, QueryResult& ioResult) {
  if (ioReply.get_Version() >= kExtrasLevel) {
    const uint16_t extras = ioReply.ReadU16();
    smart_ptr<QueryResult::Texts> warnings, tunes, outputs;
    // All arrays are read into locals before any is stored, so a failure in a later one leaves the
    // texts of ioResult as they were.
    if (extras & kExtraWarnings) ReadStringArray(&ioReply, warnings);
    if (extras & kExtraTunes) ReadStringArray(&ioReply, tunes);
    if (extras & kExtraOutputs) ReadStringArray(&ioReply, outputs);
    if (extras & kExtraWarnings) ioResult.put_Warnings(std::move(warnings));
    if (extras & kExtraTunes) ioResult.put_Tunes(std::move(tunes));
    if (extras & kExtraOutputs) ioResult.put_Outputs(std::move(outputs));
  }
  // A reply at level 865 exactly has the extras but no record id, hence the separate test.
  if (ioReply.get_Version() >= kLastRecIDLevel) ioResult.put_LastRecID(ioReply.ReadU32());
}

}  // namespace zel::osql
