#pragma once

// The error-reporting elementary functions, in double precision. An error
// that a function detects fills a MathErrorRecord and calls the installed
// math-error hook with the function's name; the hook of the program never
// returns. When the hook returns with a return code other than 0, the
// function answers the record's result_value; without a hook, or with a
// return code of 0, it answers its own IEEE result.
//
// What each reports (argument NaN: a domain error for every function below
// that reports anything):
//   sqrt   u < 0 (not -0.0): domain                        "sqrt"
//   log    u = ±0: singularity; u < 0: domain              "log"
//   log10  as log                                          "log10"
//   exp    finite u whose result overflows: overflow;
//          finite u whose result is below the smallest normal double: underflow   "exp"
//   sin, cos, tan   u infinite: domain                      "sin", "cos", "tan"
//   asin, acos      |u| > 1: domain                         "asin", "acos"
//   atan   NaN only                                        "atan"
//   sinh, cosh      finite u whose result overflows: overflow   "sinh", "cosh"
//   tanh   NaN only; exactly 1.0 for u >= 11357             "tanh"
//   sind, cosd      r = u rem 360 (sign of u); 0, 90, 180, 270 exact; else sin/cos(r*pi/180);
//                   reports as sin, cos, under "sind", "cosd"
//   tand   tan(u * 0.017453292519943295), no reduction; reports as tan, under "tand"
//   anint  halves away from zero; NaN: domain               "nint"
//   nint   anint through a 32-bit integer (out of range: -2147483648); as anint  "nint"
//   aint   toward zero; reports nothing
//   floor  floor through a 32-bit integer (out of range: -2147483648); NaN: domain  "floor"
// pow_unchecked never reports.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform::math {

enum MathErrorKind : std::int32_t {
    DomainError = 1,
    Singularity = 2,
    Overflow = 3,
    Underflow = 4,
    TotalLossOfPrecision = 5,
    PartialLossOfPrecision = 6,
};

inline constexpr std::int32_t SinglePrecisionArgument = 1;
inline constexpr std::int32_t DoublePrecisionArgument = 2;

struct MathErrorRecord {
    std::int32_t error_kind = 0;
    std::int32_t argument_type = 0;
    alignas(16) std::byte argument1[16]{};
    alignas(16) std::byte argument2[16]{};
    alignas(16) std::byte result_value[16]{};

    double argument1_double() const;
    void set_result(double value);
};

// name: blank-padded, name_length characters count.
using MathErrorHook = void (*)(std::string_view name, std::int16_t& name_length, MathErrorRecord& record,
                               std::int16_t& return_code);

// The slot that the shell fills with its math_error_hook; nullptr empties it.
void install_math_error_hook(MathErrorHook hook);
MathErrorHook installed_math_error_hook();

double sqrt(double u);
double log(double u);
double log10(double u);
double exp(double u);
double sin(double u);
double cos(double u);
double tan(double u);
double asin(double u);
double acos(double u);
double atan(double u);
double sinh(double u);
double cosh(double u);
double tanh(double u);
double sind(double u);
double cosd(double u);
double tand(double u);
double anint(double u);
double nint(double u);
double aint(double u);
double floor(double u);
double abs(double u);

// The real power, base then exponent; never reports: a negative base with an
// exponent that is not whole gives NaN, zero to a negative power an infinity.
double pow_unchecked(double base, double exponent);

}  // namespace platform::math
