// A field's Diagnose against the test peer: the report file is written from the reply with
// every level of the connection lock released (the caller's too) and the levels come back.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "fields/OC_Gen_Field.h"
#include "platform/core/Mutex.h"
#include "platform/files/Location.h"
#include "tests/fields/field_fixture.h"
#include "tests/peer/method_table.h"
#include "tests/support/peer_session.h"
#include "tests/support/temp_folder.h"

namespace zel::test {
namespace {

constexpr uint64_t kField = 0x51;

// Whether another thread can enter the lock now.
bool FreeForAnotherThread(Thread_Mutex_Win* inLock) {
  return std::async(std::launch::async, [inLock] {
           if (!inLock->TryEnter()) return false;
           inLock->Leave();
           return true;
         }).get();
}

// A location on a file that notes, each time its path is asked (as opening the file does),
// whether another thread could have taken the connection lock.
class LockNotingLocation final : public I_Location {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  LockNotingLocation(const std::string& inPath, Thread_Mutex_Win* inLock)
      : mLocation(new Location(String::FromUtf8(inPath))), mLock(inLock) {}

  smart_ptr<I_Location> Clone() const override { return mLocation->Clone(); }
  const String& get_Path() const override {
    mStates.push_back(FreeForAnotherThread(mLock) ? "free" : "held");
    return mLocation->get_Path();
  }
  void put_Path(const String& inPath) override { mLocation->put_Path(inPath); }
  void put_Path(const char16_t* inPath) override { mLocation->put_Path(inPath); }
  bool get_IsUndefined() const override { return mLocation->get_IsUndefined(); }
  smart_ptr<I_Location> get_ChildLocation(const String& inName) const override {
    return mLocation->get_ChildLocation(inName);
  }
  smart_ptr<I_Location> get_ChildLocation(const char* inName) const override {
    return mLocation->get_ChildLocation(inName);
  }
  smart_ptr<I_Location> get_ChildLocation(const char16_t* inName) const override {
    return mLocation->get_ChildLocation(inName);
  }
  smart_ptr<I_Location> get_ParentDirectory() const override {
    return mLocation->get_ParentDirectory();
  }
  bool get_IsEmpty() const override { return mLocation->get_IsEmpty(); }
  String get_FileName() const override { return mLocation->get_FileName(); }
  bool get_Exists() const override { return mLocation->get_Exists(); }

  const std::vector<std::string>& States() const { return mStates; }

  ZEL_COUNTED_OBJECT(LockNotingLocation)

 private:
  ~LockNotingLocation() override = default;

  smart_ptr<I_Location> mLocation;
  Thread_Mutex_Win* mLock;
  mutable std::vector<std::string> mStates;
};

const INTERFACE_ITEM LockNotingLocation::sInterfaces[] = {
    {I_Location::kInterfaceId, &InterfaceCast<LockNotingLocation, I_Location>},
    {0, nullptr},
};

using FieldDiagnoseTest = PeerSessionTest;

// Sent for a local-only field too.
TEST_F(FieldDiagnoseTest, TheReportIsWrittenWithEveryLevelOfTheLockReleased) {
  mTable.On(kField, OC_Gen_Field::kDiagnose, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.Raw(peer::Bytes{0x01,                                            // true
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03,  // u64 3 bytes
                        'a', 'b', 'c'});
  });
  smart_ptr<I_Buffered_Field> field =
      MakeFieldProxy(true, kField, nullptr, mConnection, kTypeLong, String());
  const ScratchFile file("ostrana-field-diagnose-");
  Thread_Mutex_Win& lock = *mConnection->get_Mutex();
  smart_ptr<LockNotingLocation> report(new LockNotingLocation(file.path.string(), &lock));
  {
    MutexLock outer(lock);
    MutexLock inner(lock);
    EXPECT_TRUE(field->Diagnose(smart_ptr<I_Location>(report.get()), 2));
    EXPECT_EQ(lock.Depth(), 2u) << "the caller's levels are back";
  }
  EXPECT_EQ(file.Contents(), "abc");
  ASSERT_FALSE(report->States().empty());
  for (const std::string& state : report->States()) EXPECT_EQ(state, "free");
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].params, (peer::Bytes{/*level*/ 0x00, 0x02, /*a location*/ 0x01}));
}

}  // namespace
}  // namespace zel::test
