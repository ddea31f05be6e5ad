#include "shapes/leftProducts.h"

#include <cstring>
#include <limits>

namespace {

// The bytes that hold a long double's value: the x87 format's ten, not the
// padding after them.
constexpr std::size_t kValueBytes = std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);

// The same bits in every entry: the same value with the same sign.
bool sameEntries(const sdvMatrix4& a, const sdvMatrix4& b)
{
    for (int i = 0; i < 16; ++i)
        if (std::memcmp(&a.m[i], &b.m[i], kValueBytes) != 0)
            return false;
    return true;
}

} // namespace

const sdvMatrix4& LeftProducts::times(const sdvMatrix4& right)
{
    for (std::size_t k = 0; k < size_; ++k)
        if (sameEntries(kept_[k].right, right))
            return kept_[k].product;
    Kept& slot = kept_[next_];
    slot.right = right;
    slot.product = left_ * right;
    next_ = (next_ + 1) % kKept;
    if (size_ < kKept)
        ++size_;
    return slot.product;
}
