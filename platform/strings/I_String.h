// zel::I_String (1903), the object that holds a String's text, and zel::I_StringFactory (1904),
// the factory that the String hook points at. Slots follow the system's numbering; the slots
// the system leaves unused are declared in their places as ReservedN and do nothing.
#pragma once

#include <cstdint>

#include "platform/core/Unknown.h"

namespace zel {

// Declares the abstract object behind a string's text and the factory that makes such objects;
// storage and behaviour come from the classes that implement them. Text passes in two forms, char
// and char16_t, usually through overloads of one name, so the argument types decide which slot a
// call lands in. The factory, clone, left and right hand back raw I_String pointers, so the return
// type does not manage the reference. Declaration order is the slot order: I_Unknown takes 0 to 3
// and clone is 4. Adding, removing or moving a virtual shifts each one after it for callers
// already built.
class I_String : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1903;

  virtual I_String* clone() const = 0;                                         // 4
  // The length is signed here but unsigned in the char16_t overload below, where a -1 arrives as
  // 0xFFFFFFFF. A test for "below 0" can therefore work only in this one.
  virtual uint32_t assign(const char* inText, int32_t inLength) = 0;           // 5
  virtual uint32_t assign(const char16_t* inText, uint32_t inLength) = 0;      // 6
  virtual uint32_t assign(const I_String& inOther) = 0;                        // 7
  // A class that overrides just one compare hides the other overloads from calls made through that
  // class, so override the whole set or add a using declaration.
  virtual int compare(const char* inText, uint32_t inLength) const = 0;        // 8
  virtual int compare(const char16_t* inText, uint32_t inLength) const = 0;    // 9
  virtual int compare(const I_String& inOther) const = 0;                      // 10
  virtual int caseCompare(const char* inText, uint32_t inLength) const = 0;    // 11
  virtual int caseCompare(const char16_t* inText, int32_t inLength) const = 0; // 12
  virtual int caseCompare(const I_String& inOther, uint32_t inUnused) const = 0;  // 13
  virtual bool get_Property14() const = 0;                                     // 14
  virtual bool get_Property15() const = 0;                                     // 15
  virtual uint32_t capacity() const = 0;                                       // 16
  virtual uint32_t length() const = 0;                                         // 17
  virtual bool isEmpty() const = 0;                                            // 18
  // The buffer getters are not const, so code holding a const I_String& has to read through
  // charAt, the searches, the comparisons or the parsers.
  virtual char16_t* getBuffer() = 0;                                           // 19
  virtual char16_t* getBuffer(int32_t inSize) = 0;                             // 20
  virtual char16_t* releaseBuffer(int32_t inLength) = 0;                       // 21
  virtual char16_t* getBufferOwnership() = 0;                                  // 22
  virtual char* getBufferA() = 0;                                              // 23
  virtual char* getBufferA(int32_t inSize) = 0;                                // 24
  virtual uint32_t releaseBufferA(int32_t inLength) = 0;                       // 25
  virtual char* getBufferOwnershipA() = 0;                                     // 26
  // The reserved slots are pure virtual too: an implementing class stays abstract until it defines
  // them. Dropping this one would move setULong from 28 to 27.
  virtual void Reserved27() = 0;                                               // 27
  virtual uint32_t setULong(uint32_t inValue) = 0;                             // 28
  virtual void Reserved29() = 0;                                               // 29
  virtual void Reserved30() = 0;                                               // 30
  // Pass an argument of exactly uint32_t or uint64_t: a plain int converts equally well to both,
  // and the call does not compile.
  virtual uint32_t setHex(uint32_t inValue) = 0;                               // 31
  virtual uint32_t setHex(uint64_t inValue) = 0;                               // 32
  virtual void Reserved33() = 0;                                               // 33
  virtual void addLong(int32_t inValue) = 0;                                   // 34
  virtual void addULong(uint32_t inValue) = 0;                                 // 35
  virtual void addLLong(int64_t inValue) = 0;                                  // 36
  virtual void addULLong(uint64_t inValue) = 0;                                // 37
  virtual void addDouble(double inValue) = 0;                                  // 38
  // The parsers return the number alone, with no error output, so a caller cannot tell from the
  // signature's result whether the text held a number.
  virtual int32_t parseInt() const = 0;                                        // 39
  virtual uint32_t parseUInt() const = 0;                                      // 40
  virtual int64_t parseLLong() const = 0;                                      // 41
  virtual uint64_t parseULLong() const = 0;                                    // 42
  virtual double parseDouble() const = 0;                                      // 43
  // A char argument also lands here, by conversion. Where char is signed, the byte 0xE9 arrives as
  // 0xFFE9, so cast through unsigned char first.
  virtual void append(char16_t inChar) = 0;                                    // 44
  virtual void append(const char* inText, uint32_t inLength) = 0;              // 45
  virtual void append(const char16_t* inText, uint32_t inLength) = 0;          // 46
  virtual void append(const I_String& inOther) = 0;                            // 47
  virtual void* get_Property48() const = 0;                                    // 48
  // left and right are const and give their result as another object, while remove below changes
  // the object it is called on.
  virtual I_String* left(int32_t inCount) const = 0;                           // 49
  virtual I_String* right(int32_t inCount) const = 0;                          // 50
  virtual void insert(int32_t inPosition, const I_String& inOther) = 0;        // 51
  virtual void remove(int32_t inPosition, int32_t inCount) = 0;                // 52
  virtual uint32_t clear() = 0;                                                // 53
  virtual void Reserved54() = 0;                                               // 54
  virtual bool get_Property55() const = 0;                                     // 55
  virtual void Reserved56() = 0;                                               // 56
  virtual void Reserved57() = 0;                                               // 57
  virtual void Reserved58() = 0;                                               // 58
  virtual void Reserved59() = 0;                                               // 59
  // The searches: positions count characters from 0; -1 (0xFFFFFFFF) when not found.
  // A reverse search with a start of -1 starts at the last character.
  virtual int32_t find(char16_t inChar, int32_t inStart) const = 0;            // 60
  // A literal 0 as the first argument is ambiguous, because it converts equally well to char16_t
  // and to either pointer type; write u'\0' to search for that character.
  virtual int32_t find(const char* inText, int32_t inStart) const = 0;         // 61
  virtual int32_t find(const char16_t* inText, int32_t inStart) const = 0;     // 62
  // When stepping backwards with "match - 1" as the next start, stop after a match at 0. The next
  // start would be -1, which means the last character, and the loop would begin again from the
  // end.
  virtual int32_t reverseFind(char16_t inChar, int32_t inStart) const = 0;     // 63
  virtual int32_t reverseFind(const char* inText, int32_t inStart) const = 0;  // 64
  virtual int32_t reverseFind(const char16_t* inText, int32_t inStart) const = 0;  // 65
  // Returns 32 bits while setChar takes a char16_t, so writing a value back narrows it.
  virtual uint32_t charAt(int32_t inIndex) const = 0;                          // 66
  virtual void setCharA(int32_t inIndex, char inChar) = 0;                     // 67
  virtual void setChar(int32_t inIndex, char16_t inChar) = 0;                  // 68
  virtual void addXmlEncoding() = 0;                                           // 69
  virtual void Reserved70() = 0;                                               // 70
  virtual void Reserved71() = 0;                                               // 71
  virtual void Reserved72() = 0;                                               // 72
  virtual bool isSingleByte() const = 0;                                       // 73
};

// Makes I_String objects from a fill character or from existing text. The type of the fill, char
// or char16_t, chooses between the first two overloads, and an int fill is ambiguous.
class I_StringFactory : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1904;

  virtual I_String* CreateString(uint32_t inCapacity, char inFill, uint32_t inCount) = 0;      // 4
  virtual I_String* CreateString(uint32_t inCapacity, char16_t inFill, uint32_t inCount) = 0;  // 5
  virtual I_String* CreateString(const char* inText, uint32_t inLength,
                                 const char* inEncoding) = 0;                                  // 6
  virtual I_String* CreateString(const char* inText, uint32_t inLength) = 0;                  // 7
  virtual I_String* CreateString(const char16_t* inText, uint32_t inLength) = 0;              // 8
  // With char16_t text and a literal 0 as second argument, the call is ambiguous between this
  // overload and the one above, since 0 converts to a length and to a null end pointer alike;
  // write 0u for a length.
  virtual I_String* CreateString(const char16_t* inBegin, const char16_t* inEnd) = 0;         // 9
  virtual I_String* CreateString(const char16_t* inText) = 0;                                 // 10
};

}  // namespace zel
