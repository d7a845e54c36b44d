// Properties and their container, the foreign-plugin slot, and the results of dumps.
#include <gtest/gtest.h>

#include "platform/records/ForeignPlugin.h"
#include "platform/records/OperationResults.h"
#include "platform/records/Property.h"
#include "platform/records/PropertyContainer.h"
#include "platform/values/ValueTypes.h"

namespace zel {
namespace {

// Exercises the small record types one by one: properties made by CreateProperty, the container
// that numbers them, the plugin slot whose finalizer runs at destruction, and the result objects
// of dump and import. The tests share no state.
TEST(PropertyTest, EachKindHoldsItsValue) {
  const struct {
    PROPERTY_TYPE mKind;
    uint32_t mValueType;  // 0: no value
  } kKinds[] = {
      {kPropertyBoolean, kTypeBool}, {kPropertyLong, kTypeLong},     {kPropertyULong, kTypeULong},
      {kPropertyString, kTypeString}, {kPropertyObject, 0},          {kPropertyDouble, kTypeDouble},
      {kPropertyLLong, kTypeLLong},
  };
  for (const auto& kind : kKinds) {
    SCOPED_TRACE(kind.mKind);
    smart_ptr<I_Property> property = CreateProperty(kind.mKind, String("Name"));
    ASSERT_TRUE(property);
    EXPECT_EQ(property->get_Name().toUtf8(), "Name");
    EXPECT_EQ(property->get_Type(), kind.mKind);
    if (kind.mValueType == 0) {
      EXPECT_FALSE(property->get_Value());
    } else {
      ASSERT_TRUE(property->get_Value());
      EXPECT_EQ(property->get_Value()->get_Type(), kind.mValueType);
      // A new value is already non-null before anything has been put into it.
      EXPECT_FALSE(property->get_Value()->get_IsNull());
    }
  }
  // A kind outside the table yields null instead of a property, so callers have to check the
  // result.
  EXPECT_FALSE(CreateProperty(static_cast<PROPERTY_TYPE>(0), String("x")));
  EXPECT_FALSE(CreateProperty(static_cast<PROPERTY_TYPE>(8), String("x")));
}

TEST(PropertyContainerTest, OneBasedInAddedOrder) {
  smart_ptr<I_PropertyContainer> container = CreatePropertyContainer();
  EXPECT_EQ(container->get_Count(), 0u);
  container->Add(CreateProperty(kPropertyLong, String("first")));
  // A null is ignored and takes no number, so "second" gets index 2, not 3.
  container->Add(nullptr);
  container->Add(CreateProperty(kPropertyObject, String("second")));
  ASSERT_EQ(container->get_Count(), 2u);
  // Index 0 and an index past the count give null and raise no error.
  EXPECT_FALSE(container->get_Property(0));
  EXPECT_EQ(container->get_Property(1)->get_Name().toUtf8(), "first");
  EXPECT_EQ(container->get_Property(2)->get_Name().toUtf8(), "second");
  EXPECT_FALSE(container->get_Property(3));
  EXPECT_EQ(container->QueryInterface(I_PropertyContainer::kInterfaceId),
            static_cast<void*>(container.get()));
}

// Records what the finalizer was given; the test passes its address as the plugin's extra data.
struct Finalized {
  int mCalls = 0;
  void* mBackRef = nullptr;
};

TEST(ForeignPluginTest, FinalizerRunsOnceWithTheData) {
  // Declared outside the block because the finalizer writes to it while the plugin is being
  // destroyed.
  Finalized seen;
  {
    smart_ptr<I_ForeignPlugin> plugin(new ForeignPlugin);
    // Destroyed before the plugin, being declared after it. The finalizer may therefore keep this
    // address but not read through it, and the check after the block only compares it with null.
    int backRef = 0;
    plugin->put_Xtra(&seen);
    plugin->put_BackRef(&backRef);
    // The callback captures nothing, so its two arguments are its only way to reach the test's
    // state.
    plugin->put_Finalize([](void* inXtra, void* inBackRef) {
      auto* finalized = static_cast<Finalized*>(inXtra);
      ++finalized->mCalls;
      finalized->mBackRef = inBackRef;
    });
    EXPECT_EQ(plugin->get_Xtra(), &seen);
    EXPECT_EQ(plugin->get_BackRef(), &backRef);
    EXPECT_EQ(seen.mCalls, 0);
  }
  EXPECT_EQ(seen.mCalls, 1);
  EXPECT_NE(seen.mBackRef, nullptr);
}

TEST(OperationResultTest, FlagsAndLists) {
  smart_ptr<DumpResult> dump(new DumpResult(OperationResult::kHasWarnings));
  EXPECT_EQ(dump->get_Flags(), 1u);
  dump->put_SuccessfulCount(3);
  dump->put_FailedCount(1);
  smart_ptr<OperationResult::Texts> warnings(new OperationResult::Texts);
  warnings->Append(String("careful"));
  dump->put_Warnings(warnings);
  EXPECT_EQ(dump->get_Warnings()->get_Count(), 1u);
  // A list that was never put is null, not an empty list.
  EXPECT_FALSE(dump->get_Outputs());
  smart_ptr<ImportResult> import(new ImportResult(5));
  import->put_AsULong(77);
  // The number is held apart from the flags: 77 here leaves the 5 from the constructor unchanged.
  EXPECT_EQ(import->get_AsULong(), 77u);
  EXPECT_EQ(import->get_Flags(), 5u);
}

}  // namespace
}  // namespace zel
