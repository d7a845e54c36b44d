// zel::FileWin, the runtime's file over the operating system's files, and zel::CreateFileA,
// which makes one for a location. The file closes when it goes.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"
#include "platform/core/RefCount.h"
#include "platform/files/I_File.h"
#include "platform/files/I_Location.h"

namespace zel {

class OSTRANA_EXPORT FileWin final : public I_File {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  FileWin() = default;

  smart_ptr<I_Location> get_Location() const override { return mLocation; }
  void put_Location(smart_ptr<I_Location> inLocation) override;
  void Create() override;
  // Makes the file only where nothing of that name exists yet, not following a symbolic link
  // (os::FileMode::kCreateNew); a name already taken fails like any refused open.
  void CreateNew();
  void Open() override;
  void Close() override;
  bool get_IsOpen() const override;
  uint64_t get_Length() const override;
  uint32_t Read(char* outBytes, uint64_t inOffset, uint32_t inCount) override;
  void Write(const char* inBytes, uint64_t inOffset, uint32_t inCount) override;

  ZEL_COUNTED_OBJECT(FileWin)

 private:
  ~FileWin() override;
  void OpenAs(int inMode);  // an os::FileMode
  [[noreturn]] void Fail(int inError) const;
  int Descriptor() const;  // raises when the file is not open

  smart_ptr<I_Location> mLocation;
  int mFile = -1;
};

// A closed file at the location. A null location raises kFileNoLocation "null".
OSTRANA_EXPORT smart_ptr<I_File> CreateFileA(smart_ptr<I_Location> inLocation);

}  // namespace zel
