#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace gw {

struct ShortCutNumber;

/// An amount of 0 or more that can grow without bound, held as base-1000 groups.
///
/// The groups are floats and every step cuts fractions, so scaling loses a little: 2,000,000 x 1.15 is 2,299,999.
/// Prices and saved amounts depend on exactly these losses.
class Number {
public:
    Number() = default;
    /// Exact up to 16,777,216. A negative value counts as 0.
    Number(int value);
    /// `coeff` x 1000^`powerOf`, keeping three digits of the fraction.
    Number(int powerOf, float coeff);

    /// Takes the groups as they are, least significant first.
    static Number FromGroups(std::vector<float> groups);
    /// Keeps every digit, however large the value.
    static Number Exact(std::int64_t value);

    Number& operator+=(const Number& number);
    /// Stops at zero.
    Number& operator-=(const Number& number);
    Number& operator*=(float factor);
    Number& operator/=(float divisor);

    friend Number operator+(Number a, const Number& b) { return a += b; }
    friend Number operator-(Number a, const Number& b) { return a -= b; }
    friend Number operator*(Number a, float factor) { return a *= factor; }
    friend Number operator/(Number a, float divisor) { return a /= divisor; }

    bool operator==(const Number& number) const = default;
    std::strong_ordering operator<=>(const Number& number) const;

    const std::vector<float>& Groups() const { return listData; }
    bool IsZero() const { return listData.size() == 1 && listData[0] == 0; }
    /// A billion or more.
    bool IsOverLoad() const { return listData.size() > 3; }
    /// Exact up to 16,777,216; stops at the largest int.
    int IntValue() const;
    /// The exact value; stops at the largest 64-bit int.
    std::int64_t LongValue() const;
    /// This value as a percentage of `numbSample`, from 0 to 100.
    float PercentOf(const Number& numbSample) const;
    ShortCutNumber MakeShort() const;

    /// The short text shown everywhere: 950, 12.2K, 150M.
    std::string DisplayNumber() const;
    /// Every group with its suffix and a blank: "1M 0K 567 ".
    std::string FullInforNumber(bool ignoreZero) const;
    /// The suffix of a group: "", "K", "M", "B", "T", "AA" to "AQ", then "XX".
    static std::string Parameter(int coefficient);

    static void Fields(auto& field) { field("listData", &Number::listData); }
    void Check() const;

private:
    void Normalise();
    void Borrow();
    void MoveFractionsDown();
    void Carry();
    void Trim();

    std::vector<float> listData{0};
};

/// How the game data writes a large value: `coeff` x 1000^`powerOf`.
struct ShortCutNumber {
    int powerOf = 0;
    float coeff = 0;

    int IntValue() const;
    Number NumberValue() const { return {powerOf, coeff}; }

    static void Fields(auto& field) {
        field("powerOf", &ShortCutNumber::powerOf);
        field("coeff", &ShortCutNumber::coeff);
    }
    void Check() const;
};

}  // namespace gw
