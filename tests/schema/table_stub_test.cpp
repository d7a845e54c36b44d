// The generated table stub against the peer: every remote slot's request and reply, the slots
// answered on the client, proxy and location arguments refused
// before sending.
#include <filesystem>
#include <fstream>
#include <future>
#include <random>

#include "platform/files/Location.h"
#include "platform/sets/RowSet.h"
#include "runtime/errors/Errors.h"
#include "tests/schema/schema_fixture.h"
#include "tests/support/lock_holder.h"
#include "tests/support/raised.h"
#include "tests/support/temp_folder.h"

namespace zel::test {
namespace {

// Calls an I_Table proxy and compares the exact parameter bytes it sends, and the value it decodes
// from scripted reply bytes, with literals. A table-driven test walks the slots that reach the
// peer. A second one runs the slots that never do and checks that the request log stays empty. The
// remaining tests cover null arguments, an error reply followed by a good one on the same proxy,
// and a local call made while another thread holds the connection lock. The request log and the
// connection's mutex are the shared state these checks rest on.
class TableStub : public StubTest {};

// Builds a set in the order given, which is also the order on the wire: Rows({2, 3}) goes out in
// case 48 as the byte 01, the count 2, then 2 and 3, each a big-endian u32. An absent set is a
// different thing, a null pointer, and is written as the single byte 00, as in cases 49 and 61.
smart_ptr<I_Set> Rows(std::initializer_list<uint32_t> inItems) {
  smart_ptr<I_Set> rows(new RowSet);
  for (uint32_t item : inItems) rows->Append(item);
  return rows;
}

// Each row holds a label, the call, the method id, the request bytes, the reply bytes and the
// result as text. The expected bytes fix both width and sign: FF FF FF FE must read as -2 in slot
// 4, while slot 11 needs all eight bytes to give 4294967298, which is 2^32 + 2. Text keeps a
// missing row set ("null") apart from an empty one ("rows").
TEST_F(TableStub, EachRemoteSlotSendsItsRequestAndReadsItsReply) {
  // An object argument travels as its handle, so this field appears as 0x71 in cases 40, 61 and
  // 62, and the key-value store as 0x72 in case 43.
  smart_ptr<I_Field> field = Field();
  smart_ptr<I_KeyValue> keyValue = KeyValue();
  ScratchFile file("ostrana-table-");
  smart_ptr<ArrayOfClasses<SortItem>> items(new ArrayOfClasses<SortItem>);
  // The 1 beside the field is the last u32 of the request in case 61, right after the field's
  // handle. Changing it, or appending a second item, changes the bytes and the item count expected
  // there.
  items->Append(SortItem{smart_ptr<I_Unknown>(field.get()), 1});
  using T = OC_Gen_Table;
  // Several lambdas capture the field, store, file and items by reference, so those locals must
  // stay alive until RunCases returns. Calls without a result return an empty string, which gives
  // every row the same signature and matches the "" in its last column.
  const std::vector<SlotCase<I_Table>> kCases = {
      {"4 get_Property4", [](I_Table& t) { return Text(t.get_Property4()); }, T::kGetProperty4,
       {}, {0xFF, 0xFF, 0xFF, 0xFE}, "-2"},                              // i32
      {"5 get_Name", [](I_Table& t) { return Text(t.get_Name()); }, T::kGetName,
       {}, {0x00, 0x00, 0x00, 0x02, 0x01, 'a', 'b'}, "ab"},              // u32 length, form 1, text
      {"6 put_Name", [](I_Table& t) { t.put_Name(String("ab")); return std::string(); }, T::kPutName,
       {0x00, 0x00, 0x00, 0x02, 0x01, 'a', 'b'}, {}, ""},
      {"8 get_Property8", [](I_Table& t) { return Text(t.get_Property8()); }, T::kGetProperty8,
       {}, {0x01}, "true"},
      {"9 get_Property9", [](I_Table& t) { return Text(t.get_Property9()); }, T::kGetProperty9,
       {}, {0x00}, "false"},
      {"10 get_Property10", [](I_Table& t) { return Text(t.get_Property10(0x01020304)); },
       T::kGetProperty10, {0x01, 0x02, 0x03, 0x04}, {0x01}, "true"},   // u32 in, bool out
      {"11 get_RecordSize", [](I_Table& t) { return Text(t.get_RecordSize()); }, T::kGetRecordSize,
       {}, {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02}, "4294967298"},  // u64
      {"12 get_FieldCount", [](I_Table& t) { return Text(t.get_FieldCount()); }, T::kGetFieldCount,
       {}, {0x00, 0x05}, "5"},                                           // u16
      {"17 get_RecordCount", [](I_Table& t) { return Text(t.get_RecordCount()); },
       T::kGetRecordCount, {}, {0x00, 0x00, 0x01, 0x00}, "256"},
      {"18 get_PhysicalRecordCount", [](I_Table& t) { return Text(t.get_PhysicalRecordCount()); },
       T::kGetPhysicalRecordCount, {}, {0x00, 0x00, 0x00, 0x07}, "7"},
      {"19 get_EOF", [](I_Table& t) { return Text(t.get_EOF()); }, T::kGetEOF, {}, {0x01}, "true"},
      {"20 get_BOF", [](I_Table& t) { return Text(t.get_BOF()); }, T::kGetBOF, {}, {0x00}, "false"},
      {"21 get_RecID", [](I_Table& t) { return Text(t.get_RecID()); }, T::kGetRecID,
       {}, {0x00, 0x00, 0x00, 0x03}, "3"},
      {"22 put_RecID", [](I_Table& t) { return Text(t.put_RecID(9)); }, T::kPutRecID,
       {0x00, 0x00, 0x00, 0x09}, {0x01}, "true"},                        // u32 in, bool out
      {"23 get_OID", [](I_Table& t) { return Text(t.get_OID()); }, T::kGetOID,
       {}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "-1"},      // i64
      {"24 put_OID", [](I_Table& t) { return Text(t.put_OID(0x0102030405060708)); }, T::kPutOID,
       {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}, {0x00}, "false"},
      {"25 get_Property25", [](I_Table& t) { return Text(t.get_Property25()); }, T::kGetProperty25,
       {}, {0x01}, "true"},
      {"26 put_Property25", [](I_Table& t) { t.put_Property25(true); return std::string(); },
       T::kPutProperty25, {0x01}, {}, ""},
      {"27 get_Property27", [](I_Table& t) { return Text(t.get_Property27()); }, T::kGetProperty27,
       {}, {0x00, 0x00, 0x00, 0x2A}, "42"},
      {"28 put_Property27", [](I_Table& t) { t.put_Property27(0xDEADBEEF); return std::string(); },
       T::kPutProperty27, {0xDE, 0xAD, 0xBE, 0xEF}, {}, ""},
      {"29 get_Property29", [](I_Table& t) { return Text(t.get_Property29()); }, T::kGetProperty29,
       {}, {0x00}, "false"},
      {"30 put_Property29", [](I_Table& t) { t.put_Property29(false); return std::string(); },
       T::kPutProperty29, {0x00}, {}, ""},
      {"31 get_LinkCount", [](I_Table& t) { return Text(t.get_LinkCount()); }, T::kGetLinkCount,
       {}, {0x00, 0x03}, "3"},                                           // u16
      {"35 get_KeyValueCount", [](I_Table& t) { return Text(t.get_KeyValueCount()); },
       T::kGetKeyValueCount, {}, {0x00, 0x00, 0x00, 0x04}, "4"},
      {"40 DropField", [&](I_Table& t) { t.DropField(field); return std::string(); }, T::kDropField,
       {0x00, 0x00, 0x00, 0x71}, {}, ""},                                // the field's handle
      {"43 DropKeyValue", [&](I_Table& t) { t.DropKeyValue(keyValue); return std::string(); },
       T::kDropKeyValue, {0x00, 0x00, 0x00, 0x72}, {}, ""},              // the store's handle
      {"44 SetBlank", [](I_Table& t) { t.SetBlank(0xFFFF); return std::string(); }, T::kSetBlank,
       {0xFF, 0xFF}, {}, ""},                                            // i16 mode
      {"45 AddRecord", [](I_Table& t) { return Text(t.AddRecord()); }, T::kAddRecord,
       {}, {0x00, 0x00, 0x00, 0x0B}, "11"},
      {"46 DeleteRecord", [](I_Table& t) { t.DeleteRecord(5); return std::string(); },
       T::kDeleteRecord, {0x00, 0x00, 0x00, 0x05}, {}, ""},
      {"47 UpdateRecord", [](I_Table& t) { t.UpdateRecord(6); return std::string(); },
       T::kUpdateRecord, {0x00, 0x00, 0x00, 0x06}, {}, ""},
      {"48 DeleteAllRecords", [](I_Table& t) { t.DeleteAllRecords(Rows({2, 3})); return std::string(); },
       T::kDeleteAllRecords,
       {0x01,                                                            // a set follows
        0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03},  // count 2: 2, 3
       {}, ""},
      {"49 UpdateAllRecords", [](I_Table& t) { t.UpdateAllRecords(nullptr); return std::string(); },
       T::kUpdateAllRecords, {0x00}, {}, ""},                            // no set
      {"50 Truncate", [](I_Table& t) { t.Truncate(); return std::string(); }, T::kTruncate, {}, {}, ""},
      {"51 Flush", [](I_Table& t) { t.Flush(); return std::string(); }, T::kFlush, {}, {}, ""},
      {"52 FirstRecord", [](I_Table& t) { return Text(t.FirstRecord()); }, T::kFirstRecord,
       {}, {0x01}, "true"},
      {"53 LastRecord", [](I_Table& t) { return Text(t.LastRecord()); }, T::kLastRecord,
       {}, {0x00}, "false"},
      {"54 NextRecord", [](I_Table& t) { return Text(t.NextRecord()); }, T::kNextRecord,
       {}, {0x01}, "true"},
      {"55 PrevRecord", [](I_Table& t) { return Text(t.PrevRecord()); }, T::kPrevRecord,
       {}, {0x00}, "false"},
      {"56 put_Property57", [](I_Table& t) { t.put_Property57(7); return std::string(); },
       T::kPutProperty57, {0x00, 0x00, 0x00, 0x07}, {}, ""},
      {"57 get_Property57", [](I_Table& t) { return Text(t.get_Property57()); }, T::kGetProperty57,
       {}, {0x00, 0x00, 0x00, 0x08}, "8"},
      {"58 SelectAllRecords", [](I_Table& t) { return Text(t.SelectAllRecords()); },
       T::kSelectAllRecords, {},
       {0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04},  // 1, 4
       "rows 1 4"},
      {"59 SelectNoneRecords", [](I_Table& t) { return Text(t.SelectNoneRecords()); },
       T::kSelectNoneRecords, {}, {0x00}, "null"},                       // no row set
      {"60 InvertSelection", [](I_Table& t) { return Text(t.InvertSelection(Rows({2}))); },
       T::kInvertSelection, {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02},
       {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x03}, "rows 3"},
      {"61 Sort by items", [&](I_Table& t) { return Text(t.Sort(nullptr, items)); }, T::kSortByItems,
       {0x00,                                                            // no set
        0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x71, 0x00, 0x00, 0x00, 0x01},  // 1 item: field, 1
       {0x01, 0x00, 0x00, 0x00, 0x00}, "rows"},                          // an empty row set
      {"62 Sort by field", [&](I_Table& t) { return Text(t.Sort(Rows({5}), field, true)); },
       T::kSortByField,
       {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x05,            // the set: 5
        0x00, 0x00, 0x00, 0x71, 0x01},                                   // the field, ascending
       {0x00}, "null"},
      {"63 Method63", [](I_Table& t) { t.Method63(); return std::string(); }, T::kMethod63, {}, {}, ""},
      {"66 Method66", [](I_Table& t) { t.Method66(); return std::string(); }, T::kMethod66, {}, {}, ""},
      {"67 Method67", [](I_Table& t) { t.Method67(); return std::string(); }, T::kMethod67, {}, {}, ""},
      {"68 Method68", [](I_Table& t) { t.Method68(); return std::string(); }, T::kMethod68, {}, {}, ""},
      {"69 Method69", [](I_Table& t) { t.Method69(); return std::string(); }, T::kMethod69, {}, {}, ""},
      {"72 Export", [&](I_Table& t) {
         // The export is a statement of its own because it has to finish before the file is read.
         // The operands of + may be evaluated in either order, so in one expression Contents()
         // could run before Export had written anything. The reply carries the file first and the
         // result last: size 3, the bytes xyz, then 9, which gives "9 xyz".
         const std::string result = Text(t.Export(3, file.At(), nullptr));
         return result + " " + file.Contents();
       },
       T::kExport,
       {0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00},                 // u32 3, no properties
       {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 'x', 'y', 'z',   // u64 size 3, the file
        0x00, 0x00, 0x00, 0x09},                                         // then the u32
       "9 xyz"},
  };
  RunCases(Table(), kTable, kCases);
}

// Each lambda turns its slot's expected neutral answer into "true": a null object, an empty
// collection, a false or a zero. Slots 70 and 71 return nothing, so for them reaching the return
// without an exception is the whole check.
TEST_F(TableStub, TheSlotsAnsweredHereSendNothing) {
  smart_ptr<I_Table> table = Table();
  ScratchFile file("ostrana-table-");
  // Argument types choose the overload here. String and uint16_t separate the two get_Field slots,
  // and a typed null stream selects the second Diagnose, slot 65, where file.At() selects slot 64.
  const std::vector<std::pair<const char*, std::function<std::string()>>> kLocal = {
      {"13", [&] { return Text(table->get_Field(String("a")).get() == nullptr); }},
      {"14", [&] { return Text(table->get_Field(uint16_t{1}).get() == nullptr); }},
      {"15", [&] { return Text(table->get_FieldByID(1).get() == nullptr); }},
      {"16", [&] { return Text(table->get_Fields()->get_Count() == 0); }},
      {"34", [&] { return Text(table->get_Links()->get_Count() == 0); }},
      {"39", [&] { return Text(table->CreateField(String("a"), 8, 0, nullptr).get() == nullptr); }},
      {"41", [&] { return Text(table->ChangeType(nullptr, 8, 0, nullptr).get() == nullptr); }},
      {"64", [&] { return Text(!table->Diagnose(file.At(), 1)); }},
      {"65", [&] { return Text(!table->Diagnose(smart_ptr<I_OStream>(), 1)); }},
      {"70", [&] { table->Dump(file.At(), 1, 2, true, 3, "x"); return Text(true); }},
      {"71", [&] { table->LoadDump(file.At(), 1, "x"); return Text(true); }},
      {"73", [&] { return Text(table->Import(1, 2, file.At(), nullptr, 3).get() == nullptr); }},
      {"74", [&] { return Text(table->Import(2, file.At(), nullptr, 3) == 0); }},
  };
  for (const auto& [slot, call] : kLocal) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(call(), "true");
  }
  // There is no earlier count to subtract, so this also requires that making the table proxy sends
  // nothing.
  EXPECT_TRUE(Requests().empty());
  // Slots 64, 70, 71, 73 and 74 were all given this path. Its absence shows that none of them left
  // a file there, not even the dump, which would be expected to write one.
  EXPECT_FALSE(std::filesystem::exists(file.path));
}

// Only arguments the stub cannot do without are refused. A null set in Sort or UpdateAllRecords
// and null properties in Export are legal and have their own encoding, as the remote slot cases
// show.
TEST_F(TableStub, ANullOrForeignArgumentIsRefusedBeforeSending) {
  smart_ptr<I_Table> table = Table();
  ScratchFile file("ostrana-table-");
  struct Refusal {
    const char* name;
    std::function<void()> call;
    uint32_t code;
  };
  // The code depends on the kind of argument: a missing field or key-value store gives kFeature, a
  // missing file location the transfer error. In the Sort row the set is valid, so the null field
  // alone causes the refusal.
  const Refusal kRefused[] = {
      {"null field", [&] { table->DropField(nullptr); }, err::kFeature},
      {"null key-value", [&] { table->DropKeyValue(nullptr); }, err::kFeature},
      {"null sort field", [&] { table->Sort(Rows({1}), nullptr, true); }, err::kFeature},
      {"null export location", [&] { table->Export(1, nullptr, nullptr); }, err::kTransferNoLocation},
  };
  for (const Refusal& r : kRefused) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Raised(r.call).get_ErrorCode(), r.code);
  }
  // Checked once after all the refusals: a request sent by any one of them before it raised would
  // show up here.
  EXPECT_TRUE(Requests().empty());
}

// The peer's code and message must arrive unchanged in the exception.
TEST_F(TableStub, AServerErrorReachesTheCallerAndTheStubStaysUsable) {
  smart_ptr<I_Table> table = Table();
  mTable.OnError(kTable, OC_Gen_Table::kTruncate, 0x7001, "Table is locked.");
  const xException error = Raised([&] { table->Truncate(); });
  EXPECT_EQ(error.get_ErrorCode(), 0x7001u);
  EXPECT_EQ(error.get_ErrorString().toUtf8(), "Table is locked.");
  // The second call uses the same proxy on purpose. It gets its 2 only if the failed call left the
  // connection ready for another request and reply.
  Answer(kTable, OC_Gen_Table::kGetRecordCount, {0x00, 0x00, 0x00, 0x02});
  EXPECT_EQ(table->get_RecordCount(), 2u);
}

// A slot answered here waits for a call that holds the connection lock on another thread.
TEST_F(TableStub, ALocalSlotPassesTheConnectionLock) {
  smart_ptr<I_Table> table = Table();
  // Has to come before the call is started; otherwise the call could find the lock free and finish
  // early.
  LockHolder holder(*mConnection->get_Mutex());
  // The async policy is essential. A deferred call would not start until get(), and wait_for would
  // report deferred rather than ready, so the check below would pass without testing the lock.
  std::future<bool> answer = std::async(std::launch::async, [&] { return table->Diagnose(smart_ptr<I_Location>(), 1); });
  // Ready only once the holder lets go; a stub that did not pass the lock would be ready now.
  const bool answeredWhileHeld =
      answer.wait_for(std::chrono::milliseconds(200)) == std::future_status::ready;
  // Must precede get(), which would otherwise wait for a call that is itself waiting for the lock.
  // Avoid an early return, such as a failing ASSERT, above this line: the future from std::async
  // blocks in its destructor and is destroyed before the holder.
  holder.Release();
  // A slow machine cannot make this fail, since a call that starts late is also not ready after
  // 200 ms. It fails only when the call completes while the lock is held.
  EXPECT_FALSE(answeredWhileHeld);
  EXPECT_FALSE(answer.get());
}

}  // namespace
}  // namespace zel::test
