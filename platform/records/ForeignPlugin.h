// zel::I_ForeignPlugin (608): a slot where the application keeps its own data on an object of
// the library, and zel::ForeignPlugin_imp, the part of every proxy that answers it. The
// library never uses the slot. When the part goes, a finalizer that was put is called once
// with the data and the back reference.
#pragma once

#include "platform/core/Export.h"
#include "platform/core/RefCount.h"
#include "platform/core/Unknown.h"

namespace zel {

using ForeignFinalize = void (*)(void* inXtra, void* inBackRef);

class I_ForeignPlugin : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 608;

  virtual void* get_Xtra() const = 0;                        // 4
  virtual void put_Xtra(void* inXtra) = 0;                   // 5
  virtual void* get_BackRef() const = 0;                     // 6
  virtual void put_BackRef(void* inBackRef) = 0;             // 7
  virtual void put_Finalize(ForeignFinalize inFinalize) = 0; // 8
};

// The part; the most-derived class supplies AddRef, Release and QueryInterface.
class OSTRANA_EXPORT ForeignPlugin_imp : public I_ForeignPlugin {
 public:
  void* get_Xtra() const override { return mXtra; }
  void put_Xtra(void* inXtra) override { mXtra = inXtra; }
  void* get_BackRef() const override { return mBackRef; }
  void put_BackRef(void* inBackRef) override { mBackRef = inBackRef; }
  void put_Finalize(ForeignFinalize inFinalize) override { mFinalize = inFinalize; }

 protected:
  ForeignPlugin_imp() = default;
  ~ForeignPlugin_imp() override;

 private:
  void* mXtra = nullptr;
  void* mBackRef = nullptr;
  ForeignFinalize mFinalize = nullptr;
};

// A counted foreign-plugin object of its own.
class OSTRANA_EXPORT ForeignPlugin final : public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_COUNTED_OBJECT(ForeignPlugin)

 private:
  ~ForeignPlugin() override = default;
};

}  // namespace zel
