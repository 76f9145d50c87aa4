/*
 * Builds the fixed input sets declared in the header and the FNV-1a digest that folds results
 * together. Each public generator seeds its own 64-bit Mersenne Twister, so every list is the same
 * wherever it runs and no generator depends on another having been called first. Within one
 * generator the order of random() draws fixes every value. The helpers make values from raw bits,
 * whole numbers or decimal_conversion::read, and never from double arithmetic.
 */
#include "conversion_sweep.h"

#include <cmath>
#include <random>

#include "field_model/decimal_conversion.h"
#include "field_model/double_bits.h"

namespace abacus::sweep {

namespace {

using double_bits::bits_of;
using double_bits::exponent_bits;
using double_bits::from_bits;
using double_bits::quiet_bit;

std::string random_digits(std::mt19937_64& random, std::size_t count) {
  std::string digits;
  // Each digit takes one draw, and leading zeros are allowed: a count of 3 may give "042".
  for (std::size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
  return digits;
}

double random_finite_double(std::mt19937_64& random) {
  for (;;) {
    // Draws until the pattern is finite, so subnormals and both zeros are accepted but infinities
    // and NaNs are not.
    const double value = from_bits(random());
    if (std::isfinite(value)) return value;
  }
}

// Every bit pattern except signalling NaNs, which the x87 unit quiets on
// loading: the arithmetic never meets one.
double random_operand(std::mt19937_64& random) {
  std::uint64_t bits = random();
  // Only patterns whose exponent field is all ones get the quiet bit; every other pattern passes
  // through unchanged.
  if ((bits & exponent_bits) == exponent_bits) bits |= quiet_bit;
  return from_bits(bits);
}

// Inputs are made without double arithmetic, which rounds twice on x87:
// from bits, whole numbers, or the library's reading of a text.
double read(const std::string& text) {
  double value = 0;
  // Any error and end pointer from the read are dropped, and only the value is kept.
  decimal_conversion::read(text.data(), text.data() + text.size(), value);
  return value;
}

double random_price(std::mt19937_64& random) {
  // Up to eight digits with two or three decimals: 1234567 with 2 decimals gives "12345.67", and 5
  // with 3 decimals takes the branch below and gives "0.005".
  const std::string digits = std::to_string(random() % 100'000'000);
  const std::size_t decimals = random() % 2 == 0 ? 2 : 3;
  if (digits.size() <= decimals)
    return read("0." + std::string(decimals - digits.size(), '0') + digits);
  return read(digits.substr(0, digits.size() - decimals) + "." +
              digits.substr(digits.size() - decimals));
}

double next_up(double value) {
  // Adds one to the raw bits, which for a non-negative finite value is the next larger double; a
  // carry out of the mantissa moves into the exponent.
  return from_bits(bits_of(value) + 1);
}

}  // namespace

std::vector<std::string> short_decimal_texts() {
  std::mt19937_64 random(64186);
  std::vector<std::string> texts;
  for (int i = 0; i < 200'000; ++i) {
    std::string text = random() % 8 == 0 ? "-" : "";
    const std::size_t integer_digits = random() % 6;
    text += integer_digits == 0 ? "0" : std::to_string(1 + random() % 9);
    if (integer_digits > 1) text += random_digits(random, integer_digits - 1);
    text += '.';
    text += random_digits(random, 1 + random() % 7);
    texts.push_back(text);
  }
  return texts;
}

std::vector<std::string> long_decimal_texts() {
  std::mt19937_64 random(24);
  std::vector<std::string> texts;
  for (int i = 0; i < 50'000; ++i) {
    const std::size_t digits = 1 + random() % 24;
    const std::size_t point = random() % (digits + 1);
    std::string mantissa = random_digits(random, digits);
    mantissa.insert(point, ".");
    const long exponent = static_cast<long>(random() % 660) - 340;
    texts.push_back(mantissa + "e" + std::to_string(exponent));
  }
  return texts;
}

std::vector<double> values_to_write() {
  std::mt19937_64 random(13);
  std::vector<double> values;
  for (int i = 0; i < 50'000; ++i) {
    values.push_back(random_finite_double(random));
    const double price = random_price(random);
    // Each round adds four values: a random finite double, a price, the double just above it, and
    // the negated double two steps above it.
    values.insert(values.end(), {price, next_up(price), -next_up(next_up(price))});
  }
  return values;
}

std::vector<Operands> arithmetic_operands() {
  std::mt19937_64 random(3);
  std::vector<Operands> operands;
  for (int i = 0; i < 100'000; ++i) {
    // Even rounds take three arbitrary operands; odd rounds take a price, then either a rate from
    // 0.01 to 0.09 or a quantity from 1 to 30, then a negated price.
    if (i % 2 == 0) {
      operands.push_back({random_operand(random), random_operand(random), random_operand(random)});
    } else {
      const double rate = read("0.0" + std::to_string(1 + random() % 9));
      const double quantity = static_cast<double>(1 + random() % 30);
      operands.push_back(
          {random_price(random), random() % 2 == 0 ? rate : quantity, -random_price(random)});
    }
  }
  return operands;
}

void Digest::add(std::uint64_t value) {
  for (int i = 0; i < 8; ++i) {
    // Folds the value in as eight bytes, least significant first, each XORed into the state and
    // then multiplied by the 64-bit FNV prime.
    state_ = (state_ ^ ((value >> (8 * i)) & 0xFF)) * 0x100000001B3;
  }
}

void Digest::add(std::string_view text) {
  for (const char byte : text) state_ = (state_ ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
  // An end mark, so that "1" "23" and "12" "3" differ.
  state_ = (state_ ^ 0xFF) * 0x100000001B3;
}

}  // namespace abacus::sweep
