// The system localizable: one object per process, reached through the shared runtime's hooks,
// holding the default code page's converter, answering its local slots and refusing every
// remote one, since it is bound to no connection.
#include <typeinfo>

#include "platform/strings/Routines.h"
#include "runtime/locale/LocalizableSys.h"
#include "tests/runtime/locale/localization_fixture.h"

namespace zel::test {
namespace {

// Takes the process-wide localizable through its getter and through the two runtime hooks, checks
// that they all lead to the same object, then reads its local slots and calls its remote ones to
// see them raise. The object outlives each test in the process, so what one test does to it, a
// kept reference above all, is visible to the next. The last test opens a real session to compare
// it with a table's proxy, which has no converter and refuses it as parent.
smart_ptr<I_Localizable> System() { return GetLocalizableSys(); }

TEST(LocalizableSys, OneObjectServesEveryRequestAndTheProcessKeepsAReference) {
  smart_ptr<I_Localizable> first = System();
  smart_ptr<I_Localizable> second = System();
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);
  smart_ptr<I_Localizable> shared = internal::pGetLocalizableSys_Shared();
  smart_ptr<I_Localizable> exclusive = internal::pGetLocalizableSys_Exclusive();
  EXPECT_EQ(shared, first);
  EXPECT_EQ(exclusive, first);
  // Four pointers here and the reference the process keeps make 5. A reference left over from
  // another test in the same process would raise the number.
  EXPECT_EQ(static_cast<OC_Localizable*>(first.get())->RefCountValue(), 5u);  // four handed out
  EXPECT_EQ(first->QueryInterface(I_Localizable::kInterfaceId), first.get());
  EXPECT_EQ(first->QueryInterface(I_Connectable::kInterfaceId), nullptr);
}

TEST(LocalizableSys, ItHoldsTheDefaultCodePagesConverterAndNoCollator) {
  smart_ptr<I_Localizable> system = System();
  I_Converter* converter = system->get_Converter();
  ASSERT_NE(converter, nullptr);
  const std::unique_ptr<I_Converter> fresh(internal::pCreateConverter_a(""));
  // Compares the dynamic classes, since the two are different objects. The test owns and deletes
  // fresh, while converter is a plain pointer to what the system localizable holds and is not
  // released here.
  EXPECT_EQ(typeid(*converter), typeid(*fresh));
  EXPECT_EQ(system->get_Converter(), converter);  // made once, never replaced
  EXPECT_EQ(system->get_Collator(), nullptr);
  EXPECT_EQ(SystemCollator(), nullptr);
  EXPECT_EQ(system->get_Property25(), 0u);
  EXPECT_EQ(system->get_Property27(), 0u);
  EXPECT_EQ(system->get_Property29(), 0u);
  EXPECT_EQ(system->get_Property30(), 0u);
  system->Method31();
  system->Method32();
}

TEST(LocalizableSys, EveryRemoteSlotRaisesNotConnected) {
  smart_ptr<I_Localizable> system = System();
  // Overloads for String and const char* are listed apart because each is a virtual slot of its
  // own and could miss the check by itself.
  const std::function<void(I_Localizable&)> kRemote[] = {
      [](I_Localizable& l) { l.get_ParentLocalizable(); },
      [](I_Localizable& l) { l.put_ParentLocalizable(nullptr, false); },
      [](I_Localizable& l) { l.get_Property6(); },
      [](I_Localizable& l) { l.put_Property6(String("x")); },
      [](I_Localizable& l) { l.put_Property6("x"); },
      [](I_Localizable& l) { l.get_Attribute(1); },
      [](I_Localizable& l) { l.put_Attribute(1, 2); },
      [](I_Localizable& l) { l.get_Property11(); },
      [](I_Localizable& l) { l.put_Property11(String("x")); },
      [](I_Localizable& l) { l.put_Property11("x"); },
      [](I_Localizable& l) { l.get_TextEncoding(); },
      [](I_Localizable& l) { l.put_TextEncoding(String("x")); },
      [](I_Localizable& l) { l.put_TextEncoding("x"); },
      [](I_Localizable& l) { l.Method17(1); },
      [](I_Localizable& l) { l.get_Property18(); },
      [](I_Localizable& l) { l.get_Property19(); },
      [](I_Localizable& l) { l.get_Property20(); },
      [](I_Localizable& l) { l.get_Property21(1); },
      [](I_Localizable& l) { l.get_Property22(); },
      [](I_Localizable& l) { l.get_Property23(); },
      [](I_Localizable& l) { l.get_Property24(); },
  };
  for (size_t slot = 0; slot < std::size(kRemote); ++slot) {
    SCOPED_TRACE(slot);
    const xException error = Raised([&] { kRemote[slot](*system); });
    EXPECT_EQ(error.get_ErrorCode(), err::kNotConnected);
    // Code that handles this error must be ready for a null connection.
    EXPECT_EQ(error.get_Connection(), nullptr);
  }
}

class LocalizableSysParent : public LocalizationTest {};

TEST_F(LocalizableSysParent, ThePartsOfTablesAndDatabasesHaveNoConverterAndCannotTakeItAsParent) {
  smart_ptr<I_Localizable> table = Owner(kTable);
  EXPECT_EQ(table->get_Converter(), nullptr);
  EXPECT_EQ(table->get_Collator(), nullptr);
  const size_t before = Requests().size();
  // The system object comes from this library, yet it is refused with the same code as a foreign
  // one. The unchanged count shows that nothing was sent.
  EXPECT_EQ(Raised([&] { table->put_ParentLocalizable(System(), false); }).get_ErrorCode(), err::kFeature);
  EXPECT_EQ(Requests().size(), before);
}

}  // namespace
}  // namespace zel::test
