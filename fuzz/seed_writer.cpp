// Writes the fuzz targets' seed corpus, fuzz/corpus/<target>/<name>, from the wire forms: each
// seed is the target's control bytes followed by frames and parameters made with the test
// peer's own codec. Run by scripts/fuzz-seeds.sh (and scripts/fuzz.sh); the files it writes are
// kept in the repository, so a change here shows as a change of the seeds.
//
// Usage: fuzz_seed_writer <corpus folder>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <png.h>

#include "fuzz/support/fuzz_support.h"
#include "platform/pictures/Pictures.h"
#include "platform/values/ValueTypes.h"
#include "tests/peer/wire_codec.h"
#include "tests/support/value_cases.h"

namespace {

using peer::Bytes;
using peer::ParamWriter;

std::filesystem::path gCorpus;

Bytes Cat(std::initializer_list<Bytes> inParts) {
  Bytes all;
  for (const Bytes& part : inParts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

void Seed(const std::string& inTarget, const std::string& inName, const Bytes& inBytes) {
  const std::filesystem::path folder = gCorpus / inTarget;
  std::filesystem::create_directories(folder);
  std::ofstream out(folder / inName, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(inBytes.data()), static_cast<std::streamsize>(inBytes.size()));
}

// A reply frame (code 79 unless given), 32-bit handles unless asked.
Bytes Reply(const ParamWriter& inParams, uint32_t inCommand = 79, uint16_t inVersion = 0x378,
            bool inWide = false) {
  return peer::EncodePlain(inParams.ToFrame(0, inCommand, inVersion), inWide);
}

// The value form: bool present, u32 type, u32 length, bool nullable, u16 compare type (from
// 0x369), [compound: the sub-values], bool is-null, own bytes.
Bytes ValueForm(uint32_t inType, uint32_t inLength, const Bytes& inOwn, bool inCompareType = true) {
  ParamWriter w;
  w.Bool(true).U32(inType).U32(inLength).Bool(true);
  if (inCompareType) w.U16(0);
  if (inType == zel::kTypeCompound) {
    w.U32(2).Bool(true).U32(zel::kTypeLong).U32(4).Bool(false).U16(0).Bool(false).U32(7);
    w.Bool(true).U32(zel::kTypeString).U32(10).Bool(true).U16(0).Bool(false).StrA("abc");
  }
  w.Bool(false).Raw(inOwn);
  return w.bytes();
}

// Magic, u32 total length 0x0FFFFFF0, u16 version 0x378: the head of a plain frame, no more.
Bytes FrameHeaderOnly() { return ParamWriter().U32(0xF2F2F2F2).U32(0x0FFFFFF0).U16(0x378).bytes(); }

void FrameSeeds() {
  // flags, time-out position, read count, reads (7 u32, 15 String, 19 new UTF-16 text, 12 handle)
  const Bytes reads = {7, 15, 19, 12, 2, 5, 11, 9};
  const Bytes head = Cat({{0, 0, static_cast<uint8_t>(reads.size())}, reads});
  ParamWriter p;
  p.U32(0x01020304).StrA("abc").StrW(u"\u0142d").U32(5).U8(1).U16(2).U64(3).F64(1.5);
  Seed("frame", "plain", Cat({head, Reply(p)}));
  Seed("frame", "compressed", Cat({head, peer::EncodeCompressed(p.ToFrame(0, 79), false)}));
  Bytes pieces = head;
  pieces[0] = 1 << 3;  // the compressor takes 7 bytes at a time
  Seed("frame", "compressed-pieces", Cat({pieces, peer::EncodeCompressed(p.ToFrame(0, 79), false)}));
  ParamWriter wide(true);
  wide.U32(1).StrA("abc").StrW(u"x").Id(0x100000005);
  Bytes wideHead = head;
  wideHead[0] = 1;
  Seed("frame", "wide-handles", Cat({wideHead, peer::EncodePlain(wide.ToFrame(0x0A0B0C0D0E0F, 79), true)}));
  Bytes owed = head;
  owed[0] = 2;
  Seed("frame", "owed-reply", Cat({owed, Reply(ParamWriter().U32(9)), Reply(p)}));
  Bytes early = head;
  early[0] = 4;  // a time-out before the magic: the reply stays owed
  Seed("frame", "timeout-before-magic", Cat({early, Reply(p)}));
  Bytes middle = head;
  middle[0] = 4;
  middle[1] = 12;  // a time-out inside the header
  Seed("frame", "timeout-in-frame", Cat({middle, Reply(p)}));
  // Found by this target: a 10-byte plain header stating a frame of 0x0FFFFFF0 bytes makes the
  // receiver allocate all of it before any of it arrives; so does a compressed head stating
  // that plain length with 0 compressed bytes.
  Seed("frame", "crash-frame-header-room", Cat({{0, 0, 0}, FrameHeaderOnly()}));
  Seed("frame", "crash-compressed-header-room",
       Cat({{0, 0, 0}, ParamWriter().U32(0xF5F5F5F5).U32(20).U32(0x0FFFFFF0).U32(0).bytes()}));
  Seed("frame", "version-too-high", Cat({head, Reply(p, 79, 0x379)}));
  Seed("frame", "strings-every-read", Cat({{0, 0, 6, 15, 16, 17 + 24 * 4, 18 + 24 * 4, 19, 20},
                                           Reply(ParamWriter().StrA("ab").StrW(u"cd").StrA("ef")
                                                     .StrW(u"gh").StrA("ij").StrW(u"kl"))}));
}

void CompoundSeeds() {
  auto seed = [](const std::string& inName, uint8_t inChoice, const Bytes& inParams, uint8_t inFlags = 0) {
    Seed("compound", inName, Cat({{inChoice, inFlags}, inParams}));
  };
  seed("value-string", 0, ValueForm(zel::kTypeString, 20, ParamWriter().StrW(u"xyz").bytes()));
  seed("value-old-level", 0, ValueForm(zel::kTypeLong, 4, ParamWriter().U32(9).bytes(), false), 2);
  seed("value-compound", 0, ValueForm(zel::kTypeCompound, 0, {}));
  const Bytes one = ValueForm(zel::kTypeLong, 4, ParamWriter().U32(9).bytes());
  seed("value-array", 1, Cat({ParamWriter().U32(2).bytes(), one, one}));
  seed("value-rows", 2, Cat({ParamWriter().U32(1).U32(2).bytes(), one, one}));
  seed("row-set", 3, ParamWriter().Bool(true).U32(3).U32(1).U32(5).U32(9).bytes());
  seed("array-set", 4, ParamWriter().Bool(true).U32(0).U32(2).U32(1).U32(5).bytes());
  seed("strings", 5, ParamWriter().U32(2).StrA("ab").StrW(u"cd").bytes());
  seed("numbers", 6, ParamWriter().U32(2).U32(1).U32(2).bytes());
  seed("date-format", 7, ParamWriter().U16('.').U16(':').U16(1).U16(2).U16(3).U32(4).U32(5).U32(6).bytes());
  seed("properties", 8, ParamWriter().U32(2).StrA("a").U32(2).U32(5).StrA("b").U32(4).StrA("x").bytes());
  seed("notifications", 9, ParamWriter().U32(1).U32(4).StrA("s").StrW(u"t").bytes());
  seed("bit-set", 10, ParamWriter().U32(12).U8(0xA5).U8(0xF0).bytes());
  seed("dump-result", 11, ParamWriter().Bool(true).U16(5).U32(1).U32(2).U32(1).StrA("w").U32(1).StrA("o").bytes());
  seed("import-result", 12, ParamWriter().Bool(true).U16(5).U32(1).U32(1).StrA("w").U32(1).StrA("o").bytes());
  seed("events", 13, ParamWriter().U32(1).U32(4).StrA("s").StrA("t").bytes());
  seed("notification", 14, ParamWriter().U32(4).StrA("s").StrW(u"t").bytes());
}

// Field values: kind index, flags, row count, then the values (fuzz_fields.cpp).
void FieldSeeds() {
  // Long (index 4), nullable and advancing over 3 rows: 7, NULL, not present.
  Seed("fields", "long-rows", Cat({{4, 0x05, 3}, ParamWriter().Bool(true).Bool(false).U32(7).bytes(),
                                   {0x01, 0x01}, {0x00}}));
  // VarChar (19): "hi".
  Seed("fields", "varchar", Cat({{19, 0x01, 2}, ParamWriter().Bool(true).Bool(false).StrA("hi").bytes()}));
  // Blob (23): ABC, then NULL, then empty; remote, advancing.
  Seed("fields", "blob-rows", Cat({{23, 0x05, 3}, ParamWriter().Bool(false).U32(3).bytes(),
                                   {'A', 'B', 'C'}, {0x01}, ParamWriter().Bool(false).U32(0).bytes()}));
  // Picture (24) local-only, length beyond the reply.
  Seed("fields", "picture-short", Cat({{24, 0x02, 1}, ParamWriter().Bool(false).U32(0x7FFFFFFF).bytes()}));
  // A search's record set (records 3 and 7) before a VarBinary (22) value.
  Seed("fields", "search-then-binary",
       Cat({{22, 0x08, 1}, ParamWriter().Bool(true).U32(2).U32(3).U32(7).bytes(),
            ParamWriter().Bool(true).Bool(false).U32(2).bytes(), {0xAA, 0xBB}}));
}

void ValueSeeds() {
  for (const zel::test::OwnBytesCase& kind : zel::test::kOwnBytesCases) {
    std::string name = std::string("value-") + kind.name;
    for (char& c : name) c = c == ' ' ? '-' : c;
    const Bytes form = ValueForm(kind.type, kind.length, kind.bytes);
    const Bytes other = ValueForm(zel::kTypeString, 20, ParamWriter().StrA("other").bytes());
    Seed("values", name, Cat({{0}, form, other}));
  }
  Seed("values", "value-compound", Cat({{0}, ValueForm(zel::kTypeCompound, 0, {})}));
  // Found by this target: a null VarBinary at level 0x360 (no compare type) whose descriptor
  // announces 0x216600 bytes gets that much room although none arrived.
  Seed("values", "crash-descriptor-length-room",
       Cat({{2}, ParamWriter().Bool(true).U32(zel::kTypeVarBinary).U32(0x216600).Bool(true)
                     .Bool(true).bytes()}));
  Seed("values", "value-old-level",
       Cat({{2}, ValueForm(zel::kTypeVarChar, 10, ParamWriter().StrA("ab").bytes(), false)}));
}

// Frames of a file exchange: target 0, version 0x300.
Bytes Exchange(uint32_t inCommand, const ParamWriter& inParams = ParamWriter()) {
  return peer::EncodePlain(inParams.ToFrame(0, inCommand, 0x300), false);
}
Bytes Chunk(const std::string& inBytes, uint64_t inStillToCome) {
  ParamWriter p;
  p.U32(static_cast<uint32_t>(inBytes.size())).U64(inStillToCome)
      .Raw(Bytes(inBytes.begin(), inBytes.end()));
  return Exchange(15, p);
}

void TransferSeeds() {
  const Bytes done = Reply(ParamWriter());
  Seed("transfer", "contents-download", Cat({{0}, Reply(ParamWriter().U64(5).Raw(Bytes{'h', 'e', 'l', 'l', 'o'}))}));
  Seed("transfer", "contents-upload", Cat({{4}, done}));
  Seed("transfer", "chunks-download", Cat({{1}, Chunk("abc", 2), Chunk("de", 0), done}));
  Seed("transfer", "chunks-upload", Cat({{5}, Exchange(79), done}));
  Seed("transfer", "ready-chunks-download", Cat({{2}, Exchange(79), Chunk("hello", 0), done}));
  Seed("transfer", "ready-chunks-upload", Cat({{6}, Exchange(79), Exchange(79), done}));
  Seed("transfer", "ready-refused", Cat({{2}, Exchange(87), done}));
  // Found by this target: the head of a frame of 0x0FFFFFF0 bytes where a chunk is due.
  Seed("transfer", "crash-frame-header-room", Cat({{1}, FrameHeaderOnly()}));
  Seed("transfer", "error-reply", Cat({{2}, Reply(ParamWriter().U32(0x5A5).StrA("no such file"), 2)}));
}

Bytes Rows(uint32_t inFirst, uint32_t inCount) {
  ParamWriter p;
  p.Bool(true).U32(inCount);
  for (uint32_t r = inFirst; r < inFirst + inCount; ++r) p.U32(r).U32(r * 10).StrA("row " + std::to_string(r));
  return Reply(p, 10);
}

void RecordSeeds() {
  // kind, capacity, record count, move count, moves (0 first, 1 last, 2 next, 3 previous,
  // 4 + 9k go to record k, 5 set values and append, 6 set values and update, 7 delete,
  // 8 prepare a new record)
  Seed("records", "dynamic", Cat({{0, 3, 5, 4, 0, 2, 2, 2}, Rows(1, 3), Rows(4, 2)}));
  Seed("records", "dynamic-last", Cat({{0, 2, 5, 2, 1, 3}, Rows(4, 2), Rows(2, 2)}));
  Seed("records", "dynamic-by-key", Cat({{1, 2, 4, 3, 0, 2, 2}, Rows(1, 2), Rows(3, 2)}));
  Seed("records", "dynamic-goto", Cat({{0, 2, 9, 1, 4 + 9 * 7}, Rows(7, 2)}));
  Seed("records", "cached", Cat({{2, 1, 3, 3, 0, 2, 2}, Rows(1, 1), Rows(2, 1), Rows(3, 1)}));
  Seed("records", "static", Cat({{3, 1, 3, 3, 0, 2, 1},
                                  Reply(ParamWriter().U32(1).U32(10).StrA("row 1").U32(2).U32(20)
                                            .StrA("row 2").U32(3).U32(30).StrA("row 3"))}));
  Seed("records", "edits", Cat({{0, 2, 3, 5, 0, 5, 6, 7, 5}, Rows(1, 2), Rows(3, 1)}));
  // A record prepared in a buffer of one row navigating by key, then a row reply cut short
  // after the first field (First fails with 0x82515), then the prepared record appended.
  Seed("records", "short-row-then-append",
       Cat({{1, 1, 3, 3, 8, 0, 5}, Reply(ParamWriter().Bool(true).U32(1).U32(1), 10)}));
  Seed("records", "no-rows", Cat({{0, 3, 5, 1, 0}, Reply(ParamWriter().Bool(false), 10)}));
  // Found by this target: the head of a frame of 0x0FFFFFF0 bytes as the row reply.
  Seed("records", "crash-frame-header-room", Cat({{0, 3, 5, 1, 0}, FrameHeaderOnly()}));
  Seed("records", "error-reply", Cat({{0, 3, 5, 1, 0}, Reply(ParamWriter().U32(0x70504).StrA("gone"), 2)}));
}

// One field description as a server sends it at the level (Long default values absent).
void Description(ParamWriter& ioOut, uint16_t inLevel, uint32_t inHandle, const std::string& inName,
                 uint32_t inType, uint16_t inID, bool inIsMethod = false) {
  ioOut.U32(inHandle).StrA(inName).U32(inType).Bool(false).U32(4).Bool(inIsMethod).Bool(false);
  ioOut.Bool(false).U16(inID).U64(0).Bool(false);
  if (inLevel >= 0x363) ioOut.Bool(false);        // no enum type name
  if (inLevel >= 0x371) ioOut.Bool(true).U32(1).U32(2);  // array parameters
  ioOut.Bool(false);                              // no default value
  if (inLevel >= 0x365) ioOut.StrA("");           // default expression
  if (inLevel >= 0x370) ioOut.U16(3).I32(-1);     // Property47, Property48
}

// The field-list reply (code 9) of a table of RecID, OID and a Long "a" (a method field when
// asked), with a record count.
Bytes TableFieldList(uint16_t inLevel, uint32_t inRecords, bool inMethodField = false) {
  ParamWriter p;
  p.U16(1).U16(2).U32(inRecords);
  Description(p, inLevel, 0x101, "RecID", 28, 1);
  Description(p, inLevel, 0x102, "OID", 29, 2);
  Description(p, inLevel, 0x103, "a", 8, 3, inMethodField);
  return Reply(p, 9, inLevel);
}

// A row reply (code 10) of n records of (RecID, OID, a) from record inFirst.
Bytes TableRows(uint32_t inFirst, uint32_t inCount) {
  ParamWriter p;
  p.Bool(true).U32(inCount);
  for (uint32_t r = inFirst; r < inFirst + inCount; ++r) {
    p.Bool(true).Bool(false).U32(r).Bool(true).Bool(false).U64(1000 + r);
    p.Bool(true).Bool(false).U32(r * 10);
  }
  return Reply(p, 10);
}

void TableSeeds() {
  // level (0 866, 1 867, 2 869, 3 880, 4 881, 5 887, 6 888), operation count, operations (0 add,
  // 1 update, 2 reload the list, 3 field order, 4 next, 5 previous, 6 first), then the frames
  for (uint8_t level = 0; level < 7; ++level) {
    static constexpr uint16_t kLevels[] = {0x362, 0x363, 0x365, 0x370, 0x371, 0x377, 0x378};
    Seed("table", "field-list-" + std::to_string(kLevels[level]),
         Cat({{level, 2, 4, 2}, TableFieldList(kLevels[level], 3), TableRows(1, 1), TableRows(2, 1),
              TableFieldList(kLevels[level], 3)}));
  }
  // AddRecord: the record id, then the read-back pairs (RecID, OID) and the end mark.
  ParamWriter added;
  added.U32(4).U32(1).Bool(true).Bool(false).U32(4).U32(2).Bool(true).Bool(false).U64(1004);
  added.U32(0xF7F7F7F7);
  Seed("table", "add-record", Cat({{6, 1, 0}, TableFieldList(0x378, 3), TableRows(1, 1), Reply(added)}));
  // Below 869 the read-back is one value per method field.
  ParamWriter addedOld;
  addedOld.U32(4).Bool(true).Bool(false).U32(44);
  Seed("table", "add-record-866",
       Cat({{0, 1, 0}, TableFieldList(0x362, 3, true), TableRows(1, 1), Reply(addedOld, 79, 0x362)}));
  ParamWriter updated;
  updated.U32(3).Bool(true).Bool(false).U32(31).U32(0xF7F7F7F7);
  Seed("table", "update-record", Cat({{6, 1, 1}, TableFieldList(0x378, 3), TableRows(1, 1), Reply(updated)}));
  ParamWriter outside;
  outside.U32(9).Bool(true).Bool(false).U32(1);
  Seed("table", "read-back-outside", Cat({{6, 1, 1}, TableFieldList(0x378, 3), TableRows(1, 1), Reply(outside)}));
  ParamWriter order;
  order.U16(1).StrA("a");
  Seed("table", "field-order", Cat({{6, 1, 3}, TableFieldList(0x378, 3), TableRows(1, 1), Reply(order)}));
  ParamWriter tooMany;
  tooMany.U16(0xFFFF).U16(2).U32(0);
  Seed("table", "field-count-too-large", Cat({{6, 0}, Reply(tooMany, 9)}));
  Seed("table", "first-fetch-error",
       Cat({{6, 1, 6}, TableFieldList(0x378, 2), Reply(ParamWriter().U32(0x70504).StrA("gone"), 2),
            TableRows(1, 1)}));
}

void OpeningSeeds() {
  using zel::fuzz::OpeningFor;
  Seed("opening", "level-888", OpeningFor(0x378));
  Seed("opening", "level-864", OpeningFor(0x360));
  Seed("opening", "level-768", OpeningFor(0x300));
  Bytes wide = ParamWriter().U32(0x64646464).U64(0x100000007).bytes();
  const Bytes level = peer::EncodePlain(ParamWriter(true).I16(0x378).ToFrame(0, 79), true);
  const Bytes login = peer::EncodePlain(ParamWriter(true).U16(0).ToFrame(0, 79), true);
  Seed("opening", "wide-handles", Cat({wide, level, login}));
  // Found by this target: the head of a frame of 0x0FFFFFF0 bytes as the level reply.
  Seed("opening", "crash-frame-header-room", Cat({zel::fuzz::Greeting(7), FrameHeaderOnly()}));
  Seed("opening", "refused", ParamWriter().U32(0xDDDDDDDD).bytes());
  // The level query refused: the version text is asked for instead.
  Seed("opening", "version-text",
       Cat({zel::fuzz::Greeting(7), Reply(ParamWriter().U32(0x5000).StrA("unknown"), 2),
            Reply(ParamWriter().StrA("3.6.0")), Reply(ParamWriter())}));
  Seed("opening", "login-refused",
       Cat({zel::fuzz::Greeting(7), Reply(ParamWriter().I16(0x378)),
            Reply(ParamWriter().U32(0x2C000), 2)}));
  Seed("opening", "compressed-login",
       Cat({zel::fuzz::Greeting(7), Reply(ParamWriter().I16(0x378)),
            peer::EncodeCompressed(ParamWriter().U16(0).ToFrame(0, 79), false)}));
}

void TextSeeds() {
  Seed("text", "utf8", Bytes{0, 32, 'a', 0xC5, 0x82, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80});
  Seed("text", "utf8-malformed", Bytes{0, 32, 'a', 0xC0, 0x80, 0xED, 0xA0, 0x80});
  Seed("text", "utf8-no-room", Bytes{0, 3, 'a', 'b', 'c', 'd'});
  Seed("text", "utf16-surrogates", Bytes{0, 32, 0xD8, 0x3D, 0xDE, 0x00, 0xDC, 0x00, 0x00, 'a'});
  // String operations: op, argument, operands.
  Seed("text", "strings", Bytes{1, /* append */ 0, 3, 0, 'a', 0, 'b', 0x01, 0x42,
                                /* char */ 1, 0, 0, 'c', /* insert */ 4, 1, 0, 'x', 0, 'y',
                                /* find */ 6, 0, 0, 'y', /* remove */ 5, 1, 2,
                                /* find text */ 8, 0, 0, 'b', 0x01, 0x42,
                                /* left */ 2, 2, /* right */ 3, 1, /* compare */ 9, 0,
                                /* buffer */ 10, 5, /* charAt */ 7, 3});
}

// The server administration's readers: choice, handle width, then the parameters.
void ServerSeeds() {
  Seed("server", "database-found", Cat({{0, 0}, ParamWriter().Bool(true).StrA("served").bytes()}));
  Seed("server", "database-absent", Cat({{0, 0}, ParamWriter().Bool(false).bytes()}));
  Seed("server", "client-32", Cat({{1, 0}, ParamWriter().U32(0x0A0B0C0D).bytes()}));
  Seed("server", "client-64", Cat({{1, 1}, ParamWriter(true).Id(0x0000000500000007).bytes()}));
  Seed("server", "record", Cat({{2, 0}, ParamWriter().Bool(true).StrA("entry").Bool(true).bytes()}));
  Seed("server", "record-short", Cat({{2, 0}, ParamWriter().Bool(true).U32(400).bytes()}));
}

// The SQLite readers: choice, u16 BLOB count, then the parameters. A column's four Strings are
// its name, its declared type, its origin and its database, in four lists.
void SqliteSeeds() {
  auto columns = [](ParamWriter& ioW) {
    ioW.U32(2).StrA("id").StrA("name").StrA("INTEGER").StrA("TEXT").StrA("t.id").StrA("t.name")
        .StrA("main").StrA("main");
  };
  auto rows = [](ParamWriter& ioW) {
    ioW.U32(2);
    ioW.U32(2).Bool(true).U32(zel::kTypeLong).U32(4).Bool(true).U16(0).Bool(false).U32(7);
    ioW.Bool(true).U32(zel::kTypeVarChar).U32(40).Bool(true).U16(0).Bool(false).StrA("seven");
    ioW.U32(1).Bool(true).U32(zel::kTypeLong).U32(4).Bool(true).U16(0).Bool(true);  // a short row
  };
  ParamWriter list;
  columns(list);
  Seed("sqlite", "column-lists", Cat({{0, 0, 0}, list.bytes()}));
  ParamWriter client;
  client.Id(0x720);
  columns(client);
  rows(client);
  Seed("sqlite", "client-cursor", Cat({{1, 0, 0}, client.bytes()}));
  ParamWriter server;
  server.Id(0x721);
  columns(server);
  Seed("sqlite", "server-cursor", Cat({{2, 0, 0}, server.bytes()}));
  ParamWriter execute;
  execute.U32(7).Id(0x722);
  columns(execute);
  rows(execute);
  execute.I64(0x0102030405060708).I64(42);  // row id, then affected records
  Seed("sqlite", "execute-flags-7", Cat({{3, 0, 0}, execute.bytes()}));
  Seed("sqlite", "execute-flags-6", Cat({{3, 0, 0}, ParamWriter().U32(6).I64(1).I64(2).bytes()}));
  Seed("sqlite", "blob-16", Cat({{4, 0, 16}, Bytes(16, 0xAB)}));
}

// Control bytes: link kind, key-value kind, the operations; then the replies in order.
void LinkSeeds() {
  const Bytes none = Reply(ParamWriter().Id(0));
  Seed("links", "plain-link-table-0", Cat({{1, 1, 1, 0}, none}));
  Seed("links", "object-pointer-link-name",
       Cat({{0, 1, 1, 4}, Reply(ParamWriter().Bool(true)), Reply(ParamWriter().StrA("link"))}));
  Seed("links", "store-by-kind-4", Cat({{1, 1, 1, 1}, Reply(ParamWriter().Id(0x90).I16(4))}));
  Seed("links", "store-of-kind-0", Cat({{1, 1, 1, 2}, Reply(ParamWriter().Id(0x91).I16(0))}));
  Seed("links", "row-set", Cat({{1, 1, 1, 3}, Reply(ParamWriter().Bool(true).U32(2).U32(3).U32(7))}));
  Seed("links", "diagnosis", Cat({{1, 1, 1, 5}, Reply(ParamWriter().Bool(false))}));
  Seed("links", "on-values-field-5", Cat({{3, 1, 1, 6}, Reply(ParamWriter().Id(0).U16(1))}));
  Seed("links", "u32-list", Cat({{1, 1, 1, 7}, Reply(ParamWriter().U32(2).U32(5).U32(9))}));
  Seed("links", "value",
       Cat({{1, 1, 1, 8}, Reply(ParamWriter().Raw(ValueForm(zel::kTypeLong, 4, {0, 0, 0, 42})))}));
  Seed("links", "owner-link-kind-3", Cat({{1, 5, 1, 9}, Reply(ParamWriter().Id(0x7B).I16(3))}));
  Seed("links", "store-diagnosis", Cat({{1, 1, 1, 9}, Reply(ParamWriter().Bool(true))}));
}

}  // namespace

// One local field description (a client-side cursor's: no handle) at the server version.
void CursorField(ParamWriter& ioOut, const char* inName, uint32_t inType, uint16_t inVersion) {
  ioOut.StrA(inName).U32(inType).Bool(true).U32(20).Bool(false).Bool(false).Bool(false);
  ioOut.U16(1).U64(20).Bool(inType == 19);
  if (inVersion >= 0x363) ioOut.Bool(false);  // no type name
  if (inVersion >= 0x371) ioOut.Bool(false);  // no array parameters
  ioOut.U8(0);                                // no default value
  if (inVersion >= 0x365) ioOut.StrA("");     // default expression
  if (inVersion >= 0x370) ioOut.U16(0);       // no Property47
}

// The client-side cursor's part of a select reply: control bytes (header level, server
// version), then counts, descriptions, records and the select String.
void CursorSeeds() {
  static constexpr uint16_t kVersions[] = {0x362, 0x363, 0x365, 0x370, 0x371, 0x378};
  for (uint8_t version = 0; version < 6; ++version) {
    for (uint8_t header : {0, 1, 3}) {
      ParamWriter part;
      part.U16(3).U32(2);
      CursorField(part, "n", 8, kVersions[version]);
      CursorField(part, "x", 13, kVersions[version]);
      CursorField(part, "s", 19, kVersions[version]);
      for (int32_t row = 1; row <= 2; ++row) {
        part.Bool(true).Bool(false).I32(row);
        part.Bool(true).Bool(true);  // a NULL Double
        part.Bool(true).Bool(false).StrA(row == 1 ? "one" : "two");
      }
      if (header != 0) part.StrA("SELECT n, x, s FROM t");
      Seed("cursor", "rows-" + std::to_string(kVersions[version]) + "-" + std::to_string(header),
           Cat({{header, version}, part.bytes()}));
    }
  }
  ParamWriter hostile;
  hostile.U16(3).U32(0xFFFFFFFF);
  CursorField(hostile, "n", 8, 0x362);
  Seed("cursor", "hostile-row-count", Cat({{0, 0}, hostile.bytes()}));
  ParamWriter empty;
  empty.U16(0).U32(5);
  Seed("cursor", "records-without-fields", Cat({{0, 0}, empty.bytes()}));
}

// A packed bitmap of inWidth x inHeight (40-byte header, bottom-up rows padded to 4 bytes) of
// inBits bits, with a grey colour table of 1 << inBits entries below 24 bits, and a gradient.
Bytes PictureBitmap(uint32_t inWidth, uint32_t inHeight, uint16_t inBits) {
  const uint32_t colours = inBits < 24 ? 1u << inBits : 0;
  const uint32_t stride = (inWidth * inBits + 31) / 32 * 4;
  Bytes dib(40 + 4 * colours + stride * inHeight, 0);
  auto le = [&dib](size_t inAt, uint32_t inValue, int inBytes) {
    for (int i = 0; i < inBytes; ++i) dib[inAt + i] = static_cast<uint8_t>(inValue >> (8 * i));
  };
  le(0, 40, 4);
  le(4, inWidth, 4);
  le(8, inHeight, 4);
  le(12, 1, 2);
  le(14, inBits, 2);
  le(20, stride * inHeight, 4);
  le(32, colours, 4);
  for (uint32_t i = 0; i < colours; ++i) le(40 + 4 * i, (i * 255 / (colours - 1)) * 0x010101, 4);
  for (size_t i = 40 + 4 * colours; i < dib.size(); ++i) dib[i] = static_cast<uint8_t>(i * 3);
  return dib;
}

// Control byte 0, then a picture of each form ConvertAny2DIB reads, made by the conversions
// themselves (and libpng for PNG); control byte 1, then bitmaps for the encoders.
void PictureSeeds() {
  const Bytes dib = PictureBitmap(9, 7, 24);
  const zel::DIBHandle block = zel::MemoryBlock::Copy(dib.data(), dib.size());
  Bytes bytes;
  uint32_t length = 0;
  if (zel::ConvertDIB2JPEG(block.get(), 75, bytes, length)) Seed("pictures", "jpeg", Cat({{0}, bytes}));
  if (zel::ConvertDIB2TIFF(block.get(), 75, bytes, length)) Seed("pictures", "tiff", Cat({{0}, bytes}));
  if (zel::ConvertDIB2PICT(block.get(), bytes, length)) {
    Seed("pictures", "pict", Cat({{0}, bytes}));
    Seed("pictures", "pict-file", Cat({{0}, Bytes(512, 0), bytes}));
  }
  Seed("pictures", "dib-24", Cat({{0}, dib}));
  Seed("pictures", "dib-8", Cat({{0}, PictureBitmap(9, 7, 8)}));
  Seed("pictures", "dib-4", Cat({{0}, PictureBitmap(9, 7, 4)}));
  Seed("pictures", "dib-1", Cat({{0}, PictureBitmap(9, 7, 1)}));
  Seed("pictures", "dib-32", Cat({{0}, PictureBitmap(9, 7, 32)}));
  // "BM", u32 file size, u32 0, u32 offset of the rows (after the 14 + 40 header bytes).
  const uint32_t bmpSize = static_cast<uint32_t>(14 + dib.size());
  Seed("pictures", "bmp",
       Cat({{0, 'B', 'M', uint8_t(bmpSize), uint8_t(bmpSize >> 8), 0, 0, 0, 0, 0, 0, 54, 0, 0, 0}, dib}));
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 9;
  image.height = 7;
  image.format = PNG_FORMAT_BGR;
  png_alloc_size_t size = 0;
  const uint8_t* rows = dib.data() + 40;
  const png_int_32 stride = -static_cast<png_int_32>((9 * 24 + 31) / 32 * 4);
  if (png_image_write_to_memory(&image, nullptr, &size, 0, rows, stride, nullptr)) {
    Bytes png(size);
    if (png_image_write_to_memory(&image, png.data(), &size, 0, rows, stride, nullptr))
      Seed("pictures", "png", Cat({{0}, png}));
  }
  // A 43-byte header of 32 bits with bit masks, in 51 bytes: the masks were read at 40 to 51,
  // past the end, as a later header holds them.
  Seed("pictures", "crash-masks-past-header",
       Bytes{0, 0x2B, 0, 0, 0, 9, 0, 0, 0, 3, 0, 0, 0, 1, 0xE8, 0x20,
             0, 3, 0, 0, 0, 0xFC, 0, 0, 0xFF, 0xFF, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
             0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF,
             0xFF, 0xFF, 0xFF, 1});
  Seed("pictures", "encoders-24", Cat({{1}, dib}));
  Seed("pictures", "encoders-8", Cat({{1}, PictureBitmap(9, 7, 8)}));
  Seed("pictures", "encoders-32", Cat({{1}, PictureBitmap(9, 7, 32)}));
}

// The SQL select and query replies: control bytes (reader, header level, server version,
// location), then the reply. The registry holds the database asked under 1, a second SQL
// database under 3 and a cursor under 2.
void SqlSeeds() {
  static constexpr uint16_t kLevels[] = {0x351, 0x352, 0x360, 0x361, 0x362, 0x366, 0x369, 0x378};
  // One Long field and two records, described at the server version; from level 864 the
  // select String closes them.
  auto contents = [](ParamWriter& ioOut, uint16_t inLevel, uint16_t inServer) {
    ioOut.U16(1).U32(2);
    CursorField(ioOut, "n", 8, inServer);
    ioOut.Bool(true).Bool(false).I32(1).Bool(true).Bool(false).I32(2);
    if (inLevel >= 0x360) ioOut.StrA("SELECT n FROM t");
  };
  auto select = [&](ParamWriter& ioOut, uint8_t inLevel, bool inClient, uint32_t inOwner,
                    uint16_t inServer = 0x378) {
    ioOut.Bool(true);
    if (kLevels[inLevel] >= 0x366) ioOut.Id(inOwner);
    if (inClient) {
      contents(ioOut, kLevels[inLevel], inServer);
    } else {
      ioOut.Id(2);
    }
  };
  for (uint8_t level = 0; level < 8; ++level) {
    const std::string at = std::to_string(kLevels[level]);
    ParamWriter client;
    select(client, level, true, 3);
    Seed("sql", "select-client-" + at, Cat({{0, level, 2, 0}, client.bytes()}));
    ParamWriter server;
    select(server, level, false, 0);
    Seed("sql", "select-registered-" + at, Cat({{0, level, 2, 1}, server.bytes()}));
    // Bits 0x0F at server version 867: a cursor, a bool, a u32, a String; then the tail.
    ParamWriter query;
    query.U32(0x0F).U16(0x0102);
    select(query, level, true, 1, 0x363);
    query.Bool(true).U32(77).StrA("done");
    if (kLevels[level] >= 0x352) {
      query.Bool(true).Char16(u'.').Char16(u':').I16(2).U16(0).U16(30).I32(32).U32(1900).U32(2000);
    }
    if (kLevels[level] >= 0x361) query.U16(0x7).U32(1).StrA("w").U32(0).U32(2).StrA("o").StrA("p");
    if (kLevels[level] >= 0x362) query.U32(0x01020304);
    Seed("sql", "query-bits-" + at, Cat({{1, level, 1, 0}, query.bytes()}));
  }
  // Kind 3 from a server of version 866, at level 888.
  Seed("sql", "query-kind-3",
       Cat({{1, 7, 0, 0}, ParamWriter().U32(3).U16(0).U32(5).Bool(false).U16(0).U32(9).bytes()}));
  Seed("sql", "query-hostile-warnings",
       Cat({{1, 7, 1, 0}, ParamWriter().U32(0).U16(0).Bool(false).U16(1).U32(0x40000000).bytes()}));
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  gCorpus = argv[1];
  FrameSeeds();
  CompoundSeeds();
  ValueSeeds();
  FieldSeeds();
  TransferSeeds();
  RecordSeeds();
  OpeningSeeds();
  TextSeeds();
  SqliteSeeds();
  ServerSeeds();
  TableSeeds();
  CursorSeeds();
  SqlSeeds();
  PictureSeeds();
  LinkSeeds();
  return 0;
}
