#pragma once

// A non-negative integer of any size, for the exact arithmetic of float texts: a decimal text
// of a double's smallest subnormal has 751 digits, and the formats up to 64 bits need several
// thousand bits. Only what the float texts need: scaling by small factors and powers, shifts,
// comparison, subtraction, and a quotient known to fit in 64 bits.

#include <compare>
#include <cstdint>
#include <vector>

namespace tallyvex {

class BigUnsigned
{
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t value);

    bool IsZero() const { return limbs_.empty(); }
    // The number of bits up to the highest one; 0 for zero.
    int BitLength() const;

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
    // Multiplies by base^count; base at most 10.
    void MultiplyByPower(std::uint32_t base, int count);
    void ShiftLeft(int bits);
    // Subtracts `other`, which must not be larger.
    void Subtract(const BigUnsigned& other);
    // Divides by a small divisor and returns the remainder.
    std::uint32_t DivideSmall(std::uint32_t divisor);
    // Replaces the value with its remainder by `divisor` and returns the quotient, which the
    // caller knows to be below 2^64.
    std::uint64_t TakeQuotient(const BigUnsigned& divisor);

    friend std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b);
    friend bool operator==(const BigUnsigned& a, const BigUnsigned& b) = default;

private:
    void Trim();

    std::vector<std::uint32_t> limbs_; // the least significant first, no leading zero limbs
};

} // namespace tallyvex
