// zel::test::SpyLocation: a location on a file that notes, each time its path is asked (as
// every file opened on it does), whether another thread could have taken the connection lock;
// and FreeForOtherThreads, the probe it asks.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Mutex.h"
#include "platform/core/Unknown.h"
#include "platform/files/Location.h"

namespace zel::test {

// Whether a thread other than the caller could take the lock now.
bool FreeForOtherThreads(Thread_Mutex_Win* inLock);

// Forwards to an ordinary location on the path.
class SpyLocation final : public I_Location {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  SpyLocation(const std::string& inPath, Thread_Mutex_Win* inLock);

  smart_ptr<I_Location> Clone() const override { return mLocation->Clone(); }
  const String& get_Path() const override;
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

  // "free" or "held" for each time the path was asked, in order; then forgets them.
  std::vector<std::string> TakeLockStates() const;

  ZEL_COUNTED_OBJECT(SpyLocation)

 private:
  ~SpyLocation() override = default;

  smart_ptr<I_Location> mLocation;
  Thread_Mutex_Win* mLock;
  mutable std::vector<std::string> mStates;
};

}  // namespace zel::test
