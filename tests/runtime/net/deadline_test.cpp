// The step deadline: what a wait may take under it, alone and beside a per-wait time-out, and
// which of two deadlines ends first. Only the deadline's own arithmetic; the waits that use it
// are tested against the peer (stream_state_test, tls_endpoint_test).
#include <gtest/gtest.h>

#include "runtime/net/Deadline.h"

namespace zel {
namespace {

TEST(Deadline, NotSetLeavesTheWaitToItsOwnBound) {
  const Deadline none;
  EXPECT_FALSE(none.IsSet());
  EXPECT_FALSE(none.HasPassed());
  EXPECT_EQ(none.WaitMilliseconds(), -1);  // no limit
  const Time_Value perWait(2, 500000);
  EXPECT_EQ(none.WaitMilliseconds(&perWait), 2500);
  EXPECT_FALSE(Deadline::AfterSeconds(0).IsSet());  // a time-out of 0 means none
}

TEST(Deadline, APassedDeadlineLeavesNoTimeEvenBesideALongerPerWaitBound) {
  const Deadline passed = Deadline::After(Time_Value(0, 0));
  EXPECT_TRUE(passed.HasPassed());
  EXPECT_EQ(passed.WaitMilliseconds(), 0);
  const Time_Value perWait(5, 0);
  EXPECT_EQ(passed.WaitMilliseconds(&perWait), 0);
  EXPECT_EQ(passed.Remaining().sec(), 0u);
  EXPECT_EQ(passed.Remaining().usec(), 0u);
}

TEST(Deadline, AWaitTakesTheShorterOfWhatRemainsAndItsOwnBound) {
  const Deadline far = Deadline::AfterSeconds(3600);
  const Time_Value perWait(1, 0);
  EXPECT_EQ(far.WaitMilliseconds(&perWait), 1000);
  EXPECT_GT(far.WaitMilliseconds(), 3599000);
  EXPECT_LE(far.WaitMilliseconds(), 3600000);  // rounded up, never beyond the deadline's span
  EXPECT_FALSE(far.HasPassed());
}

TEST(Deadline, EarlierTakesTheOneThatEndsFirstAndASetOneOverNone) {
  const Deadline soon = Deadline::After(Time_Value(0, 0));
  const Deadline late = Deadline::AfterSeconds(3600);
  EXPECT_TRUE(Deadline::Earlier(soon, late).HasPassed());
  EXPECT_TRUE(Deadline::Earlier(late, soon).HasPassed());
  EXPECT_TRUE(Deadline::Earlier(Deadline(), late).IsSet());
  EXPECT_TRUE(Deadline::Earlier(late, Deadline()).IsSet());
  EXPECT_FALSE(Deadline::Earlier(Deadline(), Deadline()).IsSet());
}

}  // namespace
}  // namespace zel
