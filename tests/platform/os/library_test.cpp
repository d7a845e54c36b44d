// Library loading by soname: a present library and its entries, and what is missing.
#include <gtest/gtest.h>

#include <string>

#include "platform/os/Library.h"

namespace zel::os {
namespace {

TEST(Library, FindsTheEntriesOfALoadedLibrary) {
  const Library zlib("libz.so.1");  // the compressor's library, always installed with the build
  ASSERT_TRUE(zlib.IsLoaded());
  const auto version = reinterpret_cast<const char* (*)()>(zlib.Symbol("zlibVersion"));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(std::string(version()).substr(0, 2), "1.");
  EXPECT_EQ(zlib.Symbol("noSuchEntryPoint"), nullptr);
  EXPECT_EQ(zlib.Symbol(nullptr), nullptr);
}

TEST(Library, AMissingLibraryLoadsNothingAndHasNoEntries) {
  // The empty name would be the program itself; a path is never taken.
  const char* const kNames[] = {"libostrana-no-such-library.so.1", "",
                                "/usr/lib/x86_64-linux-gnu/libz.so.1", "./libz.so.1", nullptr};
  for (const char* name : kNames) {
    const Library missing(name);
    EXPECT_FALSE(missing.IsLoaded()) << (name ? name : "null");
    EXPECT_EQ(missing.Symbol("zlibVersion"), nullptr);
  }
}

}  // namespace
}  // namespace zel::os
