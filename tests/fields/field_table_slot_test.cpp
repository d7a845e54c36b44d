// The field stub's table result against the test peer: the handle read from hand-written bytes,
// a new table proxy made on a miss (its field list loaded), the same proxy found again while
// it is held (its field list reloaded), null for handle 0, and the server's error.
#include <gtest/gtest.h>

#include <vector>

#include "fields/OC_Gen_Field.h"
#include "runtime/errors/Errors.h"
#include "tests/fields/field_fixture.h"
#include "tests/peer/method_table.h"
#include "tests/support/peer_session.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

constexpr uint64_t kField = 0x51;
constexpr uint64_t kTable = 0x52;
constexpr uint32_t kFieldList = 7;  // the system method that loads a table's field list

class FieldTableSlotTest : public PeerSessionTest {
 protected:
  void SetUp() override {
    PeerSessionTest::SetUp();
    mField = MakeFieldProxy(false, kField, nullptr, mConnection, kTypeLong, String());
  }
  void TearDown() override {
    mField.reset();
    PeerSessionTest::TearDown();
  }
  // The stub's own slot 27, which a field object answers with its owner instead.
  smart_ptr<I_Table> StubTable() {
    return dynamic_cast<OC_Gen_Field*>(mField.get())->OC_Gen_Field::get_Table();
  }
  // The table's field list: no user fields, no system fields, no records.
  void ServeEmptyFieldList() {
    mTable.OnCoded(kTable, kFieldList, [](peer::ParamReader&, peer::ParamWriter& out) {
      out.U16(0).U16(0).U32(0);
      return uint32_t{9};  // a field-list reply
    });
  }
  std::vector<uint32_t> Commands() const {
    std::vector<uint32_t> commands;
    for (const peer::Request& request : Requests()) commands.push_back(request.command);
    return commands;
  }

  smart_ptr<I_Buffered_Field> mField;
};

TEST_F(FieldTableSlotTest, AHandleIsMadeATableOnceAndFoundAgainWhileHeld) {
  mTable.On(kField, OC_Gen_Field::kGetTable, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.Raw(peer::Bytes{0x00, 0x00, 0x00, 0x52});  // the table's handle, 4 bytes
  });
  ServeEmptyFieldList();
  smart_ptr<I_Table> first = StubTable();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Commands(), (std::vector<uint32_t>{OC_Gen_Field::kGetTable, kFieldList}))
      << "a new table loads its field list";
  EXPECT_EQ(Requests()[0].target, kField);
  EXPECT_TRUE(Requests()[0].params.empty());
  EXPECT_EQ(Requests()[1].target, kTable);

  smart_ptr<I_Table> second = StubTable();
  EXPECT_EQ(second, first) << "the registered proxy, not a new one";
  EXPECT_EQ(Commands(), (std::vector<uint32_t>{OC_Gen_Field::kGetTable, kFieldList,
                                               OC_Gen_Field::kGetTable, kFieldList}))
      << "a table found again reloads its field list";
}

TEST_F(FieldTableSlotTest, HandleZeroIsNoTableAndNothingMoreIsAsked) {
  mTable.On(kField, OC_Gen_Field::kGetTable, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.Raw(peer::Bytes{0x00, 0x00, 0x00, 0x00});
  });
  EXPECT_EQ(StubTable(), nullptr);
  EXPECT_EQ(Commands(), (std::vector<uint32_t>{OC_Gen_Field::kGetTable}));
}

TEST_F(FieldTableSlotTest, TheServersErrorReachesTheCallerAndNoTableIsMade) {
  mTable.OnError(kField, OC_Gen_Field::kGetTable, 0x2211, "No owner.");
  const xException error = Raised([&] { StubTable(); });
  EXPECT_EQ(error.get_ErrorCode(), 0x2211u);
  EXPECT_EQ(error.get_ErrorString().toUtf8(), "No owner.");
  EXPECT_EQ(Commands(), (std::vector<uint32_t>{OC_Gen_Field::kGetTable}));
}

// The field object itself answers with the owner given to Init, and sends nothing.
TEST_F(FieldTableSlotTest, AFieldObjectAnswersItsOwnerWithoutARequest) {
  smart_ptr<FakeTable> owner(new FakeTable);
  mField->Init(owner.get(), false, String());
  EXPECT_EQ(mField->get_Table().get(), static_cast<I_Table*>(owner.get()));
  EXPECT_TRUE(Requests().empty());
  mField->DetachOwner(owner.get());
}

}  // namespace
}  // namespace zel::test
