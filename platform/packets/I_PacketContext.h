// zel::I_PacketContext: the outside object a packet may carry for the values that write and
// read themselves through it. The library's own packets carry none.
#pragma once

namespace zel {

class I_PacketContext {
 public:
  virtual ~I_PacketContext() = default;  // 0
  virtual void Reserved1() {}            // 1
  virtual bool get_Flag() const = 0;     // 2: what a packet's get_ContextFlag answers
};

}  // namespace zel
