// zel::ArrayOfSimples<T>: a counted array of plain values (record numbers, bytes), and
// zel::ByteBuffer, the counted byte buffer that keys travel in.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfClasses.h"

namespace zel {

template <class T>
using ArrayOfSimples = ValueArray<T>;

using ByteBuffer = ArrayOfSimples<uint8_t>;

}  // namespace zel
