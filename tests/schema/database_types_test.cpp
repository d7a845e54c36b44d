// The database's type cache against the peer: lookups list a type once, a creation appends it,
// and a type found by its id is handed out without being listed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/OC_Gen_Type.h"
#include "tests/schema/database_fixture.h"

namespace zel::test {
namespace {

using D = OC_Gen_Database;

// Each test scripts the peer's reply, makes one lookup or creation through mDatabase, then checks
// what the cache holds through TypeHandles. The type handles lie next to each other, 0x74 to 0x77,
// so a mixed-up reply would show in the list.
class DatabaseTypes : public DatabaseTest {
 protected:
  static constexpr uint32_t kPlainKind = 1;

  void SetUp() override {
    Start();
    mDatabase = MakeDatabaseProxy(kDatabase, mConnection);
  }
  // mDatabase is a member of this class, so without the reset the proxy would live on until the
  // fixture is destroyed, after the base class has torn down.
  void TearDown() override {
    mDatabase.reset();
    DatabaseTest::TearDown();
  }
  // The peer answers with the handle and, when asked, a kind after it.
  void AnswerType(uint32_t inMethod, uint64_t inHandle, bool inWithKind = true) {
    // The handler runs when the request arrives, after this method has returned, so it captures
    // the handle and the flag by value.
    mMethods.On(kDatabase, inMethod, [=](peer::ParamReader&, peer::ParamWriter& out) {
      out.Id(inHandle);
      if (inWithKind) out.U32(kPlainKind);
    });
  }
  // The handles come in list order as decimal text: 0x74 reads "116".
  std::vector<std::string> TypeHandles() const {
    std::vector<std::string> handles;
    for (const smart_ptr<I_Type>& type : *mDatabase->get_Types()) handles.push_back(HandleOf(type));
    return handles;
  }

  smart_ptr<I_Database> mDatabase;
};

using Strings = std::vector<std::string>;

// Both lookups answer handle 0x74, so the one by index must hand back the object the one by name
// made, and the list must still hold one entry.
TEST_F(DatabaseTypes, LookupsListATypeOnceAndFindItAgainInTheRegistry) {
  AnswerType(D::kGetTypeByName, 0x74);
  AnswerType(D::kGetTypeByIndex, 0x74);
  smart_ptr<I_Type> byName = mDatabase->get_Type(String("t"));
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(mDatabase->get_Type(1u).get(), byName.get());
  EXPECT_EQ(TypeHandles(), (Strings{"116"}));

  // Handle 0 means nothing was found and no kind follows it. The lookup gives null, and neither
  // adds an entry nor drops the one there.
  AnswerType(D::kGetTypeByName, 0, false);
  EXPECT_EQ(mDatabase->get_Type(String("none")), nullptr);
  EXPECT_EQ(TypeHandles(), (Strings{"116"}));
}

TEST_F(DatabaseTypes, ATypeFoundByItsIdIsNotListed) {
  // The reply has the same form as for a lookup by name, handle then kind, so it is the method
  // asked that decides whether the type is listed.
  AnswerType(D::kGetTypeByID, 0x75);
  smart_ptr<I_Type> type = mDatabase->GetTypeByID(5);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(HandleOf(type), "117");
  EXPECT_TRUE(mDatabase->get_Types()->get_IsEmpty());
}

TEST_F(DatabaseTypes, AnEnumeratedTypeIsMadeByItsKindAndRefreshedWhenFoundAgain) {
  constexpr uint64_t kEnum = 0x77;
  // Captured by reference, so raising it between two calls changes what the server reports next.
  uint32_t modifications = 1;
  mMethods.On(kEnum, OC_Gen_Type::kGetModificationCount,
              [&modifications](peer::ParamReader&, peer::ParamWriter& out) { out.U32(modifications); });
  mMethods.On(kEnum, OC_Gen_Type_Enumerated::kGetValueNames,
              [](peer::ParamReader&, peer::ParamWriter& out) {
                // The names are built in a writer of their own, a count of 2 and then the two
                // strings, and go into the reply as finished bytes.
                peer::ParamWriter list;
                list.U32(2).StrA("red").StrA("green");
                out.Raw(list.bytes());
              });
  mMethods.On(kEnum, OC_Gen_Type::kGetItemCount,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(2); });
  mMethods.On(kDatabase, D::kGetTypeByID, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.Id(kEnum).U32(11);
  });
  // Registered now: the kind the server sends again is not read.
  mMethods.On(kDatabase, D::kGetTypeByName, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.Id(kEnum).U32(1);
  });

  smart_ptr<I_Type> byID = mDatabase->GetTypeByID(3);
  ASSERT_NE(byID, nullptr);
  EXPECT_NE(byID->QueryInterface(I_Type_Enumerated::kInterfaceId), nullptr);
  EXPECT_TRUE(mDatabase->get_Types()->get_IsEmpty());
  // The requests that made the proxy lie before this index and are left out of the comparison
  // below.
  const size_t before = Requests().size();
  modifications = 2;
  smart_ptr<I_Type> byName = mDatabase->get_Type(String("colour"));
  EXPECT_EQ(byName.get(), byID.get());
  // The lookup by name lists the object that the lookup by id had left out: 0x77 is 119.
  EXPECT_EQ(TypeHandles(), (Strings{"119"}));
  // The lookup, then the refresh of the names that changed on the server.
  std::vector<uint32_t> sent;
  for (size_t i = before; i < Requests().size(); ++i) sent.push_back(Requests()[i].command);
  EXPECT_EQ(sent, (std::vector<uint32_t>{D::kGetTypeByName, OC_Gen_Type::kGetModificationCount,
                                         OC_Gen_Type_Enumerated::kGetValueNames,
                                         OC_Gen_Type::kGetItemCount}));
}

TEST_F(DatabaseTypes, ACreatedTypeIsAppendedAndHandle0ChangesNothing) {
  AnswerType(D::kCreateType, 0x76);
  smart_ptr<I_Type> created = mDatabase->CreateType(String("n"), kPlainKind);
  ASSERT_NE(created, nullptr);
  AnswerType(D::kCreateType, 0, false);  // no kind follows handle 0
  EXPECT_EQ(mDatabase->CreateType(String("m"), kPlainKind), nullptr);
  // 0x76 is 118. The refused creation leaves no null entry behind it.
  EXPECT_EQ(TypeHandles(), (Strings{"118"}));
  EXPECT_EQ(Requests().back().params, (Bytes{0x00, 0x00, 0x00, 0x01,   // the name: 1 character,
                                              0x01, 'm',                // single-byte, "m"
                                              0x00, 0x00, 0x00, 0x01}));  // the kind
}

}  // namespace
}  // namespace zel::test
