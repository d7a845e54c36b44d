// The SQL statement: bindings kept on the client, execution, select and query with them, the
// way out of its database's list, and the maker.
#include "sql/OC_SqlStatement.h"

#include <utility>

#include "platform/values/ValueFactory.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/remote/ProxyMakers.h"
#include "sql/SqlReaders.h"

namespace zel::osql {

namespace {

constexpr uint32_t kReleaseObject = 12;  // system method, to the statement's handle
// Starting room for a set of rows and for the values of one row. The count still begins at 0,
// which BindingAt() relies on when it adds the first row.
constexpr uint32_t kRowRoom = 10;

[[noreturn]] void Refuse(const char* inWhy) { throw xFeatureError(err::kFeature, inWhy); }

}  // namespace

smart_ptr<I_SqlDatabase> OC_SqlStatement_imp::get_SqlDatabase() {
  HoldConnectionLock hold(Connection().get());
  smart_ptr<I_SqlDatabase> owner;
  // A statement without a link, or one its database has let go, gives null here, where
  // RequireOwner() would raise an error.
  if (mOwner) mOwner->Lock(owner);
  return owner;
}

SqlStatementOwner* OC_SqlStatement_imp::RequireOwner(smart_ptr<I_SqlDatabase>& outHold) const {
  // The returned pointer is good only while outHold lives, because that reference keeps the
  // database from going. Callers declare it so that it outlasts their use of the owner.
  SqlStatementOwner* owner = mOwner ? mOwner->Lock(outHold) : nullptr;
  if (owner == nullptr) Refuse("Using invalid SqlStatement");
  return owner;
}

smart_ptr<BindingRow> OC_SqlStatement_imp::SingleRow() const {
  // No rows at all is allowed and gives a null row, which Run() passes on to the writer. Two or
  // more rows are refused; SqlExecute() is the call that accepts them.
  if (!mRows || mRows->get_Count() == 0) return nullptr;
  if (mRows->get_Count() > 1) Refuse("Using multi-row binding in SqlSelect()");
  return (*mRows)[0];
}

smart_ptr<I_Value> OC_SqlStatement_imp::BindingAt(uint32_t inPosition) {
  if (!mRows) mRows = smart_ptr<BindingRows>(new BindingRows(kRowRoom));
  // Makes sure there is at least one row even when null is returned below. BindOne() counts on
  // that when it indexes the last row.
  if (mRows->get_Count() == 0) mRows->Append(smart_ptr<BindingRow>(new BindingRow(kRowRoom)));
  const smart_ptr<BindingRow>& row = (*mRows)[mRows->get_Count() - 1];
  // Null tells BindOne() to add a value. With two values in the row, position 1 finds the second
  // and position 2 gives null.
  if (!row || inPosition >= row->get_Count()) return nullptr;
  return (*row)[inPosition];
}

template <class Make, class Set>
void OC_SqlStatement_imp::BindOne(uint32_t inPosition, Make&& inMake, bool inRemote, Set&& inSet) {
  HoldConnectionLock hold(Connection().get());
  smart_ptr<I_Value> value = BindingAt(inPosition);
  // A slot that is already filled keeps its value object and so its kind. The setter runs on it,
  // and neither the factory nor the remote flag is used.
  if (value) {
    inSet(*value);
    return;
  }
  value = inMake();
  if (!value) Refuse("no value of that kind");
  if (inRemote) value->put_IsRemote(true);
  inSet(*value);
  // A new value goes to the end of the row, whatever the position asked for: positions are
  // bound in order from 0, each once per row. It is appended only once it holds its contents.
  smart_ptr<BindingRow>& row = (*mRows)[mRows->get_Count() - 1];
  // A row set handed to Bind() may hold a null row, which is replaced here before anything is
  // appended.
  if (!row) row = smart_ptr<BindingRow>(new BindingRow(kRowRoom));
  // With two values in the row, a bind to position 5 ends up at index 2.
  row->Append(std::move(value));
}

void OC_SqlStatement_imp::BindNull(uint32_t inPosition) {
  // A new null is carried by a string value. On a slot that is already filled, only the null flag
  // is set and the kind stays.
  BindOne(inPosition, [] { return CreateValueString(true); }, true,
          [](I_Value& ioValue) { ioValue.put_IsNull(true); });
}

// The null flag is cleared first because the slot may be a reused one that BindNull() marked
// earlier.
#define ZEL_BIND_NUMBER(Slot, Type, Factory, Setter)                                 \
  void OC_SqlStatement_imp::Slot(uint32_t inPosition, Type inValue) {                \
    BindOne(inPosition, [] { return Factory(true); }, true, [&](I_Value& ioValue) { \
      ioValue.put_IsNull(false);                                                     \
      ioValue.Setter(inValue);                                                       \
    });                                                                              \
  }
ZEL_BIND_NUMBER(BindBoolean, bool, CreateValueBoolean, put_Boolean)
ZEL_BIND_NUMBER(BindUInt8, uint8_t, CreateValueByte, put_Byte)
ZEL_BIND_NUMBER(BindUInt16, uint16_t, CreateValueUShort, put_UShort)
ZEL_BIND_NUMBER(BindInt16, int16_t, CreateValueShort, put_Short)
ZEL_BIND_NUMBER(BindUInt32, uint32_t, CreateValueULong, put_ULong)
ZEL_BIND_NUMBER(BindInt32, int32_t, CreateValueLong, put_Long)
ZEL_BIND_NUMBER(BindUInt64, uint64_t, CreateValueULLong, put_ULLong)
ZEL_BIND_NUMBER(BindInt64, int64_t, CreateValueLLong, put_LLong)
ZEL_BIND_NUMBER(BindFloat, float, CreateValueFloat, put_Float)
ZEL_BIND_NUMBER(BindDouble, double, CreateValueDouble, put_Double)
#undef ZEL_BIND_NUMBER

void OC_SqlStatement_imp::BindString(uint32_t inPosition, const String& inValue) {
  BindOne(inPosition, [] { return CreateValueString(true); }, true, [&](I_Value& ioValue) {
    // Room is set before the text is stored: three characters ask for 2 * 3 + 2 = 8, an empty
    // string for 2.
    ioValue.put_Allocated(2 * inValue.length() + 2);
    ioValue.put_IsNull(false);
    ioValue.put_String(inValue);
  });
}

void OC_SqlStatement_imp::BindBinary(uint32_t inPosition, const void* inData, uint32_t inSize) {
  // A null pointer with size 0 is accepted and binds an empty value.
  if (inData == nullptr && inSize > 0) Refuse("inData == null");
  const char* begin = static_cast<const char*>(inData);
  BindOne(inPosition, [] { return CreateValueFixedBinary(true); }, true, [&](I_Value& ioValue) {
    ioValue.put_Allocated(inSize);
    ioValue.put_IsNull(false);
    // Both ends of the range are given, so the length comes from inSize and zero bytes inside the
    // data do not cut it short.
    ioValue.put_String(begin, begin + inSize);
  });
}

void OC_SqlStatement_imp::BindValue(uint32_t inPosition, smart_ptr<I_Value> inValue) {
  if (!inValue) Refuse("inValue == null");
  // A new slot gets a clone, so the caller's object is not kept in the row. The remote flag is not
  // set here, unlike in the other binds. A filled slot takes over the contents through Assign().
  BindOne(inPosition, [&] { return inValue->Clone(true); }, false, [&](I_Value& ioValue) {
    ioValue.put_IsNull(false);
    ioValue.Assign(*inValue);
  });
}

void OC_SqlStatement_imp::ClearBindings() {
  HoldConnectionLock hold(Connection().get());
  // Dropped before the request, so the client's rows are gone even if sending fails. Someone who
  // got the set from Bindings() still holds it.
  mRows.reset();
  SendClearBindings();
}

void OC_SqlStatement_imp::AddBindingRow() {
  HoldConnectionLock hold(Connection().get());
  smart_ptr<BindingRow> row(new BindingRow(kRowRoom));
  if (mRows && mRows->get_Count() > 0) {
    // The new row starts as clones of the first row, so the same positions exist and later binds
    // overwrite them in place. After binding positions 0 and 1, this call gives two rows of two
    // values, and a bind to 0 then changes the second row alone.
    if (const smart_ptr<BindingRow>& first = (*mRows)[0]) {
      for (const smart_ptr<I_Value>& value : *first) {
        // A null entry is copied as null, which keeps the values after it at their positions.
        row->Append(value ? value->Clone(true) : nullptr);
      }
    }
  }
  if (!mRows) mRows = smart_ptr<BindingRows>(new BindingRows(kRowRoom));
  // Appended once complete, so a clone that throws leaves the existing rows as they were.
  mRows->Append(std::move(row));
}

void OC_SqlStatement_imp::Bind(smart_ptr<BindingRows> inRows) {
  HoldConnectionLock hold(Connection().get());
  if (!inRows) Refuse("inBindings == null");
  // The set is shared, not copied: later binds change the rows the caller passed in. A null set is
  // refused and the old bindings stay.
  mRows = std::move(inRows);
}

void OC_SqlStatement_imp::Bind(smart_ptr<BindingRow> inRow) {
  HoldConnectionLock hold(Connection().get());
  if (!inRow) Refuse("inBindings == null");
  // The new set is built in full before it replaces the old one.
  smart_ptr<BindingRows> rows(new BindingRows(kRowRoom));
  rows->Append(std::move(inRow));
  mRows = std::move(rows);
}

smart_ptr<BindingRows> OC_SqlStatement_imp::Bindings() {
  HoldConnectionLock hold(Connection().get());
  // This is the live set, not a copy, and it is null until something has been bound. The lock
  // covers fetching the pointer, not later use of the rows.
  return mRows;
}

uint32_t OC_SqlStatement_imp::SqlExecute() {
  HoldConnectionLock hold(Connection().get());
  smart_ptr<I_SqlDatabase> ownerHold;
  // Called for its check and for the reference: the statement must still have a database, which
  // then stays alive through the request.
  RequireOwner(ownerHold);
  RemoteExchange exchange(*this, kSqlExecute);
  PacketSnd& request = exchange.Request();
  const uint32_t count = mRows ? mRows->get_Count() : 0;
  arg::PutArg(request, count);
  if (mRows) {
    // The row count decides the form that follows it: 1 is followed by that row's values, 3 by an
    // array of three rows. Without a row set, the count 0 stands alone.
    if (count == 1) {
      WriteValueArray(&request, (*mRows)[0]);
    } else {
      WriteValueArrayArray(&request, mRows);
    }
  }
  exchange.Send();
  exchange.Receive();
  exchange.Check();
  return exchange.Reply().mPacket.ReadU32();
}

template <class Result, class Read>
Result OC_SqlStatement_imp::Run(uint32_t inMethod, uint16_t inLeading, bool inHasLeading,
                                uint16_t inLocation, uint16_t inKind, uint16_t inOption,
                                bool inCheckFirst, Read&& inRead) {
  HoldConnectionLock hold(Connection().get());
  smart_ptr<I_SqlDatabase> ownerHold;
  SqlStatementOwner* owner = RequireOwner(ownerHold);
  // Comes before the exchange, so a statement with several rows is refused with nothing sent.
  smart_ptr<BindingRow> row = SingleRow();
  RemoteExchange exchange(*this, inMethod);
  PacketSnd& request = exchange.Request();
  // The leading value is written only for the four-option query, ahead of the others. The other
  // callers pass a 0 that is not sent.
  if (inHasLeading) arg::PutArg(request, inLeading);
  arg::PutArg(request, inLocation);
  arg::PutArg(request, inKind);
  arg::PutArg(request, inOption);
  WriteValueArray(&request, row);
  exchange.Send();
  exchange.Receive();
  // Decides whether a server error is raised before or after the lock is released: the queries ask
  // for before, the select for after. Either way it is raised ahead of the reader.
  if (inCheckFirst) exchange.Check();
  // The owner builds the result with every level of the lock released; a failure goes on once
  // the lock is taken back.
  ReleaseAllLevels released(exchange.Lock());
  if (!inCheckFirst) exchange.Check();
  // The reader gets the owner as a plain pointer while the lock is released. ownerHold, declared
  // above, keeps the database alive until the result is built.
  return inRead(exchange.Reply().mPacket,
                SqlReadContext{Connection(), owner, inLocation, inKind});
}

smart_ptr<I_Cursor> OC_SqlStatement_imp::SqlSelect(uint16_t inLocation, uint16_t inKind,
                                                   uint16_t inOption) {
  return Run<smart_ptr<I_Cursor>>(kSqlSelect, 0, false, inLocation, inKind, inOption, false,
                                  [](I_PacketRcv& ioReply, const SqlReadContext& inContext) {
                                    return ReadCursor(ioReply, inContext);
                                  });
}

smart_ptr<QueryResult> OC_SqlStatement_imp::SqlQuery(uint16_t inLocation, uint16_t inKind,
                                                     uint16_t inOption) {
  return Run<smart_ptr<QueryResult>>(kSqlQuery, 0, false, inLocation, inKind, inOption, true,
                                     [](I_PacketRcv& ioReply, const SqlReadContext& inContext) {
                                       return ReadQueryResult(ioReply, inContext);
                                     });
}

smart_ptr<QueryResult> OC_SqlStatement_imp::SqlQuery(uint16_t inLeading, uint16_t inLocation,
                                                     uint16_t inKind, uint16_t inOption) {
  return Run<smart_ptr<QueryResult>>(kSqlQuery4, inLeading, true, inLocation, inKind, inOption,
                                     true,
                                     [](I_PacketRcv& ioReply, const SqlReadContext& inContext) {
                                       return ReadQueryResult(ioReply, inContext);
                                     });
}

void OC_SqlStatement_imp::LeaveOwner() noexcept {
  if (!mOwner) return;
  try {
    HoldConnectionLock hold(Connection().get());
    smart_ptr<I_SqlDatabase> ownerHold;
    // Locked before the link is cleared, since a cleared link no longer leads to the database. The
    // reference holds the database for the requests below.
    SqlStatementOwner* owner = mOwner->Lock(ownerHold);
    mOwner->Clear();
    // Out of the list first, so no plain pointer to this statement outlives it, whatever the
    // requests below meet. A statement the database already let go (closing on another
    // thread) is detached: it sends nothing.
    if (owner == nullptr || !owner->ForgetSqlStatement(this)) return;
    if (!IsOfCurrentSession()) return;  // the handle may name another session's object
    // The database's server object drops the statement first, and then the statement's own handle
    // is released.
    owner->RemoveSqlStatementOnServer(get_RemoteID());
    RemoteExchange exchange(*this, kReleaseObject);
    exchange.Send();
    // The reply is read without a check, as a failed release changes nothing for a statement that
    // is being destroyed.
    exchange.Receive();
  } catch (...) {
    // The statement goes whatever the server or the connection answers.
  }
}

OC_SqlStatement::~OC_SqlStatement() {
  // Out of the registry before the requests, so a lookup by handle during them does not find a
  // statement that is half gone.
  Registration().Leave();
  LeaveOwner();
}

const INTERFACE_ITEM OC_SqlStatement::sInterfaces[] = {
    InterfaceEntry<OC_SqlStatement, OC_SqlStatement_imp, I_Connectable>(),
    InterfaceEntry<OC_SqlStatement, OC_SqlStatement_imp, I_SqlStatement>(),
    InterfaceEntry<OC_SqlStatement, ForeignPlugin_imp, I_ForeignPlugin>(),
    kInterfaceEnd,
};

smart_ptr<I_SqlStatement> MakeSqlStatementProxy(uint64_t inHandle,
                                                smart_ptr<I_Connection> inConnection,
                                                SqlStatementOwner* inOwner) {
  return MakeProxyBuiltFirst<OC_SqlStatement, I_SqlStatement>(
      inHandle, std::move(inConnection), [&](OC_SqlStatement& ioStatement) {
        // CreateSqlStatement() reads the link as soon as the maker returns, so it is set here.
        // Without an owner the statement stays unlinked: selects, queries and executions are
        // refused, and its destructor sends nothing.
        if (inOwner != nullptr) {
          ioStatement.LinkTo(smart_ptr<StatementOwnerLink>(new StatementOwnerLink(inOwner)));
        }
      });
}

OC_SqlStatement_imp* SqlStatementPartOf(I_SqlStatement* inStatement) noexcept {
  // Null for a null pointer and for a statement of another class. RemoveSqlStatement() takes that
  // as its sign to refuse.
  return dynamic_cast<OC_SqlStatement_imp*>(inStatement);
}

}  // namespace zel::osql
