// The file transfer's receive paths, in all three forms: the file inside the reply (below
// level 850), chunk frames (850 to 870), and the readiness exchange then chunk frames (from
// 871); and the acknowledgements a sending client waits for. The server is a loopback peer
// that plays a fixed opening at the form's level, then sends the input.
//
// Input: u8 choice (bits 0-1 the form: 0 inside the reply, 1 chunks, 2 readiness and chunks;
// bit 2 an upload of a 300-byte file instead of a download), then the frames the server sends
// after the client's request.
//
// Oracle, beyond the sanitizers:
// - No allocation is far larger than the input (CheckAllocationsFor).
// - The transfer either returns or raises a library error.
// - A chunked download that fails leaves no file behind (a partly received file is removed),
//   unless every chunk had arrived (the last says nothing is still to come) before the failure.
// - A download that succeeds made the file, and it holds no more bytes than the server sent.
// - A kept file holds the chunks' bytes, in order, as a lenient model of the plain chunk frames
//   reads them (where the model cannot tell, with a compressed frame or a short one, this check
//   is left out).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

#include "fuzz/support/fuzz_support.h"
#include "platform/connection/I_Connection.h"
#include "platform/core/Mutex.h"
#include "platform/errors/xException.h"
#include "platform/files/Location.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/FileTransfer.h"
#include "runtime/packets/PacketSnd.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("ostrana-fuzz-transfer-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

// The model of a chunked download: the plain frames after the readiness frame (second
// protocol), each chunk's bytes appended until one says nothing is still to come.
struct ChunkModel {
  bool known = false;     // the model could follow the frames
  bool complete = false;  // a last chunk arrived
  std::string bytes;
};

uint32_t Be32(std::span<const uint8_t> inBytes, size_t inAt) {
  return uint32_t{inBytes[inAt]} << 24 | uint32_t{inBytes[inAt + 1]} << 16 |
         uint32_t{inBytes[inAt + 2]} << 8 | inBytes[inAt + 3];
}

ChunkModel ModelChunks(std::span<const uint8_t> inFrames, bool inReadiness) {
  ChunkModel model;
  size_t at = 0;
  bool first = true;
  for (;;) {
    if (inFrames.size() - at < 8) return model;
    if (Be32(inFrames, at) != 0xF2F2F2F2) return model;  // compressed or broken: not followed
    const uint32_t total = Be32(inFrames, at + 4);
    if (total < 30 || total > inFrames.size() - at) return model;
    const std::span<const uint8_t> frame = inFrames.subspan(at, total);
    at += total;
    if (first && inReadiness) {
      first = false;
      if (Be32(frame, 14) != 79) return model;  // not ready: no file
      continue;
    }
    first = false;
    if (Be32(frame, 14) != 15) {  // the final reply: the file ended early
      model.known = true;
      return model;
    }
    if (total < 26 + 12 + 4) return model;
    const uint32_t count = Be32(frame, 26);
    const uint64_t still = uint64_t{Be32(frame, 30)} << 32 | Be32(frame, 34);
    if (uint64_t{count} > total - 26 - 12 - 4) return model;
    model.bytes.append(reinterpret_cast<const char*>(frame.data() + 38), count);
    if (still == 0) {
      model.known = true;
      model.complete = true;
      return model;
    }
  }
}

std::string Contents(const std::filesystem::path& inPath) {
  std::ifstream in(inPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

static int TestOne(const uint8_t* inData, size_t inSize) {
  using namespace zel;
  fuzz::Input input(inData, inSize);
  const uint8_t choice = input.U8();
  static constexpr uint16_t kLevels[] = {0x340, 0x360, 0x378, 0x378};
  static constexpr FileForm kForms[] = {FileForm::kContents, FileForm::kChunks, FileForm::kChunks2,
                                        FileForm::kChunks2};
  const uint16_t level = kLevels[choice & 3];
  const FileForm form = kForms[choice & 3];
  const bool upload = (choice & 4) != 0;
  const std::span<const uint8_t> rest = input.Rest();

  const std::filesystem::path path = Folder() / (upload ? "sent" : "received");
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  if (upload) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    fuzz::Check(file != nullptr, "the file to send is made");
    for (int i = 0; i < 300; ++i) std::fputc(i * 7, file);
    std::fclose(file);
  }

  static fuzz::LoopbackPeer peer;
  bool transferred = false;
  {
    smart_ptr<I_Connection> connection = fuzz::OpenThrough(peer, fuzz::OpeningFor(level), rest);
    if (connection) {
      fuzz::Check(FileFormFor(connection->get_ServerVersion()) == form, "the opening set the form's level");
      smart_ptr<I_Location> location(new Location(String(path.c_str())));
      transferred = fuzz::Survives(
          [&] {
            MutexLock hold(*connection->get_Mutex());
            PacketSnd request(connection->get_OutputStream().get(), 0x51, upload ? 0x5EDF11E0 : 0xFE7CF11E,
                              connection);
            if (upload && form == FileForm::kContents) WriteFileContents(&request, location);
            request.Send();
            std::unique_ptr<PacketRcv> reply = upload ? RunUpload(*connection, location, form)
                                                      : RunDownload(*connection, location, form);
            if (!upload && form == FileForm::kContents) ReadFileContents(reply.get(), location);
          });
      connection->Close(false);
    }
  }
  peer.Finish();
  if (upload) return 0;
  const bool exists = std::filesystem::exists(path);
  if (transferred) {
    fuzz::Check(exists, "a download that succeeds made the file");
    fuzz::Check(std::filesystem::file_size(path) <= rest.size(), "a file holds no more than was sent");
  }
  if (form == FileForm::kContents) return 0;
  const ChunkModel model = ModelChunks(rest, form == FileForm::kChunks2);
  if (!transferred && exists) {
    fuzz::Check(!model.known || model.complete, "a chunked download that fails leaves no part of a file behind");
  }
  if (exists && model.known && model.complete) {
    fuzz::Check(Contents(path) == model.bytes, "a kept file holds the chunks' bytes in order");
  }
  return 0;
}

// Every input: the largest allocation it caused is held to the bytes it sent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* inData, size_t inSize) {
  return zel::fuzz::RunBounded(TestOne, inData, inSize);
}
