// zel::DumpResult and zel::ImportResult: what a dump or an import on the server reports.
// Flag bit 0 means warnings came with it, bit 2 outputs (bit 1 carries nothing).
#pragma once

#include <cstdint>
#include <utility>

#include "platform/containers/ArrayOfClasses.h"
#include "platform/containers/Counted.h"
#include "platform/core/SmartPtr.h"
#include "platform/strings/String.h"

namespace zel {

// The part both results share: flags, warnings and outputs.
class OperationResult {
 public:
  using Texts = ArrayOfClasses<String>;
  // Masks to test against get_Flags: a value of 5 (0x1 | 0x4) announces both warnings and outputs.
  static constexpr uint16_t kHasWarnings = 0x1;
  static constexpr uint16_t kHasOutputs = 0x4;

  // The flags stay as given to the constructor. Setting a list does not update them, so whoever
  // fills the result has to keep the two in agreement.
  uint16_t get_Flags() const noexcept { return mFlags; }
  // Refers to the member itself, so a later put_Warnings changes what the caller sees; copy the
  // pointer to keep the list.
  const smart_ptr<Texts>& get_Warnings() const noexcept { return mWarnings; }
  void put_Warnings(smart_ptr<Texts> inWarnings) noexcept { mWarnings = std::move(inWarnings); }
  const smart_ptr<Texts>& get_Outputs() const noexcept { return mOutputs; }
  void put_Outputs(smart_ptr<Texts> inOutputs) noexcept { mOutputs = std::move(inOutputs); }

 protected:
  explicit OperationResult(uint16_t inFlags) noexcept : mFlags(inFlags) {}
  // Protected and not virtual: a result cannot be deleted through this base, which would skip the
  // derived part.
  ~OperationResult() = default;

 private:
  uint16_t mFlags;
  // Both lists stay null until put, whatever the flags say.
  smart_ptr<Texts> mWarnings;
  smart_ptr<Texts> mOutputs;
};

class DumpResult final : public OperationResult, public Counted<DumpResult> {
 public:
  explicit DumpResult(uint16_t inFlags = 0) noexcept : OperationResult(inFlags) {}

  uint32_t get_SuccessfulCount() const noexcept { return mSuccessful; }
  void put_SuccessfulCount(uint32_t inCount) noexcept { mSuccessful = inCount; }
  uint32_t get_FailedCount() const noexcept { return mFailed; }
  void put_FailedCount(uint32_t inCount) noexcept { mFailed = inCount; }

 private:
  // Counted needs this access because the private destructor keeps other code from deleting a
  // result that still has references.
  friend class Counted<DumpResult>;
  ~DumpResult() = default;

  uint32_t mSuccessful = 0;
  uint32_t mFailed = 0;
};

class ImportResult final : public OperationResult, public Counted<ImportResult> {
 public:
  explicit ImportResult(uint16_t inFlags = 0) noexcept : OperationResult(inFlags) {}

  uint32_t get_AsULong() const noexcept { return mResult; }
  void put_AsULong(uint32_t inResult) noexcept { mResult = inResult; }

 private:
  friend class Counted<ImportResult>;
  ~ImportResult() = default;

  // Kept exactly as put; nothing here interprets it.
  uint32_t mResult = 0;
};

}  // namespace zel
