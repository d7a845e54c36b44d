// The settings of the approximate, array and variant kinds: their method tables, the local
// answers of a local-only field (from its value, no request), and the setters of a field with
// a server object, which put the accepted setting into the value and nothing after an error.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "fields/OC_Gen_FieldKinds.h"
#include "ostrana/Client.h"
#include "runtime/errors/Errors.h"
#include "runtime/remote/RemoteSlots.h"
#include "tests/fields/field_fixture.h"
#include "tests/peer/method_table.h"
#include "tests/support/method_tables.h"
#include "tests/support/peer_session.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

// Puts the settings of three field kinds through two routes and compares them: the field interface
// reached with QueryInterface, and the view of the value the field holds. The local-only tests run
// on FieldTest, the others on KindSettingsTest, whose mTable scripts the peer's reply for each
// handle and method and whose Requests() lists what arrived. An answer has to be in mTable before
// the call that asks for it, and for Float and Double fields that starts with Init. Expected
// request bytes are compared as whole lists, so an extra, absent or reordered request fails a test
// too.
constexpr uint64_t kField = 0x51;
using Approximate = OC_Gen_FldApproximate;
using Array = OC_Gen_FldArray;
using Variant = OC_Gen_FldVariant;

TEST(KindMethodTables, ListEverySlotOnceWithItsOwnId) {
  // The two numbers are the first and last slot id, both included: 4 to 7 are the getters and
  // setters of Precision and Scale, 4 to 9 the three array pairs, 4 and 5 the variant's one pair.
  ExpectWholeTable("I_FldApproximate", Approximate::kMethods, 4, 7);
  ExpectWholeTable("I_FldArray", Array::kMethods, 4, 9);
  ExpectWholeTable("I_FldVariant", Variant::kMethods, 4, 5);
}

// The fixture's connection has no streams: a request would raise, so an answer proves that
// none went.
TEST_F(FieldTest, ALocalOnlyFloatFieldAnswersItsSettingsFromItsValue) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeFloat);
  auto* object = As<OC_OApproximate<OC_Float_BufferedPolicy>>(field.get());
  I_ValueApproximate* view = object->ApproximateView();
  ASSERT_NE(view, nullptr);
  // The settings go straight into the value, since this field has no server to take them from. 6
  // and 3 differ so that swapped getters would show.
  view->put_Precision(6);
  view->put_Scale(3);
  auto* approximate = static_cast<I_FldApproximate*>(field->QueryInterface(I_FldApproximate::kInterfaceId));
  ASSERT_NE(approximate, nullptr);
  EXPECT_EQ(approximate->get_Precision(), 6u);
  EXPECT_EQ(approximate->get_Scale(), 3u);
  // 9 differs from both stored settings, so a setter that reached the value would change the
  // answers below.
  approximate->put_Scale(9);
  approximate->put_Precision(9);
  EXPECT_EQ(view->get_Scale(), 3u) << "a local-only setter changes neither server nor value";
  EXPECT_EQ(view->get_Precision(), 6u);
}

TEST_F(FieldTest, ALocalOnlyArrayFieldAnswersItsValuesParametersCrossed) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeArray);
  // The first parameter, 11, reads back as Property4 on the value but as Property8 on the field;
  // the second, 22, is Property6 on both. Two different numbers make a mix-up visible.
  field->put_CachedArrayParameters(11, 22);
  auto* array = static_cast<I_FldArray*>(field->QueryInterface(I_FldArray::kInterfaceId));
  ASSERT_NE(array, nullptr);
  EXPECT_FALSE(array->get_Flag4());
  EXPECT_EQ(array->get_Property8(), 11u) << "Property8 is the value's first parameter";
  EXPECT_EQ(array->get_Property6(), 22u) << "Property6 is the value's second parameter";
  array->put_Flag4(true);
  array->put_Property6(5);
  array->put_Property8(5);
  // Read from the value itself, so the 5 given to both setters would show here if either had been
  // stored.
  I_ValueArray* view = As<OC_OArray<OC_Array_BufferedPolicy>>(field.get())->ArrayView();
  EXPECT_EQ(view->get_Property4(), 11u);
  EXPECT_EQ(view->get_Property6(), 22u);
}

TEST_F(FieldTest, ALocalOnlyVariantFieldAnswersFalseAndIgnoresItsSetter) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeVariant);
  auto* variant = static_cast<I_FldVariant*>(field->QueryInterface(I_FldVariant::kInterfaceId));
  ASSERT_NE(variant, nullptr);
  // True is the opposite of the fixed answer, so a setter that kept its argument would make the
  // next check fail.
  variant->put_Flag4(true);
  EXPECT_FALSE(variant->get_Flag4());
}

// Fixture for fields that have a server object: mConnection leads to the scripted peer, and every
// field made here sits on kField.
class KindSettingsTest : public PeerSessionTest {
 protected:
  // A field of the code on the handle, not local-only; Float and Double fields ask their
  // settings on Init, answered here with 0.
  smart_ptr<I_Buffered_Field> Make(uint32_t inCode) {
    // Set before the field is made, because Init asks at once. The 0 answers are also the starting
    // settings that later tests compare with; array and variant fields leave both handlers unused.
    mTable.On(kField, Approximate::kGetPrecision, [](peer::ParamReader&, peer::ParamWriter& out) { out.U16(0); });
    mTable.On(kField, Approximate::kGetScale, [](peer::ParamReader&, peer::ParamWriter& out) { out.U16(0); });
    return MakeFieldProxy(false, kField, nullptr, mConnection, inCode, String());
  }
  // The requests after the first inSkip, as (method id, parameter bytes).
  std::vector<std::pair<uint32_t, peer::Bytes>> SentAfter(size_t inSkip) const {
    std::vector<std::pair<uint32_t, peer::Bytes>> sent;
    const std::vector<peer::Request> requests = Requests();
    for (size_t i = inSkip; i < requests.size(); ++i) {
      // The target is checked here because the returned pairs leave it out. With inSkip at or past
      // the number of requests the loop does not run and the list is empty.
      EXPECT_EQ(requests[i].target, kField);
      sent.emplace_back(requests[i].command, requests[i].params);
    }
    return sent;
  }
};

TEST_F(KindSettingsTest, ARemoteDoublesPrecisionIsSentAndThenReportedByItsValue) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeDouble);
  // Counted after Make, so the list compared at the end starts with the first setter and does not
  // depend on how many requests Init sent.
  const size_t initRequests = Requests().size();
  mTable.OnEmpty(kField, Approximate::kPutPrecision);
  mTable.OnEmpty(kField, Approximate::kPutScale);
  auto* approximate = static_cast<I_FldApproximate*>(field->QueryInterface(I_FldApproximate::kInterfaceId));
  approximate->put_Precision(7);
  // Two different bytes show the order on the wire: 0x0102 goes out as 01 02, high byte first, and
  // 7 as 00 07.
  approximate->put_Scale(0x0102);
  I_ValueApproximate* view = As<OC_OApproximate<OC_Double_BufferedPolicy>>(field.get())->ApproximateView();
  EXPECT_EQ(view->get_Precision(), 7u);
  EXPECT_EQ(view->get_Scale(), 0x0102u);
  using Sent = std::vector<std::pair<uint32_t, peer::Bytes>>;
  // Exactly two requests: reading the value's view above sent nothing.
  EXPECT_EQ(SentAfter(initRequests), (Sent{{Approximate::kPutPrecision, {0x00, 0x07}},
                                           {Approximate::kPutScale, {0x01, 0x02}}}));
}

// A getter asks the server and leaves the value alone: it holds what Init and the setters put.
TEST_F(KindSettingsTest, ARemoteGetterAsksTheServerAndLeavesTheValue) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeFloat);
  // Replaces the 0 that Make scripted for the same method. Init has already stored that 0, so the
  // server's 4 and the value's 0 can be told apart.
  mTable.On(kField, Approximate::kGetScale, [](peer::ParamReader&, peer::ParamWriter& out) { out.U16(4); });
  auto* approximate = static_cast<I_FldApproximate*>(field->QueryInterface(I_FldApproximate::kInterfaceId));
  EXPECT_EQ(approximate->get_Scale(), 4u);
  EXPECT_EQ(As<OC_OApproximate<OC_Float_BufferedPolicy>>(field.get())->ApproximateView()->get_Scale(), 0u);
}

TEST_F(KindSettingsTest, ARemoteArraysSettersAreSentAndMirroredCrossed) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeArray);
  mTable.OnEmpty(kField, Array::kPutProperty6);
  mTable.OnEmpty(kField, Array::kPutProperty8);
  mTable.OnEmpty(kField, Array::kPutFlag4);
  // Unlike the 9 that the setter below puts into the value, so the getter's result can only come
  // from this reply.
  mTable.On(kField, Array::kGetProperty8, [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(0x0A0B0C0D); });
  mTable.On(kField, Array::kGetFlag4, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(true); });
  auto* array = static_cast<I_FldArray*>(field->QueryInterface(I_FldArray::kInterfaceId));
  array->put_Property6(0x01020304);
  array->put_Property8(9);
  array->put_Flag4(true);
  EXPECT_EQ(array->get_Property8(), 0x0A0B0C0Du);
  EXPECT_TRUE(array->get_Flag4());
  I_ValueArray* view = As<OC_OArray<OC_Array_BufferedPolicy>>(field.get())->ArrayView();
  EXPECT_EQ(view->get_Property6(), 0x01020304u);
  EXPECT_EQ(view->get_Property4(), 9u) << "Property8 goes to the value's first parameter";
  using Sent = std::vector<std::pair<uint32_t, peer::Bytes>>;
  // Nothing is skipped, which also shows that an array field asks nothing on Init. The u32
  // settings take four bytes, high byte first, the flag takes one, and getters send no parameters.
  EXPECT_EQ(SentAfter(0), (Sent{{Array::kPutProperty6, {0x01, 0x02, 0x03, 0x04}},
                                {Array::kPutProperty8, {0x00, 0x00, 0x00, 0x09}},
                                {Array::kPutFlag4, {0x01}},
                                {Array::kGetProperty8, {}},
                                {Array::kGetFlag4, {}}}));
}

// Each setter, refused by the server: the error reaches the caller and the value keeps its
// setting.
TEST_F(KindSettingsTest, NoSetterMirrorsASettingTheServerRefused) {
  struct Case {
    const char* name;
    // The type code given to Make, which picks the field kind.
    uint32_t code;
    uint32_t method;
    std::function<void(I_Buffered_Field&)> set;
    // Reads the setting from the value without asking the server, widened to 32 bits so that all
    // cases share one signature.
    std::function<uint32_t(I_Buffered_Field&)> valueSetting;
  };
  // Goes through the value's own QueryInterface, not As, because Float and Double fields are
  // different template types and this one helper serves both.
  auto approximateView = [](I_Buffered_Field& f) {
    return static_cast<I_ValueApproximate*>(f.get_Value()->QueryInterface(I_ValueApproximate::kInterfaceId));
  };
  auto arrayView = [](I_Buffered_Field& f) {
    return static_cast<I_ValueArray*>(f.get_Value()->QueryInterface(I_ValueArray::kInterfaceId));
  };
  auto approximate = [](I_Buffered_Field& f) {
    return static_cast<I_FldApproximate*>(f.QueryInterface(I_FldApproximate::kInterfaceId));
  };
  auto array = [](I_Buffered_Field& f) { return static_cast<I_FldArray*>(f.QueryInterface(I_FldArray::kInterfaceId)); };
  // Property8 is read back as the value's Property4, its crossed counterpart. The lambdas hold the
  // helpers above by reference, so the cases must not outlive this test body.
  const std::vector<Case> cases = {
      {"put_Precision", kTypeFloat, Approximate::kPutPrecision,
       [&](I_Buffered_Field& f) { approximate(f)->put_Precision(5); },
       [&](I_Buffered_Field& f) { return uint32_t{approximateView(f)->get_Precision()}; }},
      {"put_Scale", kTypeDouble, Approximate::kPutScale,
       [&](I_Buffered_Field& f) { approximate(f)->put_Scale(5); },
       [&](I_Buffered_Field& f) { return uint32_t{approximateView(f)->get_Scale()}; }},
      {"put_Property6", kTypeArray, Array::kPutProperty6,
       [&](I_Buffered_Field& f) { array(f)->put_Property6(5); },
       [&](I_Buffered_Field& f) { return arrayView(f)->get_Property6(); }},
      {"put_Property8", kTypeArray, Array::kPutProperty8,
       [&](I_Buffered_Field& f) { array(f)->put_Property8(5); },
       [&](I_Buffered_Field& f) { return arrayView(f)->get_Property4(); }},
  };
  for (const Case& c : cases) {
    smart_ptr<I_Buffered_Field> field = Make(c.code);
    // Each case gets a new field, and its setter is refused only after Init has had its answers.
    mTable.OnError(kField, c.method, 0x1234, "Refused.");
    EXPECT_EQ(Raised([&] { c.set(*field); }).get_ErrorCode(), 0x1234u) << c.name;
    // The refused setter was given 5 and the value started at 0, so a mirror made before the reply
    // was checked would read 5.
    EXPECT_EQ(c.valueSetting(*field), 0u) << c.name;
  }
}

TEST_F(KindSettingsTest, ARemoteVariantsFlagIsSentAndAsked) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeVariant);
  mTable.OnEmpty(kField, Variant::kPutFlag4);
  mTable.On(kField, Variant::kGetFlag4, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(true); });
  auto* variant = static_cast<I_FldVariant*>(field->QueryInterface(I_FldVariant::kInterfaceId));
  variant->put_Flag4(true);
  EXPECT_TRUE(variant->get_Flag4());
  using Sent = std::vector<std::pair<uint32_t, peer::Bytes>>;
  // Both calls reach the server, in order; the getter's true comes from the scripted reply, where
  // a local-only field answers false.
  EXPECT_EQ(SentAfter(0), (Sent{{Variant::kPutFlag4, {0x01}}, {Variant::kGetFlag4, {}}}));
}

}  // namespace
}  // namespace zel::test
