// The object core: interface tables, counted references, the recursive lock's depth.
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Mutex.h"
#include "platform/core/RefCount.h"
#include "platform/core/SmartPtr.h"

namespace zel {
namespace {

// Checks three parts of the object core: moving between the interfaces of one object, counting
// references, and giving up a recursive lock for a while. Both carries two interfaces over a
// single count, and sDeleted shows that it is destroyed exactly once.
class I_Alpha : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 7001;
  virtual int Alpha() const = 0;
};
class I_Beta : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 7002;
  virtual int Beta() const = 0;
};

int sDeleted = 0;

class Both final : public I_Alpha, public I_Beta {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ~Both() override { ++sDeleted; }
  int Alpha() const override { return 1; }
  int Beta() const override { return 2; }
  ZEL_COUNTED_OBJECT(Both)
};

// Each id is paired with its own cast because the I_Beta part lies at another address than the
// I_Alpha part. The zero row ends the table.
const INTERFACE_ITEM Both::sInterfaces[] = {
    {I_Alpha::kInterfaceId, &InterfaceCast<Both, I_Alpha>},
    {I_Beta::kInterfaceId, &InterfaceCast<Both, I_Beta>},
    {0, nullptr},
};

TEST(ObjectCore, QueryInterfaceReachesEachPartAndCountsOnce) {
  sDeleted = 0;
  {
    smart_ptr<I_Alpha> alpha(new Both);
    // The query adds no reference: the count of 2 checked below is made up of alpha and second
    // alone.
    I_Beta* beta = QueryAs<I_Beta>(alpha.get());
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(beta->Beta(), 2);
    EXPECT_EQ(QueryAs<I_Alpha>(beta)->Alpha(), 1);
    EXPECT_EQ(beta->QueryInterface(9999), nullptr);
    smart_ptr<I_Beta> second(beta);  // a count through the other part is the same count
    EXPECT_EQ(static_cast<Both*>(alpha.get())->RefCountValue(), 2u);
  }
  EXPECT_EQ(sDeleted, 1);
}

TEST(ObjectCore, AddRefIfLiveRefusesADyingObject) {
  RefCount count;
  // A new count stands at 0, which reads as dying, so it can't be raised this way.
  EXPECT_FALSE(count.AddIfLive());
  count.Add();
  EXPECT_TRUE(count.AddIfLive());
  EXPECT_EQ(count.Get(), 2u);
}

TEST(ObjectCore, ReleaseAllLevelsRestoresDepthAfterAnException) {
  Thread_Mutex_Win mutex;
  mutex.Enter();
  mutex.Enter();
  try {
    ReleaseAllLevels released(&mutex);
    EXPECT_EQ(released.Depth(), 2u);
    // It takes another thread to show this, since a recursive lock would let its owner in anyway.
    std::thread other([&] {  // the lock is really free while released
      EXPECT_TRUE(mutex.TryEnter());
      mutex.Leave();
    });
    // Joined before the throw, because destroying a joinable thread ends the program.
    other.join();
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(mutex.Depth(), 2u);
  mutex.Leave();
  mutex.Leave();
}

}  // namespace
}  // namespace zel
