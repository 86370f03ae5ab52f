/*
 * Holds an unsigned integer of any size as 32-bit limbs, least significant first, with no zero
 * limbs at the top, so that zero is the empty list. Every operation that can leave zero limbs at
 * the top ends with Trim, and the comparison relies on that. Subtract and TakeQuotient leave the
 * remainder in the number itself.
 */
#include "logic/value/big_unsigned.h"

#include <bit>

namespace tallyvex {

BigUnsigned::BigUnsigned(std::uint64_t value)
{
    // Takes 32 bits per pass, so 0 gives no limbs and 2^32 gives {0, 1}.
    for (; value > 0; value >>= 32)
        limbs_.push_back(static_cast<std::uint32_t>(value));
}

int BigUnsigned::BitLength() const
{
    if (limbs_.empty())
        return 0;
    // For example, limbs {0, 1} give 32 + 1 = 33 bits.
    return static_cast<int>((limbs_.size() - 1) * 32 + std::bit_width(limbs_.back()));
}

void BigUnsigned::MultiplyAdd(std::uint32_t factor, std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
        const std::uint64_t product = std::uint64_t { limb } * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry > 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
}

void BigUnsigned::MultiplyByPower(std::uint32_t base, int count)
{
    // As many factors at a time as a limb holds: a power of ten takes a ninth of the passes.
    while (count > 0) {
        std::uint32_t factor = 1;
        // The test keeps factor * base within a limb: for base 10, nine factors make 10^9, and a
        // tenth would pass UINT32_MAX.
        for (; count > 0 && factor <= UINT32_MAX / base; --count)
            factor *= base;
        MultiplyAdd(factor, 0);
    }
}

void BigUnsigned::ShiftLeft(int bits)
{
    if (limbs_.empty() || bits <= 0)
        return;
    const auto wholeLimbs = static_cast<std::size_t>(bits / 32);
    const int rest = bits % 32;
    if (rest > 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            // Holds the top `rest` bits that move into the next limb.
            const std::uint32_t next = limb >> (32 - rest);
            limb = limb << rest | carry;
            carry = next;
        }
        if (carry > 0)
            limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), wholeLimbs, 0);
}

void BigUnsigned::Subtract(const BigUnsigned& other)
{
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t taken = (i < other.limbs_.size() ? other.limbs_[i] : 0) + borrow;
        // The result is the difference only when `other` does not exceed the number. For example,
        // limb 0 taking 1 gives 2^32 - 1, with a borrow of 1.
        borrow = taken > limbs_[i] ? 1 : 0;
        limbs_[i]
            = static_cast<std::uint32_t>((std::uint64_t { 1 } << 32) * borrow + limbs_[i] - taken);
    }
    Trim();
}

std::uint32_t BigUnsigned::DivideSmall(std::uint32_t divisor)
{
    std::uint64_t remainder = 0;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
        // The remainder is below the divisor, so the quotient of this dividend fits in 32 bits.
        const std::uint64_t dividend = remainder << 32 | *limb;
        *limb = static_cast<std::uint32_t>(dividend / divisor);
        remainder = dividend % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
}

std::uint64_t BigUnsigned::TakeQuotient(const BigUnsigned& divisor)
{
    // Long division a bit at a time: the quotient has at most 64 bits, so at most 64 steps.
    std::uint64_t quotient = 0;
    // When the divisor has more bits, no step runs and the quotient is 0.
    for (int shift = BitLength() - divisor.BitLength(); shift >= 0; --shift) {
        BigUnsigned shifted = divisor;
        shifted.ShiftLeft(shift);
        if (*this >= shifted) {
            Subtract(shifted);
            quotient |= std::uint64_t { 1 } << shift;
        }
    }
    return quotient;
}

std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b)
{
    // This is only valid because both sides are trimmed.
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] <=> b.limbs_[i];
    return std::strong_ordering::equal;
}

void BigUnsigned::Trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

} // namespace tallyvex
