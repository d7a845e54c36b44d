// The table's field list (load, descriptions, order, lookups and changes) and its name.
#include "schema/OC_Table_imp.h"

#include <set>
#include <utility>

#include "fields/FieldFactory.h"
#include "platform/errors/xException.h"
#include "runtime/errors/Errors.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteResults.h"
#include "runtime/rows/RecordBufferDynamic.h"

namespace zel {

namespace {

// Builds the table's field list from the server's descriptions, keeps it ordered with the system
// fields first, and answers lookups by scanning it. LoadFieldList reads each field through
// ReadFieldDescription, which reuses registered proxies, then swaps the list if it differs and
// hands it to the record buffer. CreateField and ChangeType send their request and then reload or
// extend that list. The level constants give the server level from which an optional part of a
// message exists; testing the wrong level would shift every later read.
constexpr uint16_t kEnumNameLevel = 0x363;      // 867
constexpr uint16_t kDefaultExpressionLevel = 0x365;  // 869
constexpr uint16_t kProperty47Level = 0x370;    // 880
constexpr uint16_t kArrayParametersLevel = 0x371;  // 881
constexpr uint16_t kCreateFieldOpenFlagLevel = 0x377;  // 887

// The fewest bytes a field description takes: a 4-byte handle, an empty name (4), the type
// code (4), nullable (1), maximum length (4), three flags (3), the id (2), the storage size
// (8), the string flag (1) and an absent default value (1).
constexpr uint64_t kMinDescriptionBytes = 32;

[[noreturn]] void Malformed(const char* inWhat) {
  throw xConnectionError(err::kMalformedFrame, "malformed frame: ", inWhat);
}

// Null in gives null out, which get_Field by index relies on for an index outside the list.
smart_ptr<I_Field> FieldView(I_Buffered_Field* inField) { return smart_ptr<I_Field>(inField); }

// The registered proxy under the handle as an I_Field, or null.
smart_ptr<I_Field> RegisteredField(const OC_Connectable_Imp& inPart, uint64_t inHandle) {
  if (inHandle == 0) return nullptr;
  smart_ptr<I_Connectable> found = FindLiveProxy(inPart, inHandle);
  if (!found) return nullptr;
  return smart_ptr<I_Field>(static_cast<I_Field*>(found->QueryInterface(I_Field::kInterfaceId)));
}

// Whether two lists hold the same field objects in the same order.
bool SameFields(const FieldList& inOld, const FieldList& inNew) {
  // Compares object identity, not names or types. This works because ReadFieldDescription finds
  // the same proxy again for the same handle. The lists A, B and B, A count as different.
  if (inOld.get_Count() != inNew.get_Count()) return false;
  for (uint32_t i = 0; i < inOld.get_Count(); ++i) {
    if (inOld[i].get() != inNew[i].get()) return false;
  }
  return true;
}

}  // namespace

// The link list is made here and never replaced, so KeepLink and get_Links use it without a null
// check.
OC_Table_imp::OC_Table_imp() : mLinks(new ArrayOfSmartPtrs<I_Link>(10)) {}

OC_Table_imp::~OC_Table_imp() {
  // The buffer reads the list without counting it: it goes first.
  mRecordBuffer.reset();
  if (mFields) {
    for (const smart_ptr<I_Buffered_Field>& field : *mFields) {
      // A field may outlive the table in someone else's hands, and it holds the table without a
      // reference. Detaching keeps it from pointing at a destroyed owner.
      if (field) field->DetachOwner(Self());
    }
  }
}

I_RecordBuffer& OC_Table_imp::Buffer() {
  if (!mRecordBuffer) throw xTableError(err::kNoRecord);
  return *mRecordBuffer;
}

I_Buffered_Field* OC_Table_imp::FieldAt(uint32_t inPosition) const {
  // Position 1 is element 0 of the list. In a list of five fields, positions 0 and 6 both give
  // null, so callers can pass a position read from a reply unchecked and test the result.
  if (!mFields || inPosition == 0 || inPosition > mFields->get_Count()) return nullptr;
  return (*mFields)[inPosition - 1].get();
}

void OC_Table_imp::ReplaceFields(smart_ptr<FieldList> inFields, bool inTellBuffer) {
  // The old list is kept alive here until its dropped fields are detached. The new one is
  // installed first, so a field present in both lists keeps its owner.
  smart_ptr<FieldList> old = std::move(mFields);
  mFields = std::move(inFields);
  // A field the new list no longer holds belongs to no table any more.
  if (old) {
    for (const smart_ptr<I_Buffered_Field>& field : *old) {
      if (field && !(mFields && mFields->Include(field.get()))) field->DetachOwner(Self());
    }
  }
  // LoadFieldList passes false because it sets the buffer's record count first and hands over the
  // list itself.
  if (inTellBuffer && mRecordBuffer) mRecordBuffer->put_Fields(mFields);
}

const String& OC_Table_imp::get_Name() {
  // Covers both the request and the write to mName. The returned reference is to that member, so
  // the next call overwrites what it shows.
  const HoldConnectionLock hold(Connection().get());
  mName = OC_Gen_Table::get_Name();
  return mName;
}

void OC_Table_imp::LoadFieldList(bool inRefresh) {
  RemoteExchange exchange(*this, kFieldListMethod);
  exchange.Send();
  exchange.Receive();
  ReleaseAllLevels released(exchange.Lock());
  smart_ptr<I_RecordBuffer> newBuffer;
  {
    // The list, the counts and the buffer change under one level of the lock, taken back
    // after the caller's were left: another thread reloading this table (a lookup that finds
    // it, its database's Create or Open) would otherwise write them at the same time.
    const HoldConnectionLock apply(Connection().get());
    exchange.Check(kFieldListReply);
    I_PacketRcv& reply = exchange.Reply().mPacket;

    const uint16_t userCount = reply.ReadU16();
    const uint16_t systemCount = reply.ReadU16();
    const uint32_t recordCount = reply.ReadU32();
    // Added in 32 bits so that the sum cannot wrap: 65535 user fields and 1 system field give
    // 65536, which is refused, where 16 bits would give 0.
    const uint32_t total = uint32_t{userCount} + systemCount;
    if (total > 0xFFFF) Malformed("more than 65535 fields");
    // Tested before the list is allocated for that many fields. A reply that claims 100 fields
    // must still hold at least 3200 bytes.
    if (uint64_t{total} * kMinDescriptionBytes > reply.get_BytesLeft()) {
      Malformed("field count beyond the reply");
    }
    mSystemFieldCount = systemCount;
    mRecordCount = recordCount;

    smart_ptr<FieldList> fields(new FieldList(total));
    bool madeNew = false;
    for (uint32_t i = 0; i < total; ++i) {
      bool made = false;
      fields->Append(ReadFieldDescription(reply, false, made));
      madeNew = madeNew || made;
    }

    // A list that names other fields, or the same in another order, would misread every row.
    const bool replace = inRefresh || madeNew || !mFields || !SameFields(*mFields, *fields);
    if (replace) ReplaceFields(std::move(fields), false);

    if (mRecordBuffer) {
      mRecordBuffer->put_RecordCount(mRecordCount);
      if (replace) mRecordBuffer->put_Fields(mFields);
      return;
    }
    // Failing to make the buffer does not fail the load, because the field list is usable without
    // it; record calls then throw from Buffer. Stream errors are passed on.
    try {
      CreateRecordBuffer();
      // Kept in a pointer outside the block, so that the first fetch can run after the lock level
      // is given back. A buffer that already existed returns above and does not fetch here.
      newBuffer = mRecordBuffer;
    } catch (const xStreamError&) {
      throw;
    } catch (...) {
      return;  // the buffer is made again by the next load
    }
  }
  // The first rows are read with every level of the lock left, as every row fetch is.
  try {
    if (newBuffer) newBuffer->First();
  } catch (const xStreamError&) {
    throw;
  } catch (...) {
    // The buffer fetches its rows again on the next move.
  }
}

smart_ptr<I_Buffered_Field> OC_Table_imp::ReadFieldDescription(I_PacketRcv& ioReply,
                                                               bool inLocalOnly,
                                                               bool& outMadeNew) {
  // Level 0 stands for no connection, and then none of the level-dependent parts are read.
  const uint16_t level = Connection() ? Connection()->get_ServerVersion() : 0;
  const uint64_t handle = inLocalOnly ? 0 : ioReply.ReadId();
  String name;
  ioReply.ReadString(name);
  const uint32_t typeCode = ioReply.ReadU32();
  const bool nullable = ioReply.ReadBool();
  const uint32_t maxLength = ioReply.ReadU32();
  const bool isMethod = ioReply.ReadBool();
  const bool indexed = ioReply.ReadBool();
  const bool unique = ioReply.ReadBool();
  const uint16_t id = ioReply.ReadU16();
  const uint64_t storageSize = ioReply.ReadU64();
  const bool stringFlag = ioReply.ReadBool();
  String enumTypeName;
  // The presence flag itself exists only from this level on. The short-circuit keeps an older
  // reply's next bytes from being taken for it.
  if (level >= kEnumNameLevel && ioReply.ReadBool()) ioReply.ReadString(enumTypeName);
  uint32_t arrayFirst = 0;
  uint32_t arraySecond = 0;
  if (level >= kArrayParametersLevel && ioReply.ReadBool()) {
    arrayFirst = ioReply.ReadU32();
    arraySecond = ioReply.ReadU32();
  }

  smart_ptr<I_Buffered_Field> field;
  if (!inLocalOnly && handle != 0) {
    // Finding the registered proxy first means a reload gets the same field objects, so pointers
    // callers hold stay valid members of the list.
    if (smart_ptr<I_Connectable> found = FindLiveProxy(*this, handle)) {
      // The field's I_Field part is its buffered view (the field stub implements both).
      auto* view = static_cast<I_Field*>(found->QueryInterface(I_Field::kInterfaceId));
      // Gives null when the proxy has no buffered view, and the code below then makes a new field.
      field = smart_ptr<I_Buffered_Field>(dynamic_cast<I_Buffered_Field*>(view));
    }
  }
  if (field) {
    field->AttachOwner(Self());  // a field another table proxy made is now this table's
  } else {
    // Set to true here but never reset, so the caller must start it as false.
    outMadeNew = true;
    field = MakeFieldProxy(inLocalOnly, inLocalOnly ? 0 : handle, Self(), Connection(), typeCode,
                           enumTypeName);
  }

  field->put_CachedName(name);
  field->put_CachedNullable(nullable);
  field->put_CachedMaxLength(maxLength);
  field->put_CachedIsMethod(isMethod);
  field->put_CachedIndexed(indexed);
  field->put_CachedUnique(unique);
  field->put_CachedID(id);
  field->put_CachedStorageSize(storageSize);
  field->put_CachedStringFlag(stringFlag);
  field->put_CachedArrayParameters(arrayFirst, arraySecond);

  smart_ptr<I_Value> defaultValue;
  // The value is read in the form of its field, which is why the field is found or made before its
  // description has been read to the end.
  ReadValueLikeField(&ioReply, defaultValue, field.get());
  field->put_CachedDefaultValue(std::move(defaultValue));
  if (level >= kDefaultExpressionLevel) {
    String expression;
    ioReply.ReadString(expression);
    field->put_CachedDefaultExpression(expression);
  }
  if (level >= kProperty47Level) {
    const uint16_t property47 = ioReply.ReadU16();
    // The second property follows only a nonzero first one. Reading it after a zero would take
    // four bytes of the next description.
    if (property47 != 0) {
      const int32_t property48 = ioReply.ReadI32();
      field->put_CachedProperty47(property47);
      field->put_CachedProperty48(static_cast<uint32_t>(property48));
    }
  }
  return field;
}

void OC_Table_imp::LoadFieldOrder() {
  if (!mFields) return;
  RemoteExchange exchange(*this, kFieldOrderMethod);
  exchange.Send();
  exchange.Receive();
  ReleaseAllLevels released(exchange.Lock());
  const HoldConnectionLock apply(Connection().get());  // as for the field list
  exchange.Check();
  I_PacketRcv& reply = exchange.Reply().mPacket;

  const uint16_t count = reply.ReadU16();
  // The reply counts user fields only, so a table with five user fields needs a count of 5. The
  // new order is built aside, and any mismatch returns with the current list unchanged.
  if (count == 0 || count != get_FieldCount() || mSystemFieldCount != 2) return;
  smart_ptr<FieldList> ordered(new FieldList(uint32_t{count} + mSystemFieldCount));
  // Refuses a field named twice. Together with the equal count, this ensures that the new list has
  // each user field exactly once and loses none.
  std::set<const I_Field*> seen;
  auto take = [&](const String& inName) {
    smart_ptr<I_Field> found = get_Field(inName);
    if (!found || !seen.insert(found.get()).second) return false;
    // The lookup returns the I_Field view, so the list is searched for the buffered pointer to the
    // same object.
    for (const smart_ptr<I_Buffered_Field>& field : *mFields) {
      if (static_cast<I_Field*>(field.get()) == found.get()) {
        ordered->Append(field);
        return true;
      }
    }
    return false;
  };
  // The reply does not name the system fields, so they are placed first by name, RecID before OID,
  // as the list's positions require.
  if (!take(String("RecID")) || !take(String("OID"))) return;
  for (uint16_t i = 0; i < count; ++i) {
    String name;
    reply.ReadString(name);
    if (!take(name)) return;
  }
  ReplaceFields(std::move(ordered), true);
}

void OC_Table_imp::CreateRecordBuffer() {
  // The buffer takes the record count, list, connection and handle at construction, so
  // LoadFieldList makes it only after the new list is in place.
  mRecordBuffer = smart_ptr<I_RecordBuffer>(new DynamicBuffer(
      mRecordCount, mRowsPerPage, mFields, Connection(), get_RemoteID(), mSystemFieldCount != 0));
}

uint16_t OC_Table_imp::get_FieldCount() {
  // Guards the subtraction: one field in the list and two system fields would otherwise give
  // 65535.
  if (!mFields || mFields->get_Count() < mSystemFieldCount) return 0;
  return static_cast<uint16_t>(mFields->get_Count() - mSystemFieldCount);
}

smart_ptr<I_Field> OC_Table_imp::get_Field(const String& inName) {
  if (!mFields) return nullptr;
  for (const smart_ptr<I_Buffered_Field>& field : *mFields) {
    // Case is ignored and the first match wins. The whole list is scanned, so system fields can be
    // found by name too.
    if (field && field->get_Name().caseCompare(inName) == 0) return FieldView(field.get());
  }
  return nullptr;
}

smart_ptr<I_Field> OC_Table_imp::get_Field(uint16_t inIndex) {
  // User fields are numbered from 1: with two system fields, index 1 is list position 3. Index 0
  // lands on the last system field.
  return FieldView(FieldAt(uint32_t{inIndex} + mSystemFieldCount));
}

smart_ptr<I_Field> OC_Table_imp::get_FieldByID(uint16_t inID) {
  if (!mFields) return nullptr;
  for (const smart_ptr<I_Buffered_Field>& field : *mFields) {
    if (field && field->get_ID() == inID) return FieldView(field.get());
  }
  return nullptr;
}

smart_ptr<ArrayOfSmartPtrs<I_Field>> OC_Table_imp::get_Fields() {
  // The system fields are included, so this list is longer than get_FieldCount says. Without a
  // field list it is empty, not null.
  const uint32_t count = mFields ? mFields->get_Count() : 0;
  smart_ptr<ArrayOfSmartPtrs<I_Field>> fields(new ArrayOfSmartPtrs<I_Field>(count));
  for (uint32_t i = 0; i < count; ++i) fields->Append(FieldView((*mFields)[i].get()));
  return fields;
}

smart_ptr<I_Link> OC_Table_imp::KeepLink(smart_ptr<I_Link> inLink) {
  // A kept link lives at least as long as this table. Since links are added only here, get_Links
  // shows those looked up so far, not all the server knows. A null link is passed through and not
  // kept.
  if (inLink && !mLinks->Include(inLink.get())) mLinks->Append(inLink);
  return inLink;
}

smart_ptr<I_Link> OC_Table_imp::get_Link(const String& inName) {
  return KeepLink(OC_Gen_Table::get_Link(inName));
}

smart_ptr<I_Link> OC_Table_imp::get_Link(uint16_t inIndex) {
  return KeepLink(OC_Gen_Table::get_Link(inIndex));
}

smart_ptr<I_Link> OC_Table_imp::get_Link(const char* inName) {
  // A null pointer is looked up as an empty name instead of being dereferenced.
  return get_Link(String(inName != nullptr ? inName : ""));
}

smart_ptr<I_Link> OC_Table_imp::get_Link(const char16_t* inName) {
  return get_Link(inName != nullptr ? String(inName) : String());
}

smart_ptr<I_Field> OC_Table_imp::CreateField(const String& inName, uint32_t inType,
                                             uint16_t inParameter,
                                             smart_ptr<I_PropertyContainer> inProperties) {
  const HoldConnectionLock hold(Connection().get());
  // The database is asked before the request is begun; nothing is sent in between.
  smart_ptr<I_Database> database = get_Database();
  const bool open = database && database->get_IsOpen();
  // The database reference is dropped here, so that releasing it cannot fall inside the exchange
  // that follows.
  database.reset();

  RemoteExchange exchange(*this, kCreateField);
  I_PacketSnd& request = exchange.Request();
  request.PutString(inName);
  request.PutU32(inType);
  request.PutU16(inParameter);
  WritePropertyContainer(&request, std::move(inProperties));
  const uint16_t level = exchange.Connection().get_ServerVersion();
  if (level >= kCreateFieldOpenFlagLevel) request.PutBool(open);
  exchange.Send();
  exchange.Receive();
  exchange.Check();
  I_PacketRcv& reply = exchange.Reply().mPacket;
  const uint64_t handle = reply.ReadId();

  // For an open table the whole list is reloaded, which registers the new field and gives the
  // buffer its list. The field is then found by the handle read above, or null is returned if the
  // reload did not bring it.
  if (open) {
    LoadFieldList(false);
    return RegisteredField(*this, handle);
  }
  if (smart_ptr<I_Field> found = RegisteredField(*this, handle)) return found;

  smart_ptr<I_Buffered_Field> field;
  // Before level 887 the reply carries just a type code after the handle, so no description is
  // cached on the field. From 887 on a full description follows, with a handle of its own.
  if (level < kCreateFieldOpenFlagLevel) {
    const int32_t typeCode = reply.ReadI32();
    field = MakeFieldProxy(false, handle, Self(), Connection(), static_cast<uint32_t>(typeCode),
                           String());
  } else {
    bool made = false;
    field = ReadFieldDescription(reply, false, made);
  }
  const bool newList = !mFields;
  if (newList) mFields = smart_ptr<FieldList>(new FieldList(10));
  if (!mFields->Include(field.get())) {
    // Keeps the list within what WriteRecord and get_FieldCount can express in 16 bits.
    if (mFields->get_Count() >= 0xFFFF) Malformed("more than 65535 fields");
    mFields->Append(field);
    // The buffer's window has a row for the new field too.
    if (mRecordBuffer) {
      // A new list must be handed over whole. An existing one is already shared with the buffer,
      // so only the added field needs rows, as many as the window's capacity.
      if (newList) {
        mRecordBuffer->put_Fields(mFields);
      } else if (!field->get_HasRows()) {
        field->AllocateRows(mRecordBuffer->get_Capacity());
      }
    }
  }
  return FieldView(field.get());
}

void OC_Table_imp::DropField(smart_ptr<I_Field> inField) {
  // The server drops the field first; if that throws, the list stays as it was. The field is
  // detached before its removal, as the list's reference might be the last one.
  OC_Gen_Table::DropField(inField);
  if (!mFields) return;
  for (uint32_t i = 0; i < mFields->get_Count(); ++i) {
    if (static_cast<I_Field*>((*mFields)[i].get()) == inField.get()) {
      (*mFields)[i]->DetachOwner(Self());
      mFields->RemoveAt(i);
      return;
    }
  }
}

smart_ptr<I_Field> OC_Table_imp::ChangeType(smart_ptr<I_Field> inField, uint32_t inType,
                                            uint16_t inParameter,
                                            smart_ptr<I_PropertyContainer> inProperties) {
  const HoldConnectionLock hold(Connection().get());
  const arg::Proxy field(inField, "inField");
  const uint64_t fieldHandle = field.Check(*this);  // before anything is begun
  RemoteExchange exchange(*this, kChangeType);
  I_PacketSnd& request = exchange.Request();
  request.PutId(fieldHandle);
  request.PutU32(inType);
  request.PutU16(inParameter);
  WritePropertyContainer(&request, std::move(inProperties));
  exchange.Send();
  exchange.Receive();
  exchange.Check();
  const uint64_t handle = exchange.Reply().mPacket.ReadId();
  // The server's answer may name another handle than the one sent. The reload then makes that
  // field and puts it in the list, and ReplaceFields detaches the one no longer listed, so callers
  // should go on with the returned field.
  LoadFieldList(false);
  return RegisteredField(*this, handle);
}

}  // namespace zel
