#pragma once
// One left factor m times a run of right factors of which few differ: the
// eye-height boost composed onto every shape's owed matrix, where most shapes
// owe the view matrix, the ground the floor matrix and the rover its own.
// Each distinct right factor is multiplied once. Two factors count as the
// same when every entry has the same bits, so the product handed back is the
// one m * right gives, to the last bit.

#include "geometry/sdvMatrix4.h"

#include <cstddef>

class LeftProducts {
public:
    explicit LeftProducts(const sdvMatrix4& m) : left_(m) {}

    const sdvMatrix4& left() const { return left_; }
    // left() * right, from the products kept when right was met before.
    const sdvMatrix4& times(const sdvMatrix4& right);

private:
    static constexpr std::size_t kKept = 4;
    struct Kept {
        sdvMatrix4 right, product;
    };
    sdvMatrix4 left_;
    Kept kept_[kKept];
    std::size_t size_ = 0; // kept products
    std::size_t next_ = 0; // the slot the next new product takes
};
