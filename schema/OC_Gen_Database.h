// zel::OC_Gen_Database: the generated stub of zel::I_Database, one line per slot, each remote
// slot one call to the database's handle. The slots answered here take and pass the
// connection lock, give their default and let go of the counted arguments; the hand-written
// database sends the requests of several of them itself.
#pragma once

#include <cstdint>

#include "platform/schema/I_Database.h"
#include "platform/schema/I_Table.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/LocalBodies.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"
#include "schema/LocationCalls.h"
#include "schema/OC_IndexStyle.h"
#include "schema/SchemaMakers.h"
#include "schema/TableMaker.h"
#include "fields/TypeMaker.h"

namespace zel {

// Turns the calls of the database interface into requests to one database handle, and gives a
// fixed answer for the slots it does not send. A remote slot hands Call the interface member it
// stands for, a method id and its arguments; an optional template argument such as
// Object<MakeTableProxy> says how the reply becomes the result. The other slots go through Passed
// or local::PassConnectionLock. The class has no data members of its own: handle and connection
// come from OC_Connectable_Imp, while the caches, the opened flag and the date/time record belong
// to OC_Database_imp, whose overrides replace many of these bodies.
class OC_Gen_Database : public I_Database, public OC_Connectable_Imp {
 public:
  // The ids of slots 62 to 64, 80 to 83, 93, 94 and 98 to 100 are sent by the hand-written
  // database only.
  static constexpr uint32_t kGetProperty5 = 0xD68B5FFD;
  // Reading and writing a property are two remote methods with unrelated ids, here slots 5 and 6.
  // Call is given the id and not the slot number, so exchanging two ids with matching signatures
  // would compile and reach the wrong method.
  static constexpr uint32_t kPutProperty5 = 0x53F2685D;
  // Slot 7 has no writing counterpart; the next slot is already the first of the counts.
  static constexpr uint32_t kGetProperty7 = 0xFB413628;
  static constexpr uint32_t kGetIndexStyleCount = 0xD93817BE;
  static constexpr uint32_t kGetKeyValueCount = 0xD38FC439;
  static constexpr uint32_t kGetLinkCount = 0xC0AF978D;
  static constexpr uint32_t kGetTableCount = 0xEA79B07C;
  static constexpr uint32_t kGetTypeCount = 0x6482A7A9;
  static constexpr uint32_t kGetProperty13 = 0x928230C1;
  static constexpr uint32_t kPutProperty13 = 0x050289FF;
  static constexpr uint32_t kGetDateFormat = 0xB97610DC;
  static constexpr uint32_t kPutDateFormat = 0x07B25555;
  static constexpr uint32_t kGetDateSeparator = 0x5AEEB563;
  static constexpr uint32_t kPutDateSeparator = 0x422B0106;
  static constexpr uint32_t kGetTimeSeparator = 0x245C5B17;
  static constexpr uint32_t kPutTimeSeparator = 0xF98B7319;
  static constexpr uint32_t kGetCenturyBound = 0x5D530F0C;
  static constexpr uint32_t kPutCenturyBound = 0x69E2A2D9;
  static constexpr uint32_t kGetCenturyAboveBound = 0xC7C23423;
  static constexpr uint32_t kPutCenturyAboveBound = 0x707BBBE2;
  static constexpr uint32_t kGetCenturyBelowBound = 0x0DF24752;
  static constexpr uint32_t kPutCenturyBelowBound = 0xEE6744C4;
  static constexpr uint32_t kGetProperty28 = 0x413F05A8;
  static constexpr uint32_t kPutProperty28 = 0x8F2806D4;
  static constexpr uint32_t kGetExists = 0xAF4962F3;
  static constexpr uint32_t kGetIsOpen = 0x063D5E16;
  static constexpr uint32_t kGetIsReadOnly = 0xC4F77502;
  static constexpr uint32_t kPutIsReadOnly = 0x19322310;
  static constexpr uint32_t kGetIsRemote = 0x7FBAB33B;
  static constexpr uint32_t kGetLocation = 0x34EF5561;
  static constexpr uint32_t kPutLocation = 0xB91014B9;
  static constexpr uint32_t kGetProperty37 = 0x8BA20D14;
  static constexpr uint32_t kPutProperty37 = 0x004A83AC;
  static constexpr uint32_t kGetProperty39 = 0xF0A164B7;
  static constexpr uint32_t kGetProperty42 = 0xA6806AC2;
  static constexpr uint32_t kPutProperty42 = 0x1DFBEDF1;
  static constexpr uint32_t kGetSize = 0xA7E6AE98;
  static constexpr uint32_t kGetProperty45 = 0x8C20291C;
  static constexpr uint32_t kPutProperty45 = 0xA8EB4A67;
  static constexpr uint32_t kGetProperty47 = 0xC2C6E7E4;
  static constexpr uint32_t kPutProperty47 = 0x94D6413C;
  static constexpr uint32_t kMethod49 = 0x9817CF93;
  static constexpr uint32_t kCreate = 0xC6C0925B;
  static constexpr uint32_t kOpen = 0xBD796F13;
  static constexpr uint32_t kClose = 0x583E9091;
  static constexpr uint32_t kFlush = 0xFAB1E55E;
  static constexpr uint32_t kThrowOut = 0x827347A4;
  static constexpr uint32_t kMethod55 = 0x9DEE4E51;
  static constexpr uint32_t kMethod56 = 0x7992099B;
  static constexpr uint32_t kMethod57 = 0x668C5614;
  static constexpr uint32_t kGetProperty58 = 0xF289EDA3;
  // Overloads share a C++ name but not an id: get_IndexStyle by name and by index are two methods
  // to Call, so each overload needs its own constant and its own row in kMethods.
  static constexpr uint32_t kGetIndexStyleByName = 0x68660E3D;
  static constexpr uint32_t kGetIndexStyleByIndex = 0xEFBF6469;
  static constexpr uint32_t kGetKeyValueByName = 0xB1B16537;
  static constexpr uint32_t kGetKeyValueByIndex = 0x8D421FD7;
  // An id lookup is a third method beside name and index. Links, tables and types have the same
  // trio, while index styles have no lookup by id.
  static constexpr uint32_t kGetKeyValueByID = 0x907F08B6;
  static constexpr uint32_t kGetLinkByName = 0x499EBFA6;
  static constexpr uint32_t kGetLinkByIndex = 0xD61A2368;
  static constexpr uint32_t kGetLinkByID = 0x47618DFB;
  static constexpr uint32_t kGetTableByName = 0x6185891F;
  static constexpr uint32_t kGetTableByIndex = 0x0B078C46;
  static constexpr uint32_t kGetTableByID = 0xAF39C577;
  static constexpr uint32_t kGetTypeByName = 0x768AF9AB;
  static constexpr uint32_t kGetTypeByIndex = 0xE87F325F;
  static constexpr uint32_t kGetTypeByID = 0xDB30BC43;
  static constexpr uint32_t kCreateIndexStyle = 0x10C2E297;
  static constexpr uint32_t kDropIndexStyle = 0x1A16DAB3;
  // The three ids follow the three CreateKeyValue overloads: a number alone, text and a number, a
  // list of numbers and a number. They belong to slots 80, 81 and 82 in that order.
  static constexpr uint32_t kCreateKeyValue = 0x777543EA;
  static constexpr uint32_t kCreateKeyValueWithText = 0x9E62CD82;
  static constexpr uint32_t kCreateKeyValueWithNumbers = 0xF4B13F97;
  static constexpr uint32_t kDropKeyValue = 0x43C74522;
  static constexpr uint32_t kCreateLink = 0xCEEEF55F;
  static constexpr uint32_t kDropLink = 0x403EED11;
  static constexpr uint32_t kCreateTable = 0x164583E9;
  static constexpr uint32_t kDropTable = 0x9A4BB06A;
  static constexpr uint32_t kCreateType = 0xC87D1210;
  static constexpr uint32_t kDropType = 0x1C44DB76;
  static constexpr uint32_t kMethod91 = 0x0F0848D3;
  static constexpr uint32_t kMethod92 = 0x50E90F64;
  static constexpr uint32_t kDiagnose = 0x43D5764B;
  static constexpr uint32_t kDiagnoseToStream = 0x7D98FF85;
  static constexpr uint32_t kMethod95 = 0x853FD2E1;
  static constexpr uint32_t kMethod96 = 0xB007D263;
  static constexpr uint32_t kMethod97 = 0x3AB96948;
  static constexpr uint32_t kDump = 0xF7009DF9;
  static constexpr uint32_t kLoadDumpWithResult = 0xCAC15456;
  static constexpr uint32_t kLoadDump = 0xE6C574B5;
  // The last slot of the interface. OC_Database_imp numbers its own virtual methods from 102, so a
  // slot added after this one would move all of those.
  static constexpr uint32_t kGetProperty101 = 0x8862463F;
  // Every slot after I_Unknown's, in slot order.
  static constexpr MethodSlot kMethods[] = {
      {4, kAnsweredLocally}, {5, kGetProperty5}, {6, kPutProperty5}, {7, kGetProperty7},
      {8, kGetIndexStyleCount}, {9, kGetKeyValueCount}, {10, kGetLinkCount}, {11, kGetTableCount},
      {12, kGetTypeCount}, {13, kGetProperty13}, {14, kPutProperty13}, {15, kGetDateFormat},
      {16, kPutDateFormat}, {17, kGetDateSeparator}, {18, kPutDateSeparator},
      {19, kGetTimeSeparator}, {20, kPutTimeSeparator}, {21, kGetCenturyBound},
      {22, kPutCenturyBound}, {23, kGetCenturyAboveBound}, {24, kPutCenturyAboveBound},
      {25, kGetCenturyBelowBound}, {26, kPutCenturyBelowBound}, {27, kAnsweredLocally},
      {28, kGetProperty28}, {29, kPutProperty28}, {30, kGetExists}, {31, kGetIsOpen},
      {32, kGetIsReadOnly}, {33, kPutIsReadOnly}, {34, kGetIsRemote}, {35, kGetLocation},
      {36, kPutLocation}, {37, kGetProperty37}, {38, kPutProperty37}, {39, kGetProperty39},
      {40, kAnsweredLocally}, {41, kAnsweredLocally}, {42, kGetProperty42}, {43, kPutProperty42},
      {44, kGetSize}, {45, kGetProperty45}, {46, kPutProperty45}, {47, kGetProperty47},
      {48, kPutProperty47}, {49, kMethod49}, {50, kCreate}, {51, kOpen}, {52, kClose}, {53, kFlush},
      {54, kThrowOut}, {55, kMethod55}, {56, kMethod56}, {57, kMethod57}, {58, kGetProperty58},
      {59, kGetIndexStyleByName}, {60, kGetIndexStyleByIndex}, {61, kAnsweredLocally},
      {62, kGetKeyValueByName}, {63, kGetKeyValueByIndex}, {64, kGetKeyValueByID},
      {65, kAnsweredLocally}, {66, kGetLinkByName}, {67, kGetLinkByIndex}, {68, kGetLinkByID},
      {69, kAnsweredLocally}, {70, kGetTableByName}, {71, kGetTableByIndex}, {72, kGetTableByID},
      {73, kAnsweredLocally}, {74, kGetTypeByName}, {75, kGetTypeByIndex}, {76, kGetTypeByID},
      {77, kAnsweredLocally}, {78, kCreateIndexStyle}, {79, kDropIndexStyle}, {80, kCreateKeyValue},
      {81, kCreateKeyValueWithText}, {82, kCreateKeyValueWithNumbers}, {83, kDropKeyValue},
      {84, kCreateLink}, {85, kDropLink}, {86, kCreateTable}, {87, kDropTable}, {88, kCreateType},
      {89, kDropType}, {90, kAnsweredLocally}, {91, kMethod91}, {92, kMethod92}, {93, kDiagnose},
      {94, kDiagnoseToStream}, {95, kMethod95}, {96, kMethod96}, {97, kMethod97}, {98, kDump},
      {99, kLoadDumpWithResult}, {100, kLoadDump}, {101, kGetProperty101},
  };

  // Answers 0 without a request, and OC_Database_imp does not override it, so the 0 tells nothing
  // about the server's database.
  uint32_t get_Property4() override { return Passed(local::Zero<uint32_t>()); }             // 4
  uint16_t get_Property5() override { return Call<&I::get_Property5>(this, kGetProperty5); }  // 5
  void put_Property5(uint16_t inValue) override {                                            // 6
    Call<&I::put_Property5>(this, kPutProperty5, inValue);
  }
  uint32_t get_Property7() override { return Call<&I::get_Property7>(this, kGetProperty7); }  // 7
  uint32_t get_IndexStyleCount() override {                                                  // 8
    return Call<&I::get_IndexStyleCount>(this, kGetIndexStyleCount);
  }
  uint32_t get_KeyValueCount() override {                                                    // 9
    return Call<&I::get_KeyValueCount>(this, kGetKeyValueCount);
  }
  uint32_t get_LinkCount() override { return Call<&I::get_LinkCount>(this, kGetLinkCount); }  // 10
  // The count and a lookup by index are separate requests. Another client can create or drop a
  // table between them, so a loop from 0 to the count may meet an index that is no longer there,
  // or miss a new table.
  uint32_t get_TableCount() override { return Call<&I::get_TableCount>(this, kGetTableCount); }  // 11
  uint32_t get_TypeCount() override { return Call<&I::get_TypeCount>(this, kGetTypeCount); }  // 12
  char16_t get_Property13() override { return Call<&I::get_Property13>(this, kGetProperty13); }  // 13
  void put_Property13(char16_t inValue) override {                                           // 14
    Call<&I::put_Property13>(this, kPutProperty13, inValue);
  }
  int16_t get_DateFormat() override { return Call<&I::get_DateFormat>(this, kGetDateFormat); }  // 15
  // The parameter is a signed 16 bit number, so the conversion happens at the caller: 40000
  // arrives here as 40000 - 65536 = -25536. This body only sends the value; keeping it in the
  // local record is the override's work.
  void put_DateFormat(int16_t inFormat) override {                                           // 16
    Call<&I::put_DateFormat>(this, kPutDateFormat, inFormat);
  }
  char16_t get_DateSeparator() override {                                                    // 17
    return Call<&I::get_DateSeparator>(this, kGetDateSeparator);
  }
  // One char16_t is one UTF-16 unit, so a separator that needs a surrogate pair cannot be passed.
  void put_DateSeparator(char16_t inSeparator) override {                                    // 18
    Call<&I::put_DateSeparator>(this, kPutDateSeparator, inSeparator);
  }
  char16_t get_TimeSeparator() override {                                                    // 19
    return Call<&I::get_TimeSeparator>(this, kGetTimeSeparator);
  }
  void put_TimeSeparator(char16_t inSeparator) override {                                    // 20
    Call<&I::put_TimeSeparator>(this, kPutTimeSeparator, inSeparator);
  }
  uint16_t get_CenturyBound() override {                                                     // 21
    return Call<&I::get_CenturyBound>(this, kGetCenturyBound);
  }
  // The bound and the two centuries are set by three separate requests. Changing all of them is
  // not one step: if the second fails, the server already has the first, and another thread may
  // read a mixture in between.
  void put_CenturyBound(uint16_t inBound) override {                                         // 22
    Call<&I::put_CenturyBound>(this, kPutCenturyBound, inBound);
  }
  uint32_t get_CenturyAboveBound() override {                                                // 23
    return Call<&I::get_CenturyAboveBound>(this, kGetCenturyAboveBound);
  }
  void put_CenturyAboveBound(uint32_t inCentury) override {                                  // 24
    Call<&I::put_CenturyAboveBound>(this, kPutCenturyAboveBound, inCentury);
  }
  uint32_t get_CenturyBelowBound() override {                                                // 25
    return Call<&I::get_CenturyBelowBound>(this, kGetCenturyBelowBound);
  }
  void put_CenturyBelowBound(uint32_t inCentury) override {                                  // 26
    Call<&I::put_CenturyBelowBound>(this, kPutCenturyBelowBound, inCentury);
  }
  // The stub has no format record to point at, so it gives null; OC_Database_imp returns the
  // address of its own. The template argument is written out so that T is DTFormat* and not the
  // type of nullptr.
  DTFormat* get_DTFormat() override { return Passed<DTFormat*>(nullptr); }                   // 27
  bool get_Property28() override { return Call<&I::get_Property28>(this, kGetProperty28); }  // 28
  void put_Property28(bool inValue) override {                                               // 29
    Call<&I::put_Property28>(this, kPutProperty28, inValue);
  }
  bool get_Exists() override { return Call<&I::get_Exists>(this, kGetExists); }              // 30
  // This is the server's view. The override in OC_Database_imp pings and then reports whether its
  // own proxy opened or created the database, so the two answers need not agree, for instance when
  // another client did the opening.
  bool get_IsOpen() override { return Call<&I::get_IsOpen>(this, kGetIsOpen); }              // 31
  bool get_IsReadOnly() override { return Call<&I::get_IsReadOnly>(this, kGetIsReadOnly); }  // 32
  void put_IsReadOnly(bool inReadOnly) override {                                            // 33
    Call<&I::put_IsReadOnly>(this, kPutIsReadOnly, inReadOnly);
  }
  bool get_IsRemote() override { return Call<&I::get_IsRemote>(this, kGetIsRemote); }        // 34
  // LocationFromPath turns the reply into a location object, the reverse of arg::LocationPath in
  // the setter below. A location is thus not handled like a table or a link, which go through
  // Object and arg::Proxy.
  smart_ptr<I_Location> get_Location() override {                                            // 35
    return Call<&I::get_Location, LocationFromPath>(this, kGetLocation);
  }
  void put_Location(smart_ptr<I_Location> inLocation) override {                             // 36
    Call<&I::put_Location>(this, kPutLocation, arg::LocationPath(inLocation));
  }
  int16_t get_Property37() override { return Call<&I::get_Property37>(this, kGetProperty37); }  // 37
  void put_Property37(int16_t inValue) override {                                            // 38
    Call<&I::put_Property37>(this, kPutProperty37, inValue);
  }
  // The only slot here that returns a reference. The caller gets no string of its own, so one that
  // needs the text for longer should copy it.
  const String& get_Property39() override { return Call<&I::get_Property39>(this, kGetProperty39); }  // 39
  // Slots 40 and 41 are marked as answered locally in kMethods and OC_Database_imp leaves them
  // alone. A caller has to expect null from the first and no effect from the second.
  smart_ptr<I_Unknown> Method40() override { return Passed(local::Null<I_Unknown>()); }     // 40
  void Method41(smart_ptr<I_Unknown>) override { local::PassConnectionLock(this); }         // 41
  uint32_t get_Property42() override { return Call<&I::get_Property42>(this, kGetProperty42); }  // 42
  void put_Property42(uint32_t inValue) override {                                           // 43
    Call<&I::put_Property42>(this, kPutProperty42, inValue);
  }
  uint64_t get_Size() override { return Call<&I::get_Size>(this, kGetSize); }                // 44
  bool get_Property45() override { return Call<&I::get_Property45>(this, kGetProperty45); }  // 45
  void put_Property45(bool inValue) override {                                               // 46
    Call<&I::put_Property45>(this, kPutProperty45, inValue);
  }
  bool get_Property47() override { return Call<&I::get_Property47>(this, kGetProperty47); }  // 47
  void put_Property47(bool inValue) override {                                               // 48
    Call<&I::put_Property47>(this, kPutProperty47, inValue);
  }
  bool Method49() override { return Call<&I::Method49>(this, kMethod49); }                   // 49
  // Sends the request and touches nothing else on the client. The opened flag and the reload of
  // the cached tables are added by OC_Database_imp, so code that reached this body directly would
  // leave both as they were.
  void Create() override { Call<&I::Create>(this, kCreate); }                                // 50
  void Open() override { Call<&I::Open>(this, kOpen); }                                      // 51
  // Sends the close without a condition. The test that this proxy opened or created the database,
  // and the clearing of the flag, are in the override; calling past it would close the database
  // and leave the flag set.
  void Close() override { Call<&I::Close>(this, kClose); }                                   // 52
  // Not overridden in OC_Database_imp, so the request goes out whatever the opened flag says.
  void Flush() override { Call<&I::Flush>(this, kFlush); }                                   // 53
  void ThrowOut() override { Call<&I::ThrowOut>(this, kThrowOut); }                          // 54
  // The reply carries the file's contents, written into the location.
  void Method55(smart_ptr<I_Location> inLocation, bool inFlag) override {                    // 55
    // CallReadingFile takes the place of Call because the location is where the reply is put, not
    // something to send as a path. That is also why inLocation is passed on without an
    // arg::LocationPath around it.
    CallReadingFile<&I::Method55>(this, kMethod55, inLocation, inFlag);
  }
  void Method56(smart_ptr<I_Database> inDatabase, bool inFlag) override {                    // 56
    // The text repeats the parameter's name and nothing checks that the two agree, so a renamed
    // parameter needs its text changed too. The same holds for the Drop slots below.
    Call<&I::Method56>(this, kMethod56, arg::Proxy(inDatabase, "inDatabase"), inFlag);
  }
  uint32_t Method57(bool inFlag) override { return Call<&I::Method57>(this, kMethod57, inFlag); }  // 57
  // Takes the same kind of argument and gives the same kind of result as get_IndexStyle by index,
  // but under another id. The number here should not be taken for an index. The name is not
  // overloaded, so the plain member pointer is enough.
  smart_ptr<I_IndexStyle> get_Property58(uint32_t inValue) override {                        // 58
    return Call<&I::get_Property58, Object<MakeIndexStyleProxy>>(this, kGetProperty58, inValue);
  }
  smart_ptr<I_IndexStyle> get_IndexStyle(const String& inName) override {                    // 59
    // &I::get_IndexStyle names two members, and a template argument cannot choose between them by
    // itself. Overload<const String&> picks the one that takes a name; the slot below picks the
    // other with uint32_t. Every overloaded name sent from this class needs this.
    return Call<Overload<const String&>(&I::get_IndexStyle), Object<MakeIndexStyleProxy>>(
        this, kGetIndexStyleByName, inName);
  }
  smart_ptr<I_IndexStyle> get_IndexStyle(uint32_t inIndex) override {                        // 60
    return Call<Overload<uint32_t>(&I::get_IndexStyle), Object<MakeIndexStyleProxy>>(
        this, kGetIndexStyleByIndex, inIndex);
  }
  // Gives an empty list, not null, so that code walking the result needs no special case. An empty
  // list from this body does not mean that the server has no index styles; the full list is the
  // override's answer.
  smart_ptr<ArrayOfSmartPtrs<I_IndexStyle>> get_IndexStyles() override {                     // 61
    return Passed(local::EmptyList<ArrayOfSmartPtrs<I_IndexStyle>>());
  }
  // Null here means only that the stub did not ask. The key-value lookups are sent by
  // OC_Database_imp, because the kind of proxy depends on what follows the handle in the reply,
  // which a single maker as used for links or tables does not cover.
  smart_ptr<I_KeyValue> get_KeyValue(const String&) override {                               // 62
    return Passed(local::Null<I_KeyValue>());
  }
  smart_ptr<I_KeyValue> get_KeyValue(uint32_t) override { return Passed(local::Null<I_KeyValue>()); }  // 63
  smart_ptr<I_KeyValue> GetKeyValueByID(int32_t) override {                                  // 64
    return Passed(local::Null<I_KeyValue>());
  }
  smart_ptr<ArrayOfSmartPtrs<I_KeyValue>> get_KeyValues() override {                         // 65
    return Passed(local::EmptyList<ArrayOfSmartPtrs<I_KeyValue>>());
  }
  smart_ptr<I_Link> get_Link(const String& inName) override {                               // 66
    return Call<Overload<const String&>(&I::get_Link), Object<MakeLinkProxy>>(
        this, kGetLinkByName, inName);
  }
  smart_ptr<I_Link> get_Link(uint32_t inIndex) override {                                    // 67
    return Call<Overload<uint32_t>(&I::get_Link), Object<MakeLinkProxy>>(this, kGetLinkByIndex,
                                                                          inIndex);
  }
  // The id is a signed number while the index in the slot above is unsigned. They are different
  // keys: the link at index 3 need not have id 3. Object fits a lookup because the link may
  // already have a proxy on this client, which a link just created cannot.
  smart_ptr<I_Link> GetLinkByID(int32_t inID) override {                                     // 68
    return Call<&I::GetLinkByID, Object<MakeLinkProxy>>(this, kGetLinkByID, inID);
  }
  smart_ptr<ArrayOfSmartPtrs<I_Link>> get_Links() override {                                 // 69
    return Passed(local::EmptyList<ArrayOfSmartPtrs<I_Link>>());
  }
  smart_ptr<I_Table> get_Table(const String& inName) override {                              // 70
    return Call<Overload<const String&>(&I::get_Table), Object<MakeTableProxy>>(
        this, kGetTableByName, inName);
  }
  // Call it with an unsigned value. On an OC_Database_imp, get_Table(0) does not compile: 0
  // converts equally well to uint32_t and to the null pointers of the two zero-terminated
  // overloads added there. get_Table(0u) matches this one exactly.
  smart_ptr<I_Table> get_Table(uint32_t inIndex) override {                                  // 71
    return Call<Overload<uint32_t>(&I::get_Table), Object<MakeTableProxy>>(
        this, kGetTableByIndex, inIndex);
  }
  smart_ptr<I_Table> GetTableByID(int32_t inID) override {                                   // 72
    return Call<&I::GetTableByID, Object<MakeTableProxy>>(this, kGetTableByID, inID);
  }
  smart_ptr<ArrayOfSmartPtrs<I_Table>> get_Tables() override {                               // 73
    return Passed(local::EmptyList<ArrayOfSmartPtrs<I_Table>>());
  }
  smart_ptr<I_Type> get_Type(const String& inName) override {                               // 74
    return Call<Overload<const String&>(&I::get_Type), Object<MakeTypeProxy>>(
        this, kGetTypeByName, inName);
  }
  smart_ptr<I_Type> get_Type(uint32_t inIndex) override {                                    // 75
    return Call<Overload<uint32_t>(&I::get_Type), Object<MakeTypeProxy>>(this, kGetTypeByIndex,
                                                                         inIndex);
  }
  // OC_Database_imp overrides the lookups by name and by index but not this one, so this body is
  // what runs there. A change to how types are listed in its cache has to take this slot into
  // account.
  smart_ptr<I_Type> GetTypeByID(int32_t inID) override {                                     // 76
    return Call<&I::GetTypeByID, Object<MakeTypeProxy>>(this, kGetTypeByID, inID);
  }
  smart_ptr<ArrayOfSmartPtrs<I_Type>> get_Types() override {                                 // 77
    return Passed(local::EmptyList<ArrayOfSmartPtrs<I_Type>>());
  }
  // Uses NewObject where the lookups use Object, since the handle in the reply belongs to an
  // object that did not exist before the call.
  smart_ptr<I_IndexStyle> CreateIndexStyle(const String& inName, bool inFlag) override {     // 78
    return Call<&I::CreateIndexStyle, NewObject<MakeIndexStyleProxy>>(this, kCreateIndexStyle,
                                                                      inName, inFlag);
  }
  void DropIndexStyle(smart_ptr<I_IndexStyle> inStyle) override {                            // 79
    Call<&I::DropIndexStyle>(this, kDropIndexStyle, arg::Proxy(inStyle, "inStyle"));
  }
  // A derived class that overrides one CreateKeyValue must declare all three. Otherwise the
  // declared one hides the others, and a call through the derived type no longer finds them,
  // although they still work through the interface.
  smart_ptr<I_KeyValue> CreateKeyValue(const String&, uint64_t) override {                   // 80
    return Passed(local::Null<I_KeyValue>());
  }
  smart_ptr<I_KeyValue> CreateKeyValue(const String&, const String&, uint64_t) override {    // 81
    return Passed(local::Null<I_KeyValue>());
  }
  smart_ptr<I_KeyValue> CreateKeyValue(const String&, smart_ptr<ArrayOfSimples<uint32_t>>,  // 82
                                       uint64_t) override {
    return Passed(local::Null<I_KeyValue>());
  }
  void DropKeyValue(smart_ptr<I_KeyValue>) override { local::PassConnectionLock(this); }    // 83
  // A new proxy for every creation, whatever the registry holds.
  smart_ptr<I_Link> CreateLink(const String& inName, int16_t inKind,                        // 84
                               smart_ptr<I_PropertyContainer> inProperties, bool inFirst,
                               bool inSecond) override {
    // The property container goes through WritePropertyContainer, so its contents are written into
    // the request and it needs no handle of its own. The arguments are written in the order given
    // here, which has to stay the order of the interface's parameters.
    return Call<&I::CreateLink, NewObject<MakeLinkProxy>>(
        this, kCreateLink, inName, inKind, arg::Write<WritePropertyContainer>(inProperties),
        inFirst, inSecond);
  }
  // The pointer is taken by value, so the link's proxy stays referenced until the call is over,
  // even if the caller's was the last other reference. Taking the link out of the client's cache
  // is left to the override.
  void DropLink(smart_ptr<I_Link> inLink) override {                                         // 85
    Call<&I::DropLink>(this, kDropLink, arg::Proxy(inLink, "inLink"));
  }
  // OC_Database_imp calls these parameters inKind, inStorage and inValue. Overriding goes by type
  // alone, so the names may differ, but the two int16_t values are easy to exchange without an
  // error from the compiler. CreateTable needs no Overload: its zero-terminated forms are declared
  // in OC_Database_imp and not in the interface.
  smart_ptr<I_Table> CreateTable(const String& inName, int16_t inFirst, int16_t inSecond,    // 86
                                 uint32_t inFlags) override {
    return Call<&I::CreateTable, NewObject<MakeTableProxy>>(this, kCreateTable, inName, inFirst,
                                                            inSecond, inFlags);
  }
  void DropTable(smart_ptr<I_Table> inTable) override {                                      // 87
    Call<&I::DropTable>(this, kDropTable, arg::Proxy(inTable, "inTable"));
  }
  smart_ptr<I_Type> CreateType(const String& inName, uint32_t inKind) override {             // 88
    return Call<&I::CreateType, NewObject<MakeTypeProxy>>(this, kCreateType, inName, inKind);
  }
  void DropType(smart_ptr<I_Type> inType) override {                                         // 89
    Call<&I::DropType>(this, kDropType, arg::Proxy(inType, "inType"));
  }
  // Slot 90 has no method id, so unlike the key-value slots it gives an override nothing to send.
  // The value has to be made on the client, and the stub, which cannot make one, returns null.
  smart_ptr<I_Value> CreateValue(uint32_t, uint16_t, void*) override {                       // 90
    return Passed(local::Null<I_Value>());
  }
  void Method91() override { Call<&I::Method91>(this, kMethod91); }                          // 91
  void Method92() override { Call<&I::Method92>(this, kMethod92); }                          // 92
  // False without looking at the location. It is not a finding about the database; the two
  // Diagnose requests are sent by OC_Database_imp, one id for a location and one for a stream.
  bool Diagnose(smart_ptr<I_Location>, uint16_t) override { return Passed(local::False()); }  // 93
  bool Diagnose(smart_ptr<I_OStream>, uint16_t) override { return Passed(local::False()); }  // 94
  void Method95() override { Call<&I::Method95>(this, kMethod95); }                          // 95
  void Method96() override { Call<&I::Method96>(this, kMethod96); }                          // 96
  void Method97(uint32_t inFirst, uint32_t inSecond, uint32_t inThird,                       // 97
                uint32_t inFourth) override {
    Call<&I::Method97>(this, kMethod97, inFirst, inSecond, inThird, inFourth);
  }
  void Dump(smart_ptr<I_Location>, int8_t, uint16_t, bool, uint16_t, const char*) override {  // 98
    local::PassConnectionLock(this);
  }
  // The two LoadDump overloads differ in more than the result: this one starts with a 16 bit
  // number and takes the kind signed, the other has no such number and takes it unsigned. The
  // result is a null pointer, so it must be tested before use.
  smart_ptr<DumpResult> LoadDump(uint16_t, smart_ptr<I_Location>, smart_ptr<I_Location>,     // 99
                                 int8_t, const char*) override {
    return Passed(smart_ptr<DumpResult>());
  }
  void LoadDump(smart_ptr<I_Location>, smart_ptr<I_Location>, uint8_t, const char*) override {  // 100
    local::PassConnectionLock(this);
  }
  uint32_t get_Property101() override {                                                      // 101
    return Call<&I::get_Property101>(this, kGetProperty101);
  }

 protected:
  // Constructor and destructor are protected, so the stub exists only as the base part of a
  // derived object and cannot be deleted through a pointer to this class.
  OC_Gen_Database() = default;
  ~OC_Gen_Database() override = default;

 private:
  using I = I_Database;

  // A slot answered here, after passing the connection lock.
  template <class T>
  T Passed(T inAnswer) {
    // The answer was built as the argument, before this line, so the lock does not cover its
    // making. The call can still wait here while another thread holds the connection, even though
    // nothing is sent.
    local::PassConnectionLock(this);
    // By now the lock has been passed on, so the caller must not assume that it still holds when
    // the answer arrives.
    return inAnswer;
  }
};

}  // namespace zel
