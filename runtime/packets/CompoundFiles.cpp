// The file-contents form: a whole local file inside one parameter (servers below level 850).
#include <utility>
#include <vector>

#include "platform/files/File.h"
#include "platform/values/OwnBytes.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/FixParamCount.h"
#include "runtime/packets/LocalFile.h"

namespace zel {

void WriteFileContents(I_PacketSnd* inPacket, smart_ptr<I_Location> inLocation) {
  smart_ptr<I_File> file = CreateFileA(inLocation);
  file->Open();
  ClosesFile closes(*file);
  WriteContentsOf(inPacket, *file, inLocation->get_Path());
}

void ReadFileContents(I_PacketRcv* inPacket, smart_ptr<I_Location> inLocation) {
  const uint64_t size = inPacket->ReadU64();
  // More than the frame holds is a malformed reply; nothing is written then.
  RequireRoom(*inPacket, size, 1);
  std::vector<char> contents(size);
  if (size != 0) inPacket->ReadBytes(contents.data(), static_cast<uint32_t>(size));

  smart_ptr<I_File> file = CreateFileA(std::move(inLocation));
  file->Create();
  ClosesFile closes(*file);
  if (size != 0) file->Write(contents.data(), 0, static_cast<uint32_t>(size));
}

}  // namespace zel
