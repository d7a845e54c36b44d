// zel::BitSet: bits in 64-bit words; its own bytes put item 1 in the high bit of byte 0.
#include "platform/sets/BitSet.h"

#include <bit>

#include "platform/errors/xException.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/packets/I_PacketSnd.h"
#include "platform/values/OwnBytes.h"

namespace zel {

namespace {

// Holds the items 1 to a fixed size as bits, item n at bit n - 1 of an array of 64-bit words.
// Include, Append and Remove find their bit through BitOf, which throws outside the range, while
// NextItem answers 0 past the end. Bits of the last word beyond the size must stay 0, because
// counting, the empty test and NextItem read whole words. From and To convert to a byte form that
// numbers bits from the high end.
constexpr uint32_t WordsFor(uint32_t inBits) { return static_cast<uint32_t>((uint64_t{inBits} + 63) / 64); }
// Rounds up: 8 bits take 1 byte, 9 take 2. The sum is made in 64 bits because a size close to the
// 32-bit limit would wrap.
constexpr uint32_t BytesFor(uint32_t inBits) { return static_cast<uint32_t>((uint64_t{inBits} + 7) / 8); }

}  // namespace

const INTERFACE_ITEM BitSet::sInterfaces[] = {
    {I_Set::kInterfaceId, &InterfaceCast<BitSet, I_Set>},
    {I_Serializable::kInterfaceId, &InterfaceCast<BitSet, I_Serializable>},
    {0, nullptr},
};

BitSet::BitSet(uint32_t inBitCount) : mBitCount(inBitCount), mWords(WordsFor(inBitCount), 0) {}

uint32_t BitSet::BitOf(uint32_t inItem) const {
  // Item 0 has to be refused before the subtraction, which would wrap it to the largest bit
  // number.
  if (inItem == 0 || inItem > mBitCount) {
    throw xException(err::kSetItemOutOfRange, "BitSet: item out of range");
  }
  return inItem - 1;
}

void BitSet::Invert() noexcept {
  for (uint64_t& word : mWords) word = ~word;
  // Clears the bits beyond the size that the inversion set. With 70 items the tail is 6 and the
  // mask 0x3F. With a tail of 0 the last word is full or there is no word, so back() is not
  // called.
  if (const uint32_t tail = mBitCount % 64; tail != 0) mWords.back() &= (uint64_t{1} << tail) - 1;
}

uint32_t BitSet::get_Count() const {
  uint32_t count = 0;
  for (uint64_t word : mWords) count += static_cast<uint32_t>(std::popcount(word));
  return count;
}

bool BitSet::get_IsEmpty() const {
  for (uint64_t word : mWords) {
    if (word != 0) return false;
  }
  return true;
}

bool BitSet::Include(uint32_t inItem) const {
  const uint32_t bit = BitOf(inItem);
  return (mWords[bit / 64] >> (bit % 64)) & 1;
}

void BitSet::Append(uint32_t inItem) {
  const uint32_t bit = BitOf(inItem);
  mWords[bit / 64] |= uint64_t{1} << (bit % 64);
}

void BitSet::Remove(uint32_t inItem) {
  const uint32_t bit = BitOf(inItem);
  mWords[bit / 64] &= ~(uint64_t{1} << (bit % 64));
}

void BitSet::RemoveAll() {
  for (uint64_t& word : mWords) word = 0;
}

uint32_t BitSet::NextItem(uint32_t inAfter) const {
  // Also keeps the word index below within mWords, and covers a set of size 0.
  if (inAfter >= mBitCount) return 0;
  uint32_t bit = inAfter;  // the bit of item inAfter + 1
  uint32_t index = bit / 64;
  // Drops the items up to inAfter from the first word. With 3 and 70 held, NextItem(3) finds word
  // 0 empty after the mask, then bit 5 of word 1: 64 + 5 + 1 = 70.
  uint64_t word = mWords[index] & (~uint64_t{0} << (bit % 64));
  while (word == 0) {
    if (++index == mWords.size()) return 0;
    word = mWords[index];
  }
  return index * 64 + static_cast<uint32_t>(std::countr_zero(word)) + 1;
}

smart_ptr<I_Set> BitSet::Clone() const {
  BitSet* copy = new BitSet(mBitCount);
  copy->mWords = mWords;
  return smart_ptr<I_Set>(copy);
}

void BitSet::From(I_PacketRcv* inPacket, bool /*inOwnBytes*/) {
  const uint32_t bitCount = inPacket->ReadU32();
  const uint32_t byteCount = BytesFor(bitCount);
  // The size comes from the packet and can ask for up to 512 MiB, so this goes before the buffer
  // is allocated.
  RequireRoom(*inPacket, byteCount, 1);
  std::vector<uint8_t> bytes(byteCount);
  if (byteCount != 0) inPacket->ReadBytes(bytes.data(), byteCount);

  std::vector<uint64_t> words(WordsFor(bitCount), 0);
  for (uint32_t bit = 0; bit < bitCount; ++bit) {
    // Item 10 is bit 9: mask 0x40 of byte 1, but bit 9 of word 0. Spare bits of the last byte are
    // not visited, so they cannot get into the words.
    if ((bytes[bit / 8] >> (7 - bit % 8)) & 1) words[bit / 64] |= uint64_t{1} << (bit % 64);
  }
  // The members change only after everything is read, so size and words stay matched if reading
  // throws.
  mBitCount = bitCount;
  mWords = std::move(words);
}

void BitSet::To(I_PacketSnd* inPacket, bool /*inOwnBytes*/) const {
  std::vector<uint8_t> bytes(BytesFor(mBitCount), 0);
  for (uint32_t bit = 0; bit < mBitCount; ++bit) {
    if ((mWords[bit / 64] >> (bit % 64)) & 1) bytes[bit / 8] |= static_cast<uint8_t>(0x80 >> (bit % 8));
  }
  inPacket->PutU32(mBitCount);
  if (!bytes.empty()) inPacket->PutBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

}  // namespace zel
