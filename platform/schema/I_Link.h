// zel::I_Link (1001), zel::I_Link2 (1002) and zel::I_LinkOnValues (1008): a relation between
// two tables of a database, kept by the server, in their slot orders. I_Link's slots 4 to 13
// are its storage (I_Storage). Parameters named by a slot number pass between caller and
// server unchanged; tables 1 and 2 of get_Table are the link's two ends.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/files/I_Location.h"
#include "platform/records/ForeignPlugin.h"
#include "platform/schema/I_KeyValue.h"
#include "platform/schema/I_Storage.h"
#include "platform/sets/I_Set.h"
#include "platform/streams/Stream.h"
#include "platform/strings/String.h"

namespace zel {

// Declares three abstract interfaces for reading, changing and searching the links between the
// records of two tables. I_Link has the storage calls, the key values and searches that name their
// tables; I_Link2 links and searches without a table argument; I_LinkOnValues answers fields of
// the linked tables. None of the three derives from another, so a pointer to one does not convert
// to a pointer to the others. Declaration order is slot order: a method put in the middle moves
// every later one of that interface.
class I_Database;
class I_Field;
// I_Database, I_Field and I_Table appear here only inside smart_ptr parameters and results, so
// naming them is enough. Code that calls methods on those pointers needs the full headers.
class I_Table;

// Deriving from I_Storage puts its ten methods in slots 4 to 13, so a method added to I_Storage
// would move everything declared here. The getters are not const, so even reading needs a
// non-const link.
class I_Link : public I_Storage {
 public:
  static constexpr uint32_t kInterfaceId = 1001;

  virtual uint16_t get_Property14() = 0;                                           // 14
  virtual int32_t get_ID() = 0;                                                    // 15
  virtual bool get_IsBetween(smart_ptr<I_Table> inFirst, smart_ptr<I_Table> inSecond) = 0;  // 16
  virtual smart_ptr<I_Database> get_Database() = 0;                                // 17
  virtual bool get_Property18() = 0;                                               // 18
  virtual bool get_Property19() = 0;                                               // 19
  virtual bool get_Property20() = 0;                                               // 20
  virtual int16_t get_Property21() = 0;                                            // 21
  // The name comes back by reference, so a caller that needs it after a rename or after letting go
  // of the link should take a copy.
  virtual const String& get_Name() = 0;                                            // 22
  virtual void put_Name(const String& inName) = 0;                                 // 23
  virtual int16_t get_Property24() = 0;                                            // 24
  virtual void put_Property24(int16_t inValue) = 0;                                // 25
  virtual int16_t get_Property26() = 0;                                            // 26
  virtual void put_Property26(int16_t inValue) = 0;                                // 27
  virtual uint32_t get_KeyValueCount() = 0;                                        // 28
  // The ends count from 1: a loop over both tables runs from 1 to 2, not from 0 to 1.
  virtual smart_ptr<I_Table> get_Table(uint32_t inIndex) = 0;                      // 29
  virtual smart_ptr<I_Table> get_Property30() = 0;                                 // 30
  virtual void put_Property30(smart_ptr<I_Table> inTable) = 0;                     // 31
  virtual uint32_t get_Property32() = 0;                                           // 32
  // A key value is reached by name here, by index in slot 34 and by ID in slot 35. The ID lookup
  // has its own method name because an int32_t overload beside the uint32_t one would be easy to
  // pick by mistake.
  virtual smart_ptr<I_KeyValue> get_KeyValue(const String& inName) = 0;            // 33
  virtual smart_ptr<I_KeyValue> get_KeyValue(uint32_t inIndex) = 0;                // 34
  virtual smart_ptr<I_KeyValue> GetKeyValueByID(int32_t inID) = 0;                 // 35
  virtual smart_ptr<I_KeyValue> CreateKeyValue(const String& inName, uint64_t inValue) = 0;  // 36
  // Takes the object, not its name, so the key value must first be looked up or be the one
  // CreateKeyValue answered.
  virtual void DropKeyValue(smart_ptr<I_KeyValue> inKeyValue) = 0;                 // 37
  // Both arguments are plain record numbers and no table is passed, so only their order says which
  // end each belongs to: (5, 9) and (9, 5) are different questions. LinkRecords and UnlinkRecords
  // take their pairs the same way.
  virtual bool get_IsLinked(uint32_t inFirst, uint32_t inSecond) = 0;              // 38
  // A record number means nothing without its table, so the two tables come along with inRecID.
  // When both ends are the same table, inFrom and inTo are equal and do not tell the directions
  // apart.
  virtual uint32_t CountLinked(uint32_t inRecID, smart_ptr<I_Table> inFrom,        // 39
                               smart_ptr<I_Table> inTo, int16_t inMode) = 0;
  // The number in a FindRecords name is the slot of its first overload. FindRecords40 is slot 40
  // for one record and slot 43 for a set, so the name alone does not give the slot. The set found
  // is walked with NextItem, from 0 until it answers 0 again.
  virtual smart_ptr<I_Set> FindRecords40(uint32_t inRecID, smart_ptr<I_Table> inFrom,  // 40
                                         smart_ptr<I_Table> inTo, int16_t inMode) = 0;
  virtual smart_ptr<I_Set> FindRecords41(uint32_t inRecID, smart_ptr<I_Table> inFrom,  // 41
                                         smart_ptr<I_Table> inTo, int16_t inMode) = 0;
  // Neither a record nor a set goes in: the tables and the mode are the whole request.
  virtual smart_ptr<I_Set> FindRecords42(smart_ptr<I_Table> inFrom,                // 42
                                         smart_ptr<I_Table> inTo, int16_t inMode) = 0;
  virtual smart_ptr<I_Set> FindRecords40(smart_ptr<I_Set> inSet, smart_ptr<I_Table> inFrom,  // 43
                                         smart_ptr<I_Table> inTo, int16_t inMode) = 0;
  // From here to slot 49 the overloads come in pairs, the set form first and the record form next,
  // while for FindRecords40 the record form is first. inValue and the two flags convert into each
  // other silently, so arguments in the wrong order still compile.
  virtual smart_ptr<I_Set> FindRecords44(smart_ptr<I_Set> inSet, smart_ptr<I_Table> inTable,  // 44
                                         uint32_t inValue, bool inFirst, bool inSecond) = 0;
  virtual smart_ptr<I_Set> FindRecords44(uint32_t inRecID, smart_ptr<I_Table> inTable,  // 45
                                         uint32_t inValue, bool inFirst, bool inSecond) = 0;
  virtual smart_ptr<I_Set> FindRecords46(smart_ptr<I_Set> inSet, smart_ptr<I_Table> inTable,  // 46
                                         uint32_t inValue, bool inFirst, bool inSecond) = 0;
  virtual smart_ptr<I_Set> FindRecords46(uint32_t inRecID, smart_ptr<I_Table> inTable,  // 47
                                         uint32_t inValue, bool inFirst, bool inSecond) = 0;
  virtual smart_ptr<I_Set> FindRecords48(smart_ptr<I_Set> inSet, smart_ptr<I_Table> inTable,  // 48
                                         uint32_t inValue, bool inFirst, bool inSecond) = 0;
  virtual smart_ptr<I_Set> FindRecords48(uint32_t inRecID, smart_ptr<I_Table> inTable,  // 49
                                         uint32_t inValue, bool inFirst, bool inSecond) = 0;
  virtual void LinkRecords(uint32_t inFirst, uint32_t inSecond) = 0;               // 50
  virtual void Method51(uint32_t inRecID, smart_ptr<I_Table> inTable, int16_t inMode) = 0;  // 51
  virtual void UnlinkRecords(uint32_t inFirst, uint32_t inSecond) = 0;             // 52
  // Slots 53 and 55 have the same parameter list, so calling one in place of the other compiles
  // without a word. The bool and the int16_t also convert both ways: keep the flag before the
  // mode.
  virtual void Method53(uint32_t inRecID, smart_ptr<I_Table> inTable, bool inFlag,  // 53
                        int16_t inMode) = 0;
  virtual void Method54(smart_ptr<I_Table> inTable, bool inFlag, int16_t inMode) = 0;  // 54
  virtual void Method55(uint32_t inRecID, smart_ptr<I_Table> inTable, bool inFlag,  // 55
                        int16_t inMode) = 0;
  // The table comes before the record number here and in slot 57, the reverse of slots 51, 53 and
  // 55.
  virtual bool Method56(smart_ptr<I_Table> inTable, uint32_t inRecID, int16_t inMode) = 0;  // 56
  virtual bool Method57(smart_ptr<I_Table> inTable, uint32_t inRecID, int16_t inMode) = 0;  // 57
  virtual void Method58(bool inFlag) = 0;                                          // 58
  virtual void Method59() = 0;                                                     // 59
  virtual void Method60() = 0;                                                     // 60
  // The two Diagnose overloads differ only in the pointer type of the first argument, so a bare
  // nullptr is ambiguous and needs a typed smart_ptr.
  virtual bool Diagnose(smart_ptr<I_Location> inReport, int16_t inLevel) = 0;      // 61
  virtual bool Diagnose(smart_ptr<I_OStream> inStream, int16_t inLevel) = 0;       // 62
  virtual void Method63() = 0;                                                     // 63
  virtual smart_ptr<I_ForeignPlugin> get_ForeignPlugin() = 0;                      // 64: counted, or null
};

// Its methods cover the same two-ended relation as I_Link, but its searches have no table
// parameter. FindRecords17, for one, takes what I_Link's FindRecords44 takes, less inTable.
class I_Link2 : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1002;

  virtual uint16_t get_Property4() = 0;                                            // 4
  virtual uint16_t get_Property5() = 0;                                            // 5
  // Whether the link's two ends are two tables.
  virtual bool get_JoinsDistinctTables() = 0;                                      // 6
  virtual void LinkRecords(uint32_t inFirst, uint32_t inSecond) = 0;               // 7
  virtual void UnlinkRecords(uint32_t inFirst, uint32_t inSecond) = 0;             // 8
  // The place of the set picks the overload: slot 9 has one record first and many second, slot 10
  // many first and one second. Swapping the arguments therefore compiles and calls the other slot.
  virtual void LinkRecords(uint32_t inRecID, smart_ptr<I_Set> inSet) = 0;          // 9
  virtual void LinkRecords(smart_ptr<I_Set> inSet, uint32_t inRecID) = 0;          // 10
  virtual uint32_t Method11(uint32_t inRecID) = 0;                                 // 11
  virtual uint32_t Method12(uint32_t inRecID) = 0;                                 // 12
  virtual smart_ptr<I_Set> FindRecords13(uint32_t inRecID) = 0;                    // 13
  virtual smart_ptr<I_Set> FindRecords14(uint32_t inRecID) = 0;                    // 14
  virtual smart_ptr<I_Set> FindRecords15() = 0;                                    // 15
  virtual smart_ptr<I_Set> FindRecords16() = 0;                                    // 16
  virtual smart_ptr<I_Set> FindRecords17(smart_ptr<I_Set> inSet, uint32_t inValue,  // 17
                                         bool inFirst, bool inSecond) = 0;
  virtual smart_ptr<I_Set> FindRecords17(uint32_t inRecID, uint32_t inValue,       // 18
                                         bool inFirst, bool inSecond) = 0;
  virtual smart_ptr<I_Set> FindRecords19(smart_ptr<I_Set> inSet, uint32_t inValue,  // 19
                                         bool inFirst, bool inSecond) = 0;
  virtual smart_ptr<I_Set> FindRecords19(uint32_t inRecID, uint32_t inValue,       // 20
                                         bool inFirst, bool inSecond) = 0;
  virtual smart_ptr<I_Set> FindRecords21(smart_ptr<I_Set> inSet, uint32_t inValue,  // 21
                                         bool inFirst, bool inSecond) = 0;
  virtual smart_ptr<I_Set> FindRecords21(uint32_t inRecID, uint32_t inValue,       // 22
                                         bool inFirst, bool inSecond) = 0;
  virtual void Method23(smart_ptr<I_Link2> inFirst, smart_ptr<I_Link2> inSecond) = 0;  // 23
  virtual void Method24(smart_ptr<I_Link2> inLink) = 0;                            // 24
  virtual void Method25(smart_ptr<I_Link2> inFirst, smart_ptr<I_Link2> inSecond) = 0;  // 25
  // Takes I_Unknown, the base of every interface here, so the compiler does not check what kind of
  // object is passed.
  virtual uint32_t Method26(smart_ptr<I_Unknown> inFirst, smart_ptr<I_Unknown> inSecond) = 0;  // 26
  virtual smart_ptr<I_Table> get_OtherTable(smart_ptr<I_Table> inTable) = 0;       // 27
};

// Gives two field lists, each read one field at a time by a 16-bit index. There is no call for the
// number of fields.
class I_LinkOnValues : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1008;

  virtual uint16_t get_Property4() = 0;                                            // 4
  // A field of one of the link's tables; null past that table's user fields.
  virtual smart_ptr<I_Field> get_Field5(uint16_t inIndex) = 0;                     // 5
  // Has the same signature as get_Field5, so only the method name tells the two lists apart.
  virtual smart_ptr<I_Field> get_Field6(uint16_t inIndex) = 0;                     // 6
};

}  // namespace zel
