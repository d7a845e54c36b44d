// The counted arrays: room for 10 that doubles, identity for counted references and plain
// pointers, equality for classes, and what an owning pointer array deletes.
#include <gtest/gtest.h>

#include <type_traits>

#include "platform/containers/ArrayOfClasses.h"
#include "platform/containers/ArrayOfPtrs.h"
#include "platform/containers/ArrayOfSimples.h"
#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/core/RefCount.h"
#include "platform/strings/String.h"

namespace zel {
namespace {

// Pins down how the counted arrays grow, how they find an element and when they let go of one.
// Thing and Tracked add to a caller's counter as they are destroyed, so the tests can see the
// exact moment an array gives something up. Reference counts show the same for objects that are
// still alive.
class Thing final : public I_Unknown {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  explicit Thing(int* inDeleted = nullptr) : mDeleted(inDeleted) {}
  ZEL_COUNTED_OBJECT(Thing)
 private:
  // Private, so code outside the class can neither delete a Thing nor put one on the stack; its
  // life ends through its count.
  ~Thing() override {
    if (mDeleted) ++*mDeleted;
  }
  int* mDeleted;
};
const INTERFACE_ITEM Thing::sInterfaces[] = {{0, nullptr}};

// Both spellings must name one type, so that an array declared one way can be passed where the
// other is written.
static_assert(std::is_same_v<ArrayOfSmartPtrs<Thing>, ArrayOfSmartPtrs<smart_ptr<Thing>>>);

TEST(ArraysTest, RoomForTenThatDoubles) {
  smart_ptr<ArrayOfSimples<uint32_t>> numbers(new ArrayOfSimples<uint32_t>);
  EXPECT_EQ(numbers->get_Capacity(), 10u);
  for (uint32_t i = 0; i < 10; ++i) numbers->Append(i);
  EXPECT_EQ(numbers->get_Capacity(), 10u);
  numbers->Append(10);
  EXPECT_EQ(numbers->get_Capacity(), 20u);
  // Ten more on top of eleven make 21, one over the room for 20, so the capacity doubles once
  // more.
  for (uint32_t i = 11; i < 21; ++i) numbers->Append(i);
  EXPECT_EQ(numbers->get_Capacity(), 40u);
  EXPECT_EQ(numbers->get_Count(), 21u);
  EXPECT_EQ((*numbers)[20], 20u);

  // Doubling 0 would stay 0, so the first append to an array without room has to start at 10.
  smart_ptr<ArrayOfSimples<uint32_t>> empty(new ArrayOfSimples<uint32_t>(0));
  empty->Append(1);
  EXPECT_EQ(empty->get_Capacity(), 10u);
}

TEST(ArraysTest, SmartPtrsGoByIdentityAndHoldReferences) {
  // Declared before the pointers so that it outlives them: stranger is destroyed at the end of the
  // test and still writes here.
  int deleted = 0;
  smart_ptr<Thing> first(new Thing(&deleted));
  smart_ptr<Thing> second(new Thing(&deleted));
  smart_ptr<ArrayOfSmartPtrs<Thing>> things(new ArrayOfSmartPtrs<Thing>);
  things->Append(first);
  things->Append(second);
  things->Append(first);
  // One reference is held by the local pointer and one by each of the two entries.
  EXPECT_EQ(first->RefCountValue(), 3u);
  EXPECT_EQ(things->IndexOf(second.get()), 1);
  EXPECT_TRUE(things->Include(first.get()));

  EXPECT_TRUE(things->Remove(first.get()));  // the first of the two entries
  EXPECT_EQ(things->get_Count(), 2u);
  // The entries were first, second, first; with the leading one gone, second moves down to index
  // 0.
  EXPECT_EQ((*things)[0], second);
  EXPECT_EQ(first->RefCountValue(), 2u);

  smart_ptr<Thing> stranger(new Thing(&deleted));
  EXPECT_FALSE(things->Remove(stranger.get()));
  things->Clear();
  EXPECT_EQ(first->RefCountValue(), 1u);
  EXPECT_EQ(deleted, 0);
  first.reset();
  second.reset();
  // The array's references went with Clear, so these two resets were the last. stranger is still
  // held and not counted.
  EXPECT_EQ(deleted, 2);
}

TEST(ArraysTest, ClassesGoByEquality) {
  smart_ptr<ArrayOfClasses<String>> names(new ArrayOfClasses<String>);
  names->Append(String("alpha"));
  names->Append(String(u"beta"));
  names->Insert(0, String("first"));
  // An index past the end appends. The order is now first, alpha, beta, last, which puts beta at
  // 2.
  names->Insert(99, String("last"));
  // beta was stored from UTF-16 text and is looked up from single-byte text; equality must hold
  // across both forms.
  EXPECT_EQ(names->IndexOf(String("beta")), 2);
  EXPECT_TRUE(names->Remove(String(u"alpha")));
  EXPECT_FALSE(names->Remove(String("gamma")));
  ASSERT_EQ(names->get_Count(), 3u);
  EXPECT_EQ((*names)[0].toUtf8(), "first");
  EXPECT_EQ((*names)[2].toUtf8(), "last");
  // Three names are left, so 3 is the first index out of range.
  EXPECT_THROW(names->RemoveAt(3), std::out_of_range);
  EXPECT_THROW(names->at(3), std::out_of_range);
}

struct Tracked {
  explicit Tracked(int* inDeleted) : mDeleted(inDeleted) {}
  ~Tracked() { ++*mDeleted; }
  int* mDeleted;
};

TEST(ArraysTest, OwningPointerArrayDeletesWhatItLetsGo) {
  int deleted = 0;
  {
    // The second argument makes the array the owner: Remove, RemoveAt and its own destruction each
    // delete what they drop. The third deletion comes at the closing brace.
    smart_ptr<ArrayOfPtrs<Tracked*>> owned(new ArrayOfPtrs<Tracked*>(10, true));
    Tracked* kept = new Tracked(&deleted);
    owned->Append(kept);
    owned->Append(new Tracked(&deleted));
    owned->Append(new Tracked(&deleted));
    EXPECT_TRUE(owned->Remove(kept));
    EXPECT_EQ(deleted, 1);
    owned->RemoveAt(0);
    EXPECT_EQ(deleted, 2);
  }
  EXPECT_EQ(deleted, 3);

  // Lives on the stack, so a delete by the array would be an error. It is appended again after
  // Clear so that both Clear and the array's destruction are tried with an element inside.
  Tracked outside(&deleted);
  {
    smart_ptr<ArrayOfPtrs<Tracked*>> borrowed(new ArrayOfPtrs<Tracked*>);
    borrowed->Append(&outside);
    EXPECT_EQ(borrowed->IndexOf(&outside), 0);
    borrowed->Clear();
    borrowed->Append(&outside);
  }
  EXPECT_EQ(deleted, 3);
}

}  // namespace
}  // namespace zel
