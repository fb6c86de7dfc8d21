// A short run of bytes prepared once and copied into many lines. The copy is
// a fixed-size copy of the whole capacity, so placing a piece costs a few
// stores, no call and no branch on its exact length. The destination needs
// the piece's capacity of room, not just its size.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "engine/decimal.h"

namespace vestro {

template <size_t Capacity>
class TextPiece {
  static_assert(Capacity % 16 == 0 && Capacity >= 16);

 public:
  static constexpr size_t kCapacity = Capacity;

  TextPiece() = default;

  void Clear() { size_ = 0; }

  TextPiece& Append(std::string_view bytes) {
    assert(size_ + bytes.size() <= Capacity);
    std::memcpy(bytes_ + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
    return *this;
  }

  TextPiece& Append(char c) {
    assert(size_ < Capacity);
    bytes_[size_++] = c;
    return *this;
  }

  // value as "%d" prints it, formatted in place (the slack after the
  // capacity takes FormatDecimal's extra stores).
  TextPiece& AppendDecimal(int value) {
    assert(size_ + kMaxDecimalBytes <= Capacity + kSlack);
    size_ = static_cast<size_t>(FormatDecimal(bytes_ + size_, value) - bytes_);
    assert(size_ <= Capacity);
    return *this;
  }

  // Appends another piece's bytes; a piece no larger than the slack is
  // copied whole, as CopyTo does, instead of by a call on its exact size.
  template <size_t Other>
  TextPiece& Append(const TextPiece<Other>& other) {
    assert(size_ + other.size() <= Capacity);
    if constexpr (Other <= kSlack) {
      std::memcpy(bytes_ + size_, other.view().data(), Other);
    } else {
      std::memcpy(bytes_ + size_, other.view().data(), other.size());
    }
    size_ += other.size();
    return *this;
  }

  size_t size() const { return size_; }
  std::string_view view() const { return {bytes_, size_}; }

  // Copies the piece to p (which has kCapacity bytes of room) and returns the
  // end of its bytes. The whole capacity is copied: a fixed run of stores,
  // with no branch on the size; what lies past the end is overwritten next.
  char* CopyTo(char* p) const {
    std::memcpy(p, bytes_, Capacity);
    return p + size_;
  }

 private:
  static constexpr size_t kSlack = 16;
  char bytes_[Capacity + kSlack] = {};
  size_t size_ = 0;
};

}  // namespace vestro
