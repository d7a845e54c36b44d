// The Init steps that ask the server: the precision and scale of a Float or Double field with
// a server object, and the nullable flag of the object-pointer field that stands for a link.
#include <gtest/gtest.h>

#include <memory>

#include "ostrana/Client.h"
#include "runtime/errors/Errors.h"
#include "tests/fields/field_fixture.h"
#include "tests/peer/method_table.h"
#include "tests/peer/session_peer.h"
#include "tests/support/peer_session.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

constexpr uint32_t kGetPrecision = 0xA6085363;
constexpr uint32_t kGetScale = 0xCD55861E;
constexpr uint32_t kGetNullable = 0xA055C3AE;
constexpr uint64_t kField = 0x51;

class RemoteInitTest : public PeerSessionTest {
 protected:
  // The commands the table was sent, in order.
  std::vector<uint32_t> Commands() const {
    std::vector<uint32_t> commands;
    for (const peer::Request& request : mTable.Requests()) {
      EXPECT_EQ(request.target, kField);
      commands.push_back(request.command);
    }
    return commands;
  }
};

TEST_F(RemoteInitTest, ARemoteDoubleFieldAsksPrecisionThenScaleOnEveryInit) {
  mTable.On(kField, kGetPrecision, [](peer::ParamReader&, peer::ParamWriter& out) { out.U16(9); });
  mTable.On(kField, kGetScale, [](peer::ParamReader&, peer::ParamWriter& out) { out.U16(2); });
  smart_ptr<I_Buffered_Field> field =
      MakeFieldProxy(false, kField, nullptr, mConnection, kTypeDouble, String());
  auto* view = As<OC_OApproximate<OC_Double_BufferedPolicy>>(field.get())->ApproximateView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->get_Precision(), 9u);
  EXPECT_EQ(view->get_Scale(), 2u);
  EXPECT_EQ(Commands(), (std::vector<uint32_t>{kGetPrecision, kGetScale}));

  field->put_CachedArrayParameters(0, 0);
  EXPECT_EQ(Commands(), (std::vector<uint32_t>{kGetPrecision, kGetScale, kGetPrecision, kGetScale}));
}

// The error reaches the factory's caller, and the field it made is gone from the registry.
TEST_F(RemoteInitTest, AFailedRequestOfInitReachesTheCaller) {
  mTable.OnError(kField, kGetPrecision, 0x1234, "No such field.");
  const xException error = Raised(
      [&] { MakeFieldProxy(false, kField, nullptr, mConnection, kTypeFloat, String()); });
  EXPECT_EQ(error.get_ErrorCode(), 0x1234u);
  EXPECT_EQ(mConnection->get_StubRegistry()->Find(kField), nullptr);
}

TEST_F(RemoteInitTest, TheLinksObjectPointerFieldAsksWhetherItIsNullable) {
  mTable.On(kField, kGetNullable, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(true); });
  using Field = OC_OObjectPtr<OC_ObjectPtr_DataBufferedPolicy>;
  smart_ptr<I_Buffered_Field> field(static_cast<I_Buffered_Field*>(new Field(kField, mConnection)));
  smart_ptr<FakeTable> table(new FakeTable);
  field->Init(table.get(), true, String("ignored"));
  EXPECT_EQ(Commands(), (std::vector<uint32_t>{kGetNullable}));
  EXPECT_TRUE(field->get_Nullable());
  EXPECT_EQ(field->get_Value()->get_Type(), kTypeObjectPtr);
  EXPECT_TRUE(field->get_Value()->get_IsNullable());
  EXPECT_EQ(field->get_Type(), kTypeObjectPtr);
  // Its Init takes no owner: the table is asked from the server.
  mTable.On(kField, OC_Gen_Field::kGetTable, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.Id(0);
  });
  EXPECT_EQ(field->get_Table(), nullptr);
  EXPECT_EQ(Commands(), (std::vector<uint32_t>{kGetNullable, OC_Gen_Field::kGetTable}));
}

// A text field with a server object forwards its localizable slots, except the text encoding,
// which it answers itself.
TEST_F(RemoteInitTest, ARemoteTextFieldForwardsItsLocalizableSlots) {
  constexpr uint32_t kGetAttribute = 0xCDC39AC9;
  mTable.On(kField, kGetAttribute, [](peer::ParamReader&, peer::ParamWriter& out) { out.I16(5); });
  smart_ptr<I_Buffered_Field> field =
      MakeFieldProxy(false, kField, nullptr, mConnection, kTypeText, String());
  auto* localizable = static_cast<I_Localizable*>(field->QueryInterface(I_Localizable::kInterfaceId));
  EXPECT_EQ(localizable->get_Attribute(2), 5);
  EXPECT_EQ(localizable->get_TextEncoding().toUtf8(), "UTF-16");
  EXPECT_EQ(Commands(), (std::vector<uint32_t>{kGetAttribute}));
}

}  // namespace
}  // namespace zel::test
