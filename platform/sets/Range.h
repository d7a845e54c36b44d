// zel::Range: a range of values for searches: a left and a right value (either may be null)
// and the two flags that travel around them (first before the left value, second after the
// right one; their meaning is the server's).
#pragma once

#include <utility>

#include "platform/containers/Counted.h"
#include "platform/core/SmartPtr.h"
#include "platform/values/I_Value.h"

namespace zel {

class Range final : public Counted<Range> {
 public:
  Range(smart_ptr<I_Value> inLeft, smart_ptr<I_Value> inRight, bool inFirstFlag = true,
        bool inSecondFlag = true)
      : mLeft(std::move(inLeft)), mRight(std::move(inRight)), mFirstFlag(inFirstFlag),
        mSecondFlag(inSecondFlag) {}

  const smart_ptr<I_Value>& get_LeftValue() const noexcept { return mLeft; }
  const smart_ptr<I_Value>& get_RightValue() const noexcept { return mRight; }
  bool get_FirstFlag() const noexcept { return mFirstFlag; }
  bool get_SecondFlag() const noexcept { return mSecondFlag; }

 private:
  friend class Counted<Range>;
  ~Range() = default;

  smart_ptr<I_Value> mLeft;
  smart_ptr<I_Value> mRight;
  bool mFirstFlag;
  bool mSecondFlag;
};

}  // namespace zel
