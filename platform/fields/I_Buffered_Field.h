// zel::I_Buffered_Field: the client-side extension of I_Field through which tables, cursors
// and record buffers set up a field's cached properties and its column of rows, move values
// between packets and rows, and move between rows. Rows count from 0.
#pragma once

#include <cstdint>

#include "platform/fields/I_Field.h"

namespace zel {

class I_PacketRcv;
class I_PacketSnd;

class I_Buffered_Field : public I_Field {
 public:
  // Makes the field's value object anew; the owner is held without a reference.
  virtual void Init(I_Table* inOwner, bool inLocalOnly, const String& inEnumTypeName) = 0;  // 77
  virtual bool get_IsTouched() = 0;                                         // 78
  virtual void put_IsBlank(bool inBlank) = 0;                               // 79

  // Items of a field description, so that the I_Field getters answer without a request.
  virtual void put_CachedName(const String& inName) = 0;                    // 80
  virtual void put_CachedNullable(bool inNullable) = 0;                     // 81
  virtual void put_CachedMaxLength(uint32_t inLength) = 0;                  // 82
  virtual void put_CachedIsMethod(bool inIsMethod) = 0;                     // 83
  virtual void put_CachedIndexed(bool inIndexed) = 0;                       // 84
  virtual void put_CachedUnique(bool inUnique) = 0;                         // 85
  virtual void put_CachedID(uint16_t inID) = 0;                             // 86
  virtual void put_CachedStorageSize(uint64_t inSize) = 0;                  // 87
  virtual void put_CachedStringFlag(bool inFlag) = 0;                       // 88
  virtual void put_CachedDefaultValue(smart_ptr<I_Value> inValue) = 0;      // 89
  virtual void put_CachedDefaultExpression(const String& inText) = 0;       // 90
  virtual void put_CachedProperty47(uint16_t inValue) = 0;                  // 91
  virtual void put_CachedProperty48(uint32_t inValue) = 0;                  // 92
  virtual void put_CachedArrayParameters(uint32_t inFirst, uint32_t inSecond) = 0;  // 93

  virtual void AllocateRows(uint32_t inCount) = 0;                          // 94
  virtual void FreeRows() = 0;                                              // 95
  virtual bool get_HasRows() = 0;                                           // 96
  // Reads one value of the field's kind into the current value and row; always false.
  virtual bool ReadValue(I_PacketRcv* inReply, bool inAdvance) = 0;         // 97
  virtual void WriteValue(I_PacketSnd* inRequest) = 0;                      // 98
  virtual void FirstRow() = 0;                                              // 99
  virtual uint32_t LastRow() = 0;                                           // 100
  virtual void NextRow() = 0;                                               // 101
  virtual void PrevRow() = 0;                                               // 102
  virtual void GoToRow(uint32_t inRow) = 0;                                 // 103
  virtual void LoadRow() = 0;                                               // 104
  virtual void StoreRow() = 0;                                              // 105
  virtual void ClearRow(uint32_t inRecord) = 0;                             // 106: 1-based

  // Not slots: the owner's hooks. The field holds its owner without a reference, so a table
  // or cursor that reuses a field binds it to itself, and one that dies detaches the fields
  // it owns; a detached field answers no table, and an Init that needs a database takes none.
  virtual void AttachOwner(I_Table* inOwner) noexcept = 0;
  // Detaches the field when inOwner is its owner; any other table changes nothing.
  virtual void DetachOwner(const I_Table* inOwner) noexcept = 0;
};

}  // namespace zel
