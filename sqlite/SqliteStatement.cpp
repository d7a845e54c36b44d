// The SQLite statement: the blob binding, the execution result, the select and execute
// replies with the current cursor, and the maker.
#include "sqlite/SqliteStatement.h"

#include <cstring>
#include <utility>

#include "platform/core/Mutex.h"
#include "runtime/errors/Errors.h"
#include "sqlite/SqliteReaders.h"

namespace zel::osql {

namespace {

// Method12's reply: i32, i32, and the text only when the second is not 0.
struct ExecutionResultShape {
  using Type = ExecutionResult;
  static Type Read(const ReplyOf& inReply) {
    ExecutionResult result;
    result.mFirst = inReply.mPacket.ReadI32();
    result.mSecond = inReply.mPacket.ReadI32();
    if (result.mSecond != 0) inReply.mPacket.ReadString(result.mText);
    return result;
  }
};

// The data of BindBlob (its pointer and size): u32 size, the bytes, then the bytes up to the
// first 0 as single-byte text.
struct BlobWithText {
  using Params = remote::Types<const void*, uint32_t>;
  void Put(I_PacketSnd& ioPacket) const {
    ioPacket.PutU32(mSize);
    ioPacket.PutBytes(mData, mSize);
    ioPacket.PutStringA(static_cast<const char*>(mData), mTextLength);
  }
  const void* mData;
  uint32_t mSize;
  uint32_t mTextLength;
};

}  // namespace

void OC_Gen_SqliteStatement::BindBlob(uint32_t inIndex, const void* inData, uint32_t inSize) {
  if (inData == nullptr && inSize > 0) throw xFeatureError(err::kFeature, "inData == null");
  // The text part ends at the first 0 byte, and never goes past the size.
  const void* zero = inSize > 0 ? std::memchr(inData, 0, inSize) : nullptr;
  const uint32_t textLength =
      zero != nullptr
          ? static_cast<uint32_t>(static_cast<const char*>(zero) - static_cast<const char*>(inData))
          : inSize;
  Call<&I::BindBlob>(this, kBindBlob, inIndex, BlobWithText{inData, inSize, textLength});
}

ExecutionResult OC_SqliteStatement_imp::Method12() {
  return Call<&I::Method12, ExecutionResultShape>(this, kMethod12);
}

OC_SqliteStatement_imp::Built OC_SqliteStatement_imp::MakeCursor(I_PacketRcv& ioReply,
                                                                 int16_t inLocation) {
  Built built;
  const uint64_t handle = ioReply.ReadId();
  if (handle == 0) return built;
  if (smart_ptr<I_Connectable> found = FindLiveProxy(*this, handle)) {
    auto* cursor =
        static_cast<I_SqliteCursor*>(found->QueryInterface(I_SqliteCursor::kInterfaceId));
    OC_SqliteCursor_imp* part = SqliteCursorPartOf(cursor);
    // A cursor of this statement is replaced on install anyway, and an invalid one holds the
    // rows of an earlier select: both give way to a cursor built from this reply.
    if (part != nullptr && part->IsValid() && !part->IsOf(this)) {
      built.mCursor = smart_ptr<I_SqliteCursor>(cursor);
      return built;
    }
    if (part != nullptr) built.mFormer = smart_ptr<I_SqliteCursor>(cursor);
  }
  built.mCursor = MakeSqliteCursorProxy(
      handle, Connection(), smart_ptr<StatementLink>(new StatementLink(this)), inLocation, ioReply);
  return built;
}

void OC_SqliteStatement_imp::Install(Built& ioBuilt) {
  OC_SqliteCursor_imp* cursor = SqliteCursorPartOf(ioBuilt.mCursor.get());
  if (ioBuilt.mFormer) SqliteCursorPartOf(ioBuilt.mFormer.get())->CursorRegistration().Leave();
  if (cursor != nullptr && !cursor->CursorRegistration().IsEntered()) {
    // Another select on this statement may have installed its cursor under the same handle
    // while this one was built with the lock released: the cursor replaced here gives the
    // handle up, so that the registry names the current cursor, not an invalidated one.
    OC_SqliteCursor_imp* current = SqliteCursorPartOf(mCurrentCursor.get());
    if (current != nullptr && current != cursor &&
        current->get_RemoteID() == cursor->get_RemoteID()) {
      current->CursorRegistration().Leave();
    }
    cursor->CursorRegistration().Enter(GetStubRegistry(Connection()), *cursor);
  }
  if (mCurrentCursor != ioBuilt.mCursor) CloseCurrentCursor();
  mCurrentCursor = std::move(ioBuilt.mCursor);
}

smart_ptr<I_SqliteCursor> OC_SqliteStatement_imp::Select(int16_t inLocation) {
  RemoteExchange exchange(*this, kSelect);
  arg::PutArg(exchange.Request(), inLocation);
  exchange.Send();
  exchange.Receive();
  Built built;
  {
    ReleaseAllLevels released(exchange.Lock());
    exchange.Check();
    built = MakeCursor(exchange.Reply().mPacket, inLocation);
  }
  smart_ptr<I_SqliteCursor> result = built.mCursor;
  Install(built);
  return result;
}

smart_ptr<SqliteQueryResult> OC_SqliteStatement_imp::Execute(int16_t inLocation) {
  RemoteExchange exchange(*this, kExecute);
  arg::PutArg(exchange.Request(), inLocation);
  exchange.Send();
  exchange.Receive();
  smart_ptr<SqliteQueryResult> result;
  Built built;
  uint32_t flags = 0;
  {
    ReleaseAllLevels released(exchange.Lock());
    exchange.Check();
    smart_ptr<SqliteQueryResult> read(new SqliteQueryResult);
    I_PacketRcv& reply = exchange.Reply().mPacket;
    flags = ReadExecuteReply(reply, *read, [&] {
      built = MakeCursor(reply, inLocation);
      return built.mCursor;
    });
    result = std::move(read);
  }
  if (flags & 0x1) Install(built);
  return result;
}

void OC_SqliteStatement_imp::CloseCursor(smart_ptr<I_SqliteCursor> inCursor) {
  HoldConnectionLock hold(Connection().get());
  Call<&I::CloseCursor>(this, kCloseCursor, arg::Proxy(inCursor, "inCursor"));
  CloseCurrentCursor();
}

void OC_SqliteStatement_imp::CloseCurrentCursor() noexcept {
  if (!mCurrentCursor) return;
  if (OC_SqliteCursor_imp* part = SqliteCursorPartOf(mCurrentCursor.get())) part->Invalidate();
  mCurrentCursor.reset();
}

smart_ptr<I_SqliteCursor> OC_SqliteStatement_imp::CurrentCursor() {
  HoldConnectionLock hold(Connection().get());
  return mCurrentCursor;
}

const INTERFACE_ITEM OC_SqliteStatement::sInterfaces[] = {
    InterfaceEntry<OC_SqliteStatement, OC_SqliteStatement_imp, I_Connectable>(),
    InterfaceEntry<OC_SqliteStatement, OC_SqliteStatement_imp, I_SqliteStatement>(),
    InterfaceEntry<OC_SqliteStatement, ForeignPlugin_imp, I_ForeignPlugin>(),
    kInterfaceEnd,
};

smart_ptr<I_SqliteStatement> MakeSqliteStatementProxy(uint64_t inHandle,
                                                      smart_ptr<I_Connection> inConnection) {
  return MakeProxy<OC_SqliteStatement, I_SqliteStatement>(inHandle, std::move(inConnection));
}

OC_SqliteStatement_imp* SqliteStatementPartOf(I_SqliteStatement* inStatement) noexcept {
  return dynamic_cast<OC_SqliteStatement_imp*>(inStatement);
}

}  // namespace zel::osql
