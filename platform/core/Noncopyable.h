// zel::noncopyable: a base that forbids copies of objects with identity.
#pragma once

namespace zel {

class noncopyable {
 protected:
  noncopyable() = default;
  ~noncopyable() = default;

 public:
  noncopyable(const noncopyable&) = delete;
  noncopyable& operator=(const noncopyable&) = delete;
};

}  // namespace zel
