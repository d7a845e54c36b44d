// DownloadFiles: the list request, then one download per name the server gave into the
// folder. The names are the server's and are checked as untrusted paths; each file is made
// only where nothing of its name exists (a planted symbolic link is neither followed nor
// replaced), and every failure is raised, never taken for success.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/packets/FileTransfer.h"
#include "tests/sql/server_fixture.h"
#include "tests/support/error_code.h"
#include "tests/support/raised.h"
#include "tests/support/temp_folder.h"

namespace zel::test {
namespace {

constexpr uint32_t kDownloadFiles = 0xf82924f2;

class ServerDownloadTest : public TempFolderTest, public ServerSession {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    Start(peer::SessionSettings());
  }
  void TearDown() override {
    Stop();
    TempFolderTest::TearDown();
  }

  // The server lists these names, and each download sends inContents.
  void ServeFiles(std::vector<std::u16string> inNames, const std::string& inContents) {
    mTable.On(kSessionId, kDownloadFiles, [inNames](peer::ParamReader&, peer::ParamWriter& out) {
      out.U32(static_cast<uint32_t>(inNames.size()));
      for (const std::u16string& name : inNames) out.StrW(name);
    });
    peer::TransferScript script;
    script.direction = peer::TransferScript::Direction::kDownload;
    script.form = peer::TransferScript::Form::kChunks2;
    script.firstReply = true;
    script.file.assign(inContents.begin(), inContents.end());
    mTransfers.Script(peer::kDownloadFile, script);
  }

  void Download() {
    smart_ptr<I_Location> folder(new Location(String::FromUtf8(mFolder.string())));
    mServer->DownloadFiles(String("src"), 7, String("opt"), folder);
  }

  // The names the downloads asked for (the second String of each system method 24).
  std::vector<std::string> DownloadedNames(size_t inCount) const {
    std::vector<std::string> names;
    for (const peer::Exchange& exchange : mTransfers.Exchanges(inCount, std::chrono::seconds(2))) {
      peer::ParamReader reader(exchange.request.params);
      reader.Str();
      const peer::WireString name = reader.Str();
      names.push_back(name.singleByte ? name.narrow
                                      : std::string(name.wide.begin(), name.wide.end()));
    }
    return names;
  }

  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(mFolder)) {
      entries.push_back(entry.path().filename().string());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
  }
};

TEST_F(ServerDownloadTest, EveryListedFileArrivesUnderItsName) {
  ServeFiles({u"one.txt", u"two.txt"}, "contents");
  Download();
  EXPECT_EQ(RequestsOf(kDownloadFiles)[0].params,
            (peer::Bytes{0, 0, 0, 3, 1, 's', 'r', 'c', 0, 0, 0, 7, 0, 0, 0, 3, 1, 'o', 'p', 't'}));
  EXPECT_EQ(DownloadedNames(2), (std::vector<std::string>{"one.txt", "two.txt"}));
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"one.txt", "two.txt"}));
  EXPECT_EQ(Contents("one.txt"), "contents");
  EXPECT_EQ(Contents("two.txt"), "contents");
}

TEST_F(ServerDownloadTest, ANullFolderIsRefusedBeforeAnythingIsSent) {
  const xException error = Raised([&] {
    mServer->DownloadFiles(String("src"), 7, String("opt"), nullptr);
  });
  EXPECT_EQ(error.get_ErrorCode(), 0x59511u);
  EXPECT_EQ(std::string(error.get_ErrorString().toUtf8()), "null");
  EXPECT_TRUE(mTable.Requests().empty());
}

// A hostile name stops the loop before anything is written for it: the files before it stay,
// nothing is made outside the folder, and the rest are not fetched.
TEST_F(ServerDownloadTest, AHostileNameIsRefusedAndNothingLeavesTheFolder) {
  const std::vector<std::u16string> hostile = {u"../x", u"a/b", u"a\\b", std::u16string(u"a\0b", 3),
                                               u"..", u"", u"c:x"};
  std::filesystem::create_directory(mFolder / "a");
  const std::filesystem::path outside = mFolder.parent_path() / "x";
  const bool outsideBefore = std::filesystem::exists(outside);
  for (const std::u16string& name : hostile) {
    SCOPED_TRACE(std::string(name.begin(), name.end()));
    std::filesystem::remove(mFolder / "first.txt");
    ServeFiles({u"first.txt", name, u"last.txt"}, "data");
    const size_t before = mTransfers.Exchanges(0, std::chrono::seconds(0)).size();
    EXPECT_EQ(ErrorCodeOf([&] { Download(); }), 0x59502u);
    EXPECT_EQ(mTransfers.Exchanges(before + 1, std::chrono::seconds(2)).size(), before + 1);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"a", "first.txt"}));
    EXPECT_TRUE(std::filesystem::is_empty(mFolder / "a"));
  }
  EXPECT_EQ(std::filesystem::exists(outside), outsideBefore);
}

// The second of three names is already there: the first arrives, the error names the second,
// its file keeps what it held, and the third is not fetched.
TEST_F(ServerDownloadTest, AnExistingFileStopsTheLoopAndKeepsItsContents) {
  Put("two.txt", "mine");
  ServeFiles({u"one.txt", u"two.txt", u"three.txt"}, "theirs");
  const xException error = Raised([&] { Download(); });
  EXPECT_EQ(error.get_ErrorCode(), 0x59503u);
  EXPECT_EQ(std::string(error.get_ErrorString().toUtf8()), "two.txt");
  EXPECT_EQ(DownloadedNames(1), (std::vector<std::string>{"one.txt"}));
  EXPECT_EQ(Contents("one.txt"), "theirs");
  EXPECT_EQ(Contents("two.txt"), "mine");
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"one.txt", "two.txt"}));
}

// A symbolic link planted under a listed name, leading to a file elsewhere or to nowhere: the
// name counts as taken, the link is not followed (its target is not made or changed) and it
// stays as it was.
TEST_F(ServerDownloadTest, APlantedSymbolicLinkIsNeitherFollowedNorReplaced) {
  ScratchFile victim("ostrana-victim-");
  std::filesystem::remove(victim.path);
  struct Case {
    const char* name;
    bool targetExists;
  };
  for (const Case& c : {Case{"to a file", true}, Case{"dangling", false}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(mFolder / "link.txt");
    if (c.targetExists) {
      std::ofstream(victim.path) << "victim";
    } else {
      std::filesystem::remove(victim.path);
    }
    std::filesystem::create_symlink(victim.path, mFolder / "link.txt");
    ServeFiles({u"link.txt"}, "payload");
    EXPECT_EQ(ErrorCodeOf([&] { Download(); }), 0x59503u);
    EXPECT_TRUE(std::filesystem::is_symlink(mFolder / "link.txt"));
    EXPECT_EQ(std::filesystem::exists(victim.path), c.targetExists);
    if (c.targetExists) {
      EXPECT_EQ(victim.Contents(), "victim");
    }
  }
  EXPECT_TRUE(DownloadedNames(0).empty());
}

// The exclusive creation itself, for a link that appears after the check: the transfer's
// file is refused, nothing is written through the link, and the failure is raised.
TEST_F(ServerDownloadTest, TheDownloadItselfNeverWritesThroughALink) {
  ScratchFile victim("ostrana-victim-");
  std::ofstream(victim.path) << "victim";
  std::filesystem::create_symlink(victim.path, mFolder / "late.txt");
  ServeFiles({u"late.txt"}, "payload");
  EXPECT_NE(ErrorCodeOf([&] {
              DownloadConnectionFile(*mConnection, String("src"), String("late.txt"),
                                     At("late.txt"), true);
            }),
            0u);
  EXPECT_EQ(victim.Contents(), "victim");
  EXPECT_TRUE(std::filesystem::is_symlink(mFolder / "late.txt"));
}

// The server fails the download before any chunk, or after the first one was written: the
// error is raised and the partial file does not stay.
TEST_F(ServerDownloadTest, AFailedDownloadIsRaised) {
  mTable.On(kSessionId, kDownloadFiles, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.U32(1).StrA("one.txt");
  });
  for (const size_t failedChunk : {size_t{0}, size_t{1}}) {
    SCOPED_TRACE(failedChunk);
    peer::TransferScript script;
    script.direction = peer::TransferScript::Direction::kDownload;
    script.form = peer::TransferScript::Form::kChunks2;
    script.firstReply = true;
    script.file = peer::Bytes(10, 'x');
    script.chunkSize = 4;
    script.insteadAt = failedChunk;
    script.instead = peer::TransferScript::Instead::kError;
    script.finalError = 0x4321;
    mTransfers.Script(peer::kDownloadFile, script);
    EXPECT_EQ(ErrorCodeOf([&] { Download(); }), 0x4321u);
    EXPECT_FALSE(std::filesystem::exists(mFolder / "one.txt"));
  }
}

// Something takes the name after the folder was looked at, while the download is asked for: a
// link to a file, a link to nowhere, or a plain file. The file's exclusive creation refuses it
// with the error of a name found taken, nothing is written through the link, what was put
// there stays as it was, the rest are not fetched, and the session stays in step.
TEST_F(ServerDownloadTest, ANameTakenAfterTheCheckIsRefusedLikeOneTakenBefore) {
  enum class Planted { kLinkToFile, kDanglingLink, kFile };
  ScratchFile victim("ostrana-victim-");
  const std::filesystem::path late = mFolder / "late.txt";
  const std::filesystem::path target = victim.path;
  std::atomic<Planted> next{Planted::kFile};
  mOnRequest = [&next, late, target](uint32_t inCommand) {
    if (inCommand != peer::kDownloadFile) return;
    if (next.load() == Planted::kFile) {
      std::ofstream(late) << "mine";
    } else {
      std::filesystem::create_symlink(target, late);
    }
  };
  for (const Planted planted : {Planted::kLinkToFile, Planted::kDanglingLink, Planted::kFile}) {
    SCOPED_TRACE(static_cast<int>(planted));
    std::filesystem::remove(mFolder / "late.txt");
    std::filesystem::remove(victim.path);
    if (planted == Planted::kLinkToFile) std::ofstream(victim.path) << "victim";
    next = planted;
    ServeFiles({u"late.txt", u"after.txt"}, "payload");
    const size_t before = mTransfers.Exchanges(0, std::chrono::seconds(0)).size();
    const xException error = Raised([&] { Download(); });
    EXPECT_EQ(error.get_ErrorCode(), 0x59503u);
    EXPECT_EQ(std::string(error.get_ErrorString().toUtf8()), "late.txt");
    EXPECT_EQ(mTransfers.Exchanges(before + 1, std::chrono::seconds(2)).size(), before + 1);
    EXPECT_FALSE(std::filesystem::exists(mFolder / "after.txt"));
    if (planted == Planted::kFile) {
      EXPECT_EQ(Contents("late.txt"), "mine");
    } else {
      EXPECT_TRUE(std::filesystem::is_symlink(late));
      EXPECT_EQ(std::filesystem::exists(victim.path), planted == Planted::kLinkToFile);
      if (planted == Planted::kLinkToFile) {
        EXPECT_EQ(victim.Contents(), "victim");
      }
    }
    mTable.On(kSessionId, 0x8083f904, [](peer::ParamReader&, peer::ParamWriter& out) {
      out.U16(7);
    });
    EXPECT_EQ(mServer->get_Short19(), 7u);
  }
  Stop();  // the peer is done with the hook before it goes
}

}  // namespace
}  // namespace zel::test
