// The remote database location: its defaults, its setters, its copy, its interface table and
// its count.
#include <gtest/gtest.h>

#include "ostrana/URL_Location.h"

namespace zel {
namespace {

smart_ptr<URL_Location> Make(const char* inHost, const char* inName, uint16_t inPort) {
  return smart_ptr<URL_Location>(new URL_Location(String(inHost), String(inName), inPort));
}

TEST(URL_Location, AnEmptyHostMeansLocalhost) {
  const auto location = Make("", "", 0);
  EXPECT_EQ(location->get_HostAddress().toUtf8(), "localhost");
  EXPECT_FALSE(location->get_IsUndefined());
  const auto named = Make("db.example.com", "Accounts", 15432);
  EXPECT_EQ(named->get_HostAddress().toUtf8(), "db.example.com");
  EXPECT_EQ(named->get_DbName().toUtf8(), "Accounts");
  EXPECT_EQ(named->get_Path().toUtf8(), "Accounts");
  EXPECT_EQ(named->get_Port(), 15432);
}

TEST(URL_Location, ThePathChangesOnlyThroughTheDatabaseName) {
  const auto location = Make("host", "First", 1);
  location->put_Path(String("Ignored"));
  location->put_Path(u"Ignored too");
  EXPECT_EQ(location->get_Path().toUtf8(), "First");

  location->put_DbName(String("Second"));
  EXPECT_EQ(location->get_Path().toUtf8(), "Second");
  location->put_DbName("Third");
  EXPECT_EQ(location->get_Path().toUtf8(), "Third");
  location->put_DbName(u"Fourth \u00E9");
  EXPECT_EQ(location->get_DbName().toUtf8(), "Fourth \xC3\xA9");
  location->put_DbName(static_cast<const char*>(nullptr));
  EXPECT_EQ(location->get_DbName().toUtf8(), "");
  location->put_Port(2);
  EXPECT_EQ(location->get_Port(), 2);
}

TEST(URL_Location, CloneIsANewLocationWithTheCurrentValues) {
  const auto location = Make("", "Before", 1);
  location->put_DbName("After");
  location->put_Port(15433);
  const smart_ptr<I_Location> clone = location->Clone();
  ASSERT_NE(clone.get(), nullptr);
  EXPECT_NE(clone.get(), static_cast<I_Location*>(location.get()));
  auto* copy = static_cast<URL_Location*>(clone.get());
  EXPECT_EQ(copy->RefCountValue(), 1u);
  EXPECT_EQ(copy->get_HostAddress().toUtf8(), "localhost");
  EXPECT_EQ(copy->get_Path().toUtf8(), "After");
  EXPECT_EQ(copy->get_Port(), 15433);
}

TEST(URL_Location, HasNothingBelowOrAbove) {
  const auto location = Make("host", "Accounts", 15432);
  EXPECT_EQ(location->get_ChildLocation(String("child")), nullptr);
  EXPECT_EQ(location->get_ChildLocation("child"), nullptr);
  EXPECT_EQ(location->get_ChildLocation(u"child"), nullptr);
  EXPECT_EQ(location->get_ParentDirectory(), nullptr);
  EXPECT_TRUE(location->get_IsEmpty());
  EXPECT_EQ(location->get_FileName().toUtf8(), "");
  EXPECT_FALSE(location->get_Exists());
}

TEST(URL_Location, AnswersTheLocationInterfaceOnlyAndCountsItsReferences) {
  auto* location = new URL_Location(String("host"), String("Accounts"), 1);
  EXPECT_EQ(location->AddRef(), 1u);
  EXPECT_EQ(location->QueryInterface(1003), static_cast<I_Location*>(location));
  EXPECT_EQ(location->QueryInterface(1004), nullptr);
  EXPECT_EQ(location->QueryInterface(0), nullptr);
  EXPECT_EQ(location->RefCountValue(), 1u);  // QueryInterface adds no reference

  const INTERFACE_ITEM* table = URL_Location::GetInterfaceTable();
  EXPECT_EQ(table[0].mId, 1003u);
  EXPECT_EQ(table[1].mId, 0u);
  EXPECT_EQ(table[1].mCast, nullptr);

  EXPECT_EQ(location->AddRef(), 2u);
  EXPECT_EQ(location->Release(), 1u);
  EXPECT_EQ(location->Release(), 0u);  // deleted: the sanitizer build would see a leak otherwise
}

}  // namespace
}  // namespace zel
