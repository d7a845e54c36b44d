// A field's Diagnose against the test peer: the report file is written from the reply with
// every level of the connection lock released (the caller's too) and the levels come back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/OC_Gen_Field.h"
#include "platform/core/Mutex.h"
#include "platform/files/Location.h"
#include "tests/fields/field_fixture.h"
#include "tests/peer/method_table.h"
#include "tests/support/peer_session.h"
#include "tests/support/spy_location.h"
#include "tests/support/temp_folder.h"

namespace zel::test {
namespace {

constexpr uint64_t kField = 0x51;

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
  smart_ptr<SpyLocation> report(new SpyLocation(file.path.string(), &lock));
  {
    MutexLock outer(lock);
    MutexLock inner(lock);
    EXPECT_TRUE(field->Diagnose(smart_ptr<I_Location>(report.get()), 2));
    EXPECT_EQ(lock.Depth(), 2u) << "the caller's levels are back";
  }
  EXPECT_EQ(file.Contents(), "abc");
  const std::vector<std::string> states = report->TakeLockStates();
  ASSERT_FALSE(states.empty());
  for (const std::string& state : states) EXPECT_EQ(state, "free");
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].params, (peer::Bytes{/*level*/ 0x00, 0x02, /*a location*/ 0x01}));
}

}  // namespace
}  // namespace zel::test
