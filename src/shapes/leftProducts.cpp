#include "shapes/leftProducts.h"

#include <cmath>

namespace {

bool sameEntries(const sdvMatrix4& a, const sdvMatrix4& b)
{
    for (int i = 0; i < 16; ++i)
        if (!(a.m[i] == b.m[i]) || std::signbit(a.m[i]) != std::signbit(b.m[i]))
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
