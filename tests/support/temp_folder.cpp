// The tests' temporary folders.
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/files/Location.h"

namespace zel::test {

// Gives a test a directory of its own, which the constructor makes and the destructor deletes with
// its contents. Write, Read, At and Exists resolve their names through PathOf. A failure to create
// the folder or to open a file for reading throws, so the test stops there.
TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ostrana-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs the writable buffer of pattern, which
  // afterwards holds the real path.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  mPath = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code overload reports filesystem errors without throwing; an exception leaving a
  // destructor would end the program.
  std::filesystem::remove_all(mPath, ignored);
}

smart_ptr<I_Location> TempFolder::At(const std::string& inName) const {
  return smart_ptr<I_Location>(new Location(String::FromUtf8(PathOf(inName))));
}

void TempFolder::Write(const std::string& inName, const std::vector<uint8_t>& inBytes) const {
  std::ofstream out(PathOf(inName), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(inBytes.data()), static_cast<std::streamsize>(inBytes.size()));
  if (!out) throw std::runtime_error("cannot write " + PathOf(inName));
}

std::vector<uint8_t> TempFolder::Read(const std::string& inName) const {
  std::ifstream in(PathOf(inName), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + PathOf(inName));
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempFolder::Exists(const std::string& inName) const {
  return std::filesystem::exists(PathOf(inName));
}

std::vector<uint8_t> PatternBytes(size_t inCount) {
  std::vector<uint8_t> bytes(inCount);
  // Adding i / 251 shifts each block of 251 by one, so neighbouring blocks differ: index 0 gives
  // 0, index 251 gives 1758 % 251 = 1.
  for (size_t i = 0; i < inCount; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + i / 251) % 251);
  return bytes;
}

}  // namespace zel::test
